/* Lane-wise addition.  Integer lanes wrap (INT8_MAX + 1 is INT8_MIN): the
 * sum is taken on unsigned views, so no signed overflow occurs, and nothing
 * saturates.  Float lanes are plain IEEE sums, round-to-nearest-even with
 * NaNs carried through.  The 64-bit forms add on the lane-wise views, so on
 * 32-bit x86 in XMM registers; vadd_s64 keeps its SSE2 branch, one
 * instruction shorter on x86-64 than gcc's add of the lone 64-bit lane. */
#if !defined(QUARN_ARM_NEON_ADD_H)
#define QUARN_ARM_NEON_ADD_H

#include "types.h"

/* Unsigned lanes wrap by themselves. */
#define QUARN_DEFINE_VADD_UNSIGNED_(name, type)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##type##_t                          \
  name(quarn_##type##_t a, quarn_##type##_t b) {                      \
    quarn_##type##_lanewise a_ = quarn_##type##_to_lanewise_(a),      \
                            b_ = quarn_##type##_to_lanewise_(b), r_;  \
    r_.values = a_.values + b_.values;                                \
    return quarn_##type##_from_lanewise_(r_);                         \
  }

/* Signed lanes wrap on their unsigned view. */
#define QUARN_VADD_SIGNED_LANES_(T, U)                                 \
  quarn_##U##_lanewise a_ = quarn_##T##_to_unsigned_lanewise_(a),      \
                       b_ = quarn_##T##_to_unsigned_lanewise_(b), r_;  \
  r_.values = a_.values + b_.values;                                   \
  return quarn_##T##_from_unsigned_lanewise_(r_)
#define QUARN_DEFINE_VADD_SIGNED_(name, T, U)                            \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                \
  name(quarn_##T##_t a, quarn_##T##_t b) {                               \
    QUARN_VADD_SIGNED_LANES_(T, U);                                      \
  }
QUARN_DEFINE_VADD_SIGNED_(quarn_vadd_s8, int8x8, uint8x8)
QUARN_DEFINE_VADD_SIGNED_(quarn_vadd_s16, int16x4, uint16x4)
QUARN_DEFINE_VADD_SIGNED_(quarn_vadd_s32, int32x2, uint32x2)
#undef QUARN_DEFINE_VADD_SIGNED_

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vadd_s64(quarn_int64x1_t a, quarn_int64x1_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_add_epi64(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)));
#else
  QUARN_VADD_SIGNED_LANES_(int64x1, uint64x1);
#endif
}

QUARN_DEFINE_VADD_UNSIGNED_(quarn_vadd_u8, uint8x8)
QUARN_DEFINE_VADD_UNSIGNED_(quarn_vadd_u16, uint16x4)
QUARN_DEFINE_VADD_UNSIGNED_(quarn_vadd_u32, uint32x2)
QUARN_DEFINE_VADD_UNSIGNED_(quarn_vadd_u64, uint64x1)

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vaddq_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_epi8(a, b);
#else
  QUARN_VADD_SIGNED_LANES_(int8x16, uint8x16);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vaddq_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_epi16(a, b);
#else
  QUARN_VADD_SIGNED_LANES_(int16x8, uint16x8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vaddq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_epi32(a, b);
#else
  QUARN_VADD_SIGNED_LANES_(int32x4, uint32x4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vaddq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_epi64(a, b);
#else
  QUARN_VADD_SIGNED_LANES_(int64x2, uint64x2);
#endif
}

QUARN_DEFINE_VADD_UNSIGNED_(quarn_vaddq_u8, uint8x16)
QUARN_DEFINE_VADD_UNSIGNED_(quarn_vaddq_u16, uint16x8)
QUARN_DEFINE_VADD_UNSIGNED_(quarn_vaddq_u32, uint32x4)
QUARN_DEFINE_VADD_UNSIGNED_(quarn_vaddq_u64, uint64x2)

#undef QUARN_DEFINE_VADD_UNSIGNED_
#undef QUARN_VADD_SIGNED_LANES_

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vaddq_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_ps(a, b);
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b), r_;

  r_.values = a_.values + b_.values;
  return quarn_float32x4_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_ADD_H) */
