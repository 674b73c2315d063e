/* Signed accumulate of an unsigned value: the exact sum a + b, clamped to
 * the signed maximum (b is never negative, so only the maximum can be
 * reached).  Every width sums in unsigned lanes, b cut to the room left
 * below the maximum, so nothing overflows. */
#if !defined(QUARN_ARM_NEON_UQADD_H)
#define QUARN_ARM_NEON_UQADD_H

#include "types.h"

/* The room MAX - a always fits the unsigned lane, and a + min(b, room)
 * is exact there: a min, a sub and an add, which GCC vectorises. */
#define QUARN_DEFINE_VUQADD_SCALAR_(name, S, U, MAX)                                    \
  QUARN_FUNCTION_ATTRIBUTES S                                                           \
  name(S a, U b) {                                                                      \
    U room = QUARN_STATIC_CAST(U, QUARN_STATIC_CAST(U, MAX) - QUARN_STATIC_CAST(U, a)); \
    U add = (b < room) ? b : room;                                                      \
    return QUARN_STATIC_CAST(S, QUARN_STATIC_CAST(U, QUARN_STATIC_CAST(U, a) + add));   \
  }
QUARN_DEFINE_VUQADD_SCALAR_(quarn_vuqaddb_s8, int8_t, uint8_t, INT8_MAX)
QUARN_DEFINE_VUQADD_SCALAR_(quarn_vuqaddh_s16, int16_t, uint16_t, INT16_MAX)
QUARN_DEFINE_VUQADD_SCALAR_(quarn_vuqadds_s32, int32_t, uint32_t, INT32_MAX)
QUARN_DEFINE_VUQADD_SCALAR_(quarn_vuqaddd_s64, int64_t, uint64_t, INT64_MAX)
#undef QUARN_DEFINE_VUQADD_SCALAR_

/* The same on whole vectors in the lane-wise views (the 64-bit forms stay
 * in XMM registers on i686); the room MAX - a is a ^ MAX, as MAX (all ones
 * shifted right by 1) has every bit below the sign bit set. */
#define QUARN_VUQADD_LANES_(T, U)                                              \
  quarn_##U##_lanewise a_ = quarn_##T##_to_unsigned_lanewise_(a), room_;       \
  quarn_##U##_lanewise b_ = quarn_##U##_to_lanewise_(b);                       \
  room_.values = a_.values ^ ((b_.values | ~b_.values) >> 1);                 \
  a_.values += QUARN_VECTOR_MIN(b_.values, room_.values);                      \
  return quarn_##T##_from_unsigned_lanewise_(a_)

#define QUARN_DEFINE_VUQADD_(name, T, U)                                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##U##_t b) {                                     \
    QUARN_VUQADD_LANES_(T, U);                                                 \
  }

QUARN_DEFINE_VUQADD_(quarn_vuqadd_s8, int8x8, uint8x8)
QUARN_DEFINE_VUQADD_(quarn_vuqadd_s64, int64x1, uint64x1)
QUARN_DEFINE_VUQADD_(quarn_vuqaddq_s8, int8x16, uint8x16)

#undef QUARN_DEFINE_VUQADD_

/* Native: x86 has no unsigned 64-bit minimum below AVX-512.  The wrapping
 * sum r falls below a as signed lanes exactly where the exact sum passes
 * the maximum (there a with its sign bit flipped, plus b, carries out),
 * and that mask shifted right by 1 is the maximum. */
QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vuqaddq_s64(quarn_int64x2_t a, quarn_uint64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_uint64x2_private a_ = quarn_int64x2_to_unsigned_private(a), r_, over_;
  r_.values = a_.values + quarn_uint64x2_to_private(b).values;
  over_ = quarn_neon_cgt64_(a_, r_, 1, 0);
  r_.values = (r_.values & ~over_.values) | (over_.values >> 1);
  return quarn_int64x2_from_unsigned_private(r_);
#else
  QUARN_VUQADD_LANES_(int64x2, uint64x2);
#endif
}

/* Native: SSE2 has no unsigned 16-bit minimum, but an unsigned saturating
 * add: a with its sign bit flipped is a + 32768 as an unsigned lane, whose
 * saturation at 65535 is the clamp at INT16_MAX, flipped back.  Only on
 * plain SSE2: from SSE4.1 (pminuw) the portable lanes are no longer, and
 * those of the 8-byte form are shorter. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vuqaddq_s16(quarn_int16x8_t a, quarn_uint16x8_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  const __m128i sign = _mm_set1_epi16(INT16_MIN);
  return _mm_xor_si128(_mm_adds_epu16(_mm_xor_si128(a, sign), b), sign);
#else
  QUARN_VUQADD_LANES_(int16x8, uint16x8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vuqadd_s16(quarn_int16x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_movepi64_pi64(quarn_vuqaddq_s16(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)));
#else
  QUARN_VUQADD_LANES_(int16x4, uint16x4);
#endif
}

/* Plain SSE2 has no unsigned 32-bit minimum either: b passes the room
 * MAX - a where b ^ MIN > (MAX - a) ^ MIN = ~a as signed lanes, and there
 * the sum is the maximum, which is that all-ones mask shifted right by 1. */
QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vuqaddq_s32(quarn_int32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  const __m128i ones = _mm_set1_epi32(-1);
  __m128i over = _mm_cmpgt_epi32(_mm_xor_si128(b, _mm_set1_epi32(INT32_MIN)), _mm_xor_si128(a, ones));
  return _mm_or_si128(_mm_andnot_si128(over, _mm_add_epi32(a, b)), _mm_srli_epi32(over, 1));
#else
  QUARN_VUQADD_LANES_(int32x4, uint32x4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vuqadd_s32(quarn_int32x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_movepi64_pi64(quarn_vuqaddq_s32(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)));
#else
  QUARN_VUQADD_LANES_(int32x2, uint32x2);
#endif
}

#undef QUARN_VUQADD_LANES_

#endif /* !defined(QUARN_ARM_NEON_UQADD_H) */
