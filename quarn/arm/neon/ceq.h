/* Lane masks of a == b: all ones where the lanes are equal, 0 elsewhere, in
 * unsigned lanes of the input's width (the scalar forms return the mask as
 * an integer).  A NaN in either float operand gives 0; +0 and -0 are equal.
 * No native branch: the one-line vector compare compiles to no more
 * instructions than a hand-written SSE2 sequence, on 32-bit x86 too, where
 * the lane-wise views keep the 64-bit forms in XMM registers.  Except
 * vceq_f64: a scalar double equality on x86 tests two flags (equal and
 * ordered), where SSE2's compare of the low lanes is one instruction.
 * The 64-bit q forms compare through quarn_neon_c*64_ (types.h), which
 * plain SSE2 builds from 32-bit compares. */
#if !defined(QUARN_ARM_NEON_CEQ_H)
#define QUARN_ARM_NEON_CEQ_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vceqs_f32(quarn_float32_t a, quarn_float32_t b) {
  return (a == b) ? UINT32_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vceqd_f64(quarn_float64_t a, quarn_float64_t b) {
  return (a == b) ? UINT64_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vceqd_s64(int64_t a, int64_t b) {
  return (a == b) ? UINT64_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vceqd_u64(uint64_t a, uint64_t b) {
  return (a == b) ? UINT64_MAX : 0;
}

#define QUARN_DEFINE_VCEQ_(name, R, T)                                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##R##_t                                                     \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                    \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), b_ = quarn_##T##_to_lanewise_(b);  \
    quarn_##R##_lanewise r_;                                                                  \
    r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);        \
    return quarn_##R##_from_lanewise_(r_);                                                    \
  }
QUARN_DEFINE_VCEQ_(quarn_vceq_s8, uint8x8, int8x8)
QUARN_DEFINE_VCEQ_(quarn_vceq_s16, uint16x4, int16x4)
QUARN_DEFINE_VCEQ_(quarn_vceq_s32, uint32x2, int32x2)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceq_s64(quarn_int64x1_t a, quarn_int64x1_t b) {
  return quarn_uint64x1_from_lanewise_(
      quarn_neon_ceq64x1_(quarn_int64x1_to_unsigned_lanewise_(a), quarn_int64x1_to_unsigned_lanewise_(b)));
}

QUARN_DEFINE_VCEQ_(quarn_vceq_u8, uint8x8, uint8x8)
QUARN_DEFINE_VCEQ_(quarn_vceq_u16, uint16x4, uint16x4)
QUARN_DEFINE_VCEQ_(quarn_vceq_u32, uint32x2, uint32x2)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceq_u64(quarn_uint64x1_t a, quarn_uint64x1_t b) {
  return quarn_uint64x1_from_lanewise_(
      quarn_neon_ceq64x1_(quarn_uint64x1_to_lanewise_(a), quarn_uint64x1_to_lanewise_(b)));
}

QUARN_DEFINE_VCEQ_(quarn_vceq_f32, uint32x2, float32x2)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceq_f64(quarn_float64x1_t a, quarn_float64x1_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128d a128 = _mm_castsi128_pd(_mm_movpi64_epi64(a)), b128 = _mm_castsi128_pd(_mm_movpi64_epi64(b));
  return _mm_movepi64_pi64(_mm_castpd_si128(_mm_cmpeq_sd(a128, b128)));
#else
  quarn_float64x1_lanewise a_ = quarn_float64x1_to_lanewise_(a), b_ = quarn_float64x1_to_lanewise_(b);
  quarn_uint64x1_lanewise r_;
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint64x1_from_lanewise_(r_);
#endif
}

QUARN_DEFINE_VCEQ_(quarn_vceqq_s8, uint8x16, int8x16)
QUARN_DEFINE_VCEQ_(quarn_vceqq_s16, uint16x8, int16x8)
QUARN_DEFINE_VCEQ_(quarn_vceqq_s32, uint32x4, int32x4)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  return quarn_uint64x2_from_lanewise_(
      quarn_neon_ceq64_(quarn_int64x2_to_unsigned_lanewise_(a), quarn_int64x2_to_unsigned_lanewise_(b)));
}

QUARN_DEFINE_VCEQ_(quarn_vceqq_u8, uint8x16, uint8x16)
QUARN_DEFINE_VCEQ_(quarn_vceqq_u16, uint16x8, uint16x8)
QUARN_DEFINE_VCEQ_(quarn_vceqq_u32, uint32x4, uint32x4)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  return quarn_uint64x2_from_lanewise_(
      quarn_neon_ceq64_(quarn_uint64x2_to_lanewise_(a), quarn_uint64x2_to_lanewise_(b)));
}

QUARN_DEFINE_VCEQ_(quarn_vceqq_f32, uint32x4, float32x4)
QUARN_DEFINE_VCEQ_(quarn_vceqq_f64, uint64x2, float64x2)
#undef QUARN_DEFINE_VCEQ_

#endif /* !defined(QUARN_ARM_NEON_CEQ_H) */
