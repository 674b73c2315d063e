/* Saturating absolute value: the lane minimum, whose magnitude does not
 * fit, gives the lane maximum (-128 gives 127); every other value its
 * magnitude.  No flag records the saturation. */
#if !defined(QUARN_ARM_NEON_QABS_H)
#define QUARN_ARM_NEON_QABS_H

#include "types.h"

/* 8 to 32 bits: the magnitude taken in a wider type, where it always
 * fits, then cut to the maximum (only the minimum's magnitude exceeds it). */
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vqabsb_s8(int8_t a) {
  uint8_t u = QUARN_STATIC_CAST(uint8_t, __builtin_abs(a));
  return QUARN_STATIC_CAST(int8_t, (u < INT8_MAX) ? u : INT8_MAX);
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vqabsh_s16(int16_t a) {
  uint16_t u = QUARN_STATIC_CAST(uint16_t, __builtin_abs(a));
  return QUARN_STATIC_CAST(int16_t, (u < INT16_MAX) ? u : INT16_MAX);
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqabss_s32(int32_t a) {
  uint32_t u = QUARN_STATIC_CAST(uint32_t, __builtin_llabs(a));
  return QUARN_STATIC_CAST(int32_t, (u < INT32_MAX) ? u : INT32_MAX);
}

/* 64 bits: the minimum first raised to -MAX, after which the magnitude
 * always fits. */
QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vqabsd_s64(int64_t a) {
  int64_t x = (a > -INT64_MAX) ? a : -INT64_MAX;
  return (x < 0) ? -x : x;
}

/* The portable code, 8 to 32 bits: the magnitude in the unsigned view,
 * where the minimum's fits, cut to the maximum (abs and umin on AArch64). */
#define QUARN_VQABS_LANES_(T, U, MAX)                                          \
  quarn_##T##_private a_ = quarn_##T##_to_private(a);                          \
  quarn_##U##_private r_;                                                      \
  QUARN_SATURATING_ABS(r_.values, a_.values, MAX);                             \
  return quarn_##T##_from_unsigned_private(r_)

/* 64-bit lanes: the magnitude rule on the whole vector (abs and one
 * shift-accumulate on AArch64). */
#define QUARN_VQABS_64_(T, U)                                                  \
  quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), m_;                  \
  quarn_##U##_lanewise r_ = quarn_##T##_to_unsigned_lanewise_(a);             \
  m_.values = a_.values >> 63;                                                 \
  r_.values ^= QUARN_REINTERPRET_CAST(__typeof__(r_.values), m_.values);       \
  r_.values -= QUARN_REINTERPRET_CAST(__typeof__(r_.values), m_.values);       \
  m_.values = QUARN_REINTERPRET_CAST(__typeof__(m_.values), r_.values) >> 63;  \
  r_.values += QUARN_REINTERPRET_CAST(__typeof__(r_.values), m_.values);       \
  return quarn_##T##_from_unsigned_lanewise_(r_)

/* Native: a negation that saturates (-MIN gives MAX) then the larger of
 * the two; bytes take the unsigned minimum, which picks the non-negative
 * one of a and its negation.  32 bits have no saturating negate: the
 * magnitude by sign-mask xor and subtract, after which the minimum (still
 * negative) is moved down to the maximum by adding its own sign; only on
 * plain SSE2, as from SSE4.1 the portable lanes are no longer.  64-bit
 * lanes take that rule as a whole-vector expression everywhere, which the
 * compilers build as well as a hand-written form.  The 8-byte vectors
 * widen to these only on plain SSE2: with pabs the portable lanes already
 * become pabs and a clamp. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vqabsq_s8(quarn_int8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_min_epu8(a, _mm_subs_epi8(_mm_setzero_si128(), a));
#else
  QUARN_VQABS_LANES_(int8x16, uint8x16, INT8_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vqabsq_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_max_epi16(a, _mm_subs_epi16(_mm_setzero_si128(), a));
#else
  QUARN_VQABS_LANES_(int16x8, uint16x8, INT16_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vqabsq_s32(quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i m = _mm_srai_epi32(a, 31);
  __m128i r = _mm_sub_epi32(_mm_xor_si128(a, m), m);
  return _mm_add_epi32(r, _mm_srai_epi32(r, 31));
#else
  QUARN_VQABS_LANES_(int32x4, uint32x4, INT32_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vqabsq_s64(quarn_int64x2_t a) {
  QUARN_VQABS_64_(int64x2, uint64x2);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vqabs_s8(quarn_int8x8_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_movepi64_pi64(quarn_vqabsq_s8(_mm_movpi64_epi64(a)));
#else
  QUARN_VQABS_LANES_(int8x8, uint8x8, INT8_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vqabs_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_movepi64_pi64(quarn_vqabsq_s16(_mm_movpi64_epi64(a)));
#else
  QUARN_VQABS_LANES_(int16x4, uint16x4, INT16_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vqabs_s32(quarn_int32x2_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_movepi64_pi64(quarn_vqabsq_s32(_mm_movpi64_epi64(a)));
#else
  QUARN_VQABS_LANES_(int32x2, uint32x2, INT32_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vqabs_s64(quarn_int64x1_t a) {
  QUARN_VQABS_64_(int64x1, uint64x1);
}

#undef QUARN_VQABS_LANES_
#undef QUARN_VQABS_64_

#endif /* !defined(QUARN_ARM_NEON_QABS_H) */
