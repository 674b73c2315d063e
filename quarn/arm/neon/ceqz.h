/* Lane masks of a == 0: the equality compare against a broadcast zero,
 * so -0.0 counts as zero and a NaN lane gives 0. */
#if !defined(QUARN_ARM_NEON_CEQZ_H)
#define QUARN_ARM_NEON_CEQZ_H

#include "ceq.h"
#include "dup_n.h"

/* Each int8 lane is compared with a broadcast zero through quarn_vceq_s8, so a lane of 0 gives
   0xFF and any other value, 1 or -128 alike, gives 0. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vceqz_s8(quarn_int8x8_t a) {
  return quarn_vceq_s8(a, quarn_vdup_n_s8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vceqz_s16(quarn_int16x4_t a) {
  return quarn_vceq_s16(a, quarn_vdup_n_s16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vceqz_s32(quarn_int32x2_t a) {
  return quarn_vceq_s32(a, quarn_vdup_n_s32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceqz_s64(quarn_int64x1_t a) {
  /* quarn_vceq_s64 compares the bits as unsigned lanes through quarn_neon_ceq64x1_; equality of
     two bit patterns does not depend on the sign, so -1 still gives 0 and 0 gives all ones. */
  return quarn_vceq_s64(a, quarn_vdup_n_s64(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vceqz_u8(quarn_uint8x8_t a) {
  return quarn_vceq_u8(a, quarn_vdup_n_u8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vceqz_u16(quarn_uint16x4_t a) {
  return quarn_vceq_u16(a, quarn_vdup_n_u16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vceqz_u32(quarn_uint32x2_t a) {
  return quarn_vceq_u32(a, quarn_vdup_n_u32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceqz_u64(quarn_uint64x1_t a) {
  return quarn_vceq_u64(a, quarn_vdup_n_u64(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vceqz_f32(quarn_float32x2_t a) {
  /* The broadcast zero is +0.0f, and float equality also matches -0.0f; a NaN lane gives 0 because
     NaN compares unequal to everything. */
  return quarn_vceq_f32(a, quarn_vdup_n_f32(0.0f));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceqz_f64(quarn_float64x1_t a) {
  /* On SSE2 builds quarn_vceq_f64 compares only the low double with one compare, and that low
     double is the single lane here. */
  return quarn_vceq_f64(a, quarn_vdup_n_f64(0.0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vceqzq_s8(quarn_int8x16_t a) {
  return quarn_vceqq_s8(a, quarn_vdupq_n_s8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vceqzq_s16(quarn_int16x8_t a) {
  return quarn_vceqq_s16(a, quarn_vdupq_n_s16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vceqzq_s32(quarn_int32x4_t a) {
  return quarn_vceqq_s32(a, quarn_vdupq_n_s32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqzq_s64(quarn_int64x2_t a) {
  /* Two 64-bit lanes compared through quarn_neon_ceq64_, which plain SSE2 builds from 32-bit
     compares; a lane is all ones only when all 64 of its bits are zero. */
  return quarn_vceqq_s64(a, quarn_vdupq_n_s64(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vceqzq_u8(quarn_uint8x16_t a) {
  return quarn_vceqq_u8(a, quarn_vdupq_n_u8(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vceqzq_u16(quarn_uint16x8_t a) {
  return quarn_vceqq_u16(a, quarn_vdupq_n_u16(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vceqzq_u32(quarn_uint32x4_t a) {
  return quarn_vceqq_u32(a, quarn_vdupq_n_u32(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqzq_u64(quarn_uint64x2_t a) {
  return quarn_vceqq_u64(a, quarn_vdupq_n_u64(0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vceqzq_f32(quarn_float32x4_t a) {
  return quarn_vceqq_f32(a, quarn_vdupq_n_f32(0.0f));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqzq_f64(quarn_float64x2_t a) {
  /* A NaN lane yields 0 since NaN equals nothing, while +0.0 and -0.0 lanes yield all ones. */
  return quarn_vceqq_f64(a, quarn_vdupq_n_f64(0.0));
}

#endif /* !defined(QUARN_ARM_NEON_CEQZ_H) */
