/* Multiply every lane by one scalar.  Integer products keep the low bits of
 * the exact product (wrap, computed on unsigned views); float lanes are one
 * IEEE multiply each, NaN and infinity propagating as the host gives them. */
#if !defined(QUARN_ARM_NEON_MUL_N_H)
#define QUARN_ARM_NEON_MUL_N_H

#include "types.h"

/* Integer lanes; signed ones wrap on the unsigned view of T, the scalar
 * converted to its lane type E. */
#define QUARN_VMUL_N_S_LANES_(T, U, E)                                  \
  quarn_##U##_private a_ = quarn_##T##_to_unsigned_private(a), r_;      \
  r_.values = a_.values * QUARN_STATIC_CAST(E, b);                      \
  return quarn_##T##_from_unsigned_private(r_)
#define QUARN_VMUL_N_U_LANES_(T)                                        \
  quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;               \
  r_.values = a_.values * b;                                            \
  return quarn_##T##_from_private(r_)

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vmul_n_f32(quarn_float32x2_t a, quarn_float32 b) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), r_;
  /* a splat, not a scalar operand: with x87 excess precision the scalar
   * would be long double, which does not convert to the lanes */
  __typeof__(a_.values) splat = { b, b };

  r_.values = a_.values * splat;
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vmul_n_f64(quarn_float64x1_t a, quarn_float64 b) {
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), r_;
  __typeof__(a_.values) splat = { b };

  r_.values = a_.values * splat;
  return quarn_float64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vmul_n_s16(quarn_int16x4_t a, int16_t b) {
  QUARN_VMUL_N_S_LANES_(int16x4, uint16x4, uint16_t);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vmul_n_u16(quarn_uint16x4_t a, uint16_t b) {
  QUARN_VMUL_N_U_LANES_(uint16x4);
}

/* Native: the lanes and the scalar in the even lanes of XMM registers, one
 * pmuludq (the low half of each product is the wrapped product, signed or
 * not) and the even lanes packed back; the compilers make the two-lane
 * multiply scalar code.  The signed form is the same bits. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vmul_n_u32(quarn_uint32x2_t a, uint32_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i v = _mm_movpi64_epi64(a);
  __m128i p = _mm_mul_epu32(_mm_unpacklo_epi32(v, v), _mm_set1_epi32(QUARN_STATIC_CAST(int32_t, b)));
  return _mm_movepi64_pi64(_mm_shuffle_epi32(p, 0x08));
#else
  QUARN_VMUL_N_U_LANES_(uint32x2);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vmul_n_s32(quarn_int32x2_t a, int32_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vmul_n_u32(a, QUARN_STATIC_CAST(uint32_t, b));
#else
  QUARN_VMUL_N_S_LANES_(int32x2, uint32x2, uint32_t);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vmulq_n_f32(quarn_float32x4_t a, quarn_float32 b) {
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), r_;
  __typeof__(a_.values) splat = { b, b, b, b };

  r_.values = a_.values * splat;
  return quarn_float32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vmulq_n_f64(quarn_float64x2_t a, quarn_float64 b) {
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), r_;
  __typeof__(a_.values) splat = { b, b };

  r_.values = a_.values * splat;
  return quarn_float64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmulq_n_s16(quarn_int16x8_t a, int16_t b) {
  QUARN_VMUL_N_S_LANES_(int16x8, uint16x8, uint16_t);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmulq_n_s32(quarn_int32x4_t a, int32_t b) {
  QUARN_VMUL_N_S_LANES_(int32x4, uint32x4, uint32_t);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmulq_n_u16(quarn_uint16x8_t a, uint16_t b) {
  QUARN_VMUL_N_U_LANES_(uint16x8);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmulq_n_u32(quarn_uint32x4_t a, uint32_t b) {
  QUARN_VMUL_N_U_LANES_(uint32x4);
}

#undef QUARN_VMUL_N_S_LANES_
#undef QUARN_VMUL_N_U_LANES_

#endif /* !defined(QUARN_ARM_NEON_MUL_N_H) */
