/* Lane masks of a < 0.  Integer lanes: an arithmetic shift right by the
 * lane width minus one copies the sign bit into every bit, all ones for a
 * negative lane and 0 otherwise.  Float lanes compare with 0 directly, so
 * -0.0 and NaN give 0.  SSE2 has no 8-bit shift: the 8-bit form is the
 * signed byte compare of 0 > a. */
#if !defined(QUARN_ARM_NEON_CLTZ_H)
#define QUARN_ARM_NEON_CLTZ_H

#include "reinterpret.h"
#include "shr_n.h"

/* The mask from a lane-wise condition on the private view a_. */
#define QUARN_VCLTZ_LANES_(T, U, mask)                              \
  quarn_##T##_private a_ = quarn_##T##_to_private(a);               \
  quarn_##U##_private r_;                                           \
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), mask);  \
  return quarn_##U##_from_private(r_)
#define QUARN_DEFINE_VCLTZ_FLOAT_(name, T, U)         \
  QUARN_FUNCTION_ATTRIBUTES quarn_##U##_t             \
  name(quarn_##T##_t a) {                             \
    QUARN_VCLTZ_LANES_(T, U, a_.values < 0);          \
  }

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vcltz_s8(quarn_int8x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_cmpgt_epi8(_mm_setzero_si128(), _mm_movpi64_epi64(a)));
#else
  QUARN_VCLTZ_LANES_(int8x8, uint8x8, a_.values >> 7);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vcltz_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_srai_epi16(_mm_movpi64_epi64(a), 15));
#else
  QUARN_VCLTZ_LANES_(int16x4, uint16x4, a_.values >> 15);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcltz_s32(quarn_int32x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_srai_epi32(_mm_movpi64_epi64(a), 31));
#else
  QUARN_VCLTZ_LANES_(int32x2, uint32x2, a_.values >> 31);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcltz_s64(quarn_int64x1_t a) {
  return quarn_vreinterpret_u64_s64(quarn_vshr_n_s64(a, 63));
}

QUARN_DEFINE_VCLTZ_FLOAT_(quarn_vcltz_f32, float32x2, uint32x2)
QUARN_DEFINE_VCLTZ_FLOAT_(quarn_vcltz_f64, float64x1, uint64x1)

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vcltzq_s8(quarn_int8x16_t a) {
  return quarn_vreinterpretq_u8_s8(quarn_vshrq_n_s8(a, 7));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vcltzq_s16(quarn_int16x8_t a) {
  return quarn_vreinterpretq_u16_s16(quarn_vshrq_n_s16(a, 15));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcltzq_s32(quarn_int32x4_t a) {
  return quarn_vreinterpretq_u32_s32(quarn_vshrq_n_s32(a, 31));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcltzq_s64(quarn_int64x2_t a) {
  return quarn_vreinterpretq_u64_s64(quarn_vshrq_n_s64(a, 63));
}

QUARN_DEFINE_VCLTZ_FLOAT_(quarn_vcltzq_f32, float32x4, uint32x4)
QUARN_DEFINE_VCLTZ_FLOAT_(quarn_vcltzq_f64, float64x2, uint64x2)

#undef QUARN_DEFINE_VCLTZ_FLOAT_
#undef QUARN_VCLTZ_LANES_

#endif /* !defined(QUARN_ARM_NEON_CLTZ_H) */
