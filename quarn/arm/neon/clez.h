/* Lane masks of a <= 0: the less-or-equal compare against a broadcast
 * zero, so -0.0 gives all ones and a NaN lane gives 0. */
#if !defined(QUARN_ARM_NEON_CLEZ_H)
#define QUARN_ARM_NEON_CLEZ_H

#include "cle.h"
#include "dup_n.h"

/* Each int8 lane is compared as a <= 0 against a broadcast zero, so 0 and every negative lane,
   -128 too, give 0xFF, and 1 to 127 give 0. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vclez_s8(quarn_int8x8_t a) {
  return quarn_vcle_s8(a, quarn_vdup_n_s8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vclez_s16(quarn_int16x4_t a) {
  return quarn_vcle_s16(a, quarn_vdup_n_s16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vclez_s32(quarn_int32x2_t a) {
  return quarn_vcle_s32(a, quarn_vdup_n_s32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vclez_s64(quarn_int64x1_t a) {
  /* quarn_vcle_s64 hands 0 and a to quarn_neon_cgt64x1_ in swapped order and compares the lane as
     signed, so INT64_MIN gives all ones and 1 gives 0. */
  return quarn_vcle_s64(a, quarn_vdup_n_s64(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vclez_f32(quarn_float32x2_t a) {
  /* A -0.0f lane compares equal to the zero and gives all ones; a NaN lane gives 0. */
  return quarn_vcle_f32(a, quarn_vdup_n_f32(0.0f));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vclez_f64(quarn_float64x1_t a) {
  return quarn_vcle_f64(a, quarn_vdup_n_f64(0.0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vclezq_s8(quarn_int8x16_t a) {
  return quarn_vcleq_s8(a, quarn_vdupq_n_s8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vclezq_s16(quarn_int16x8_t a) {
  return quarn_vcleq_s16(a, quarn_vdupq_n_s16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vclezq_s32(quarn_int32x4_t a) {
  return quarn_vcleq_s32(a, quarn_vdupq_n_s32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vclezq_s64(quarn_int64x2_t a) {
  return quarn_vcleq_s64(a, quarn_vdupq_n_s64(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vclezq_f32(quarn_float32x4_t a) {
  return quarn_vcleq_f32(a, quarn_vdupq_n_f32(0.0f));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vclezq_f64(quarn_float64x2_t a) {
  /* Two double lanes, each tested on its own: 0.5 gives 0, -3.0 gives all ones. */
  return quarn_vcleq_f64(a, quarn_vdupq_n_f64(0.0));
}

#endif /* !defined(QUARN_ARM_NEON_CLEZ_H) */
