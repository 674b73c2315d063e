/* Lane masks of a >= 0: the greater-or-equal compare against a broadcast
 * zero, so -0.0 gives all ones and a NaN lane gives 0. */
#if !defined(QUARN_ARM_NEON_CGEZ_H)
#define QUARN_ARM_NEON_CGEZ_H

#include "cge.h"
#include "dup_n.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vcgez_s8(quarn_int8x8_t a) {
  return quarn_vcge_s8(a, quarn_vdup_n_s8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vcgez_s16(quarn_int16x4_t a) {
  return quarn_vcge_s16(a, quarn_vdup_n_s16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcgez_s32(quarn_int32x2_t a) {
  return quarn_vcge_s32(a, quarn_vdup_n_s32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcgez_s64(quarn_int64x1_t a) {
  /* the sign test itself: through vcge it would take the two-lane route
   * on 32-bit x86, which costs more here */
  quarn_int64x1_lanewise a_ = quarn_int64x1_to_lanewise_(a);
  quarn_uint64x1_lanewise r_;
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values >= 0);
  return quarn_uint64x1_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcgez_f32(quarn_float32x2_t a) {
  return quarn_vcge_f32(a, quarn_vdup_n_f32(0.0f));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcgez_f64(quarn_float64x1_t a) {
  return quarn_vcge_f64(a, quarn_vdup_n_f64(0.0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vcgezq_s8(quarn_int8x16_t a) {
  return quarn_vcgeq_s8(a, quarn_vdupq_n_s8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vcgezq_s16(quarn_int16x8_t a) {
  return quarn_vcgeq_s16(a, quarn_vdupq_n_s16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcgezq_s32(quarn_int32x4_t a) {
  return quarn_vcgeq_s32(a, quarn_vdupq_n_s32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcgezq_s64(quarn_int64x2_t a) {
  return quarn_vcgeq_s64(a, quarn_vdupq_n_s64(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcgezq_f32(quarn_float32x4_t a) {
  return quarn_vcgeq_f32(a, quarn_vdupq_n_f32(0.0f));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcgezq_f64(quarn_float64x2_t a) {
  return quarn_vcgeq_f64(a, quarn_vdupq_n_f64(0.0));
}

#endif /* !defined(QUARN_ARM_NEON_CGEZ_H) */
