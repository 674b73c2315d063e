/* Joins two 64-bit vectors: low gives lanes 0 .. N-1, high lanes N .. 2N-1,
 * bit for bit. */
#if !defined(QUARN_ARM_NEON_COMBINE_H)
#define QUARN_ARM_NEON_COMBINE_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vcombine_s8(quarn_int8x8_t low, quarn_int8x8_t high) {
  quarn_int8x8_private low_ = quarn_int8x8_to_private(low);
  quarn_int8x8_private high_ = quarn_int8x8_to_private(high);
  quarn_int8x16_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 8] = high_.values[i];
  }
  return quarn_int8x16_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vcombine_s16(quarn_int16x4_t low, quarn_int16x4_t high) {
  quarn_int16x4_private low_ = quarn_int16x4_to_private(low);
  quarn_int16x4_private high_ = quarn_int16x4_to_private(high);
  quarn_int16x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 4] = high_.values[i];
  }
  return quarn_int16x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vcombine_s32(quarn_int32x2_t low, quarn_int32x2_t high) {
  quarn_int32x2_private low_ = quarn_int32x2_to_private(low);
  quarn_int32x2_private high_ = quarn_int32x2_to_private(high);
  quarn_int32x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 2] = high_.values[i];
  }
  return quarn_int32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vcombine_s64(quarn_int64x1_t low, quarn_int64x1_t high) {
  quarn_int64x1_private low_ = quarn_int64x1_to_private(low);
  quarn_int64x1_private high_ = quarn_int64x1_to_private(high);
  quarn_int64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 1] = high_.values[i];
  }
  return quarn_int64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vcombine_u8(quarn_uint8x8_t low, quarn_uint8x8_t high) {
  quarn_uint8x8_private low_ = quarn_uint8x8_to_private(low);
  quarn_uint8x8_private high_ = quarn_uint8x8_to_private(high);
  quarn_uint8x16_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 8] = high_.values[i];
  }
  return quarn_uint8x16_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vcombine_u16(quarn_uint16x4_t low, quarn_uint16x4_t high) {
  quarn_uint16x4_private low_ = quarn_uint16x4_to_private(low);
  quarn_uint16x4_private high_ = quarn_uint16x4_to_private(high);
  quarn_uint16x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 4] = high_.values[i];
  }
  return quarn_uint16x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcombine_u32(quarn_uint32x2_t low, quarn_uint32x2_t high) {
  quarn_uint32x2_private low_ = quarn_uint32x2_to_private(low);
  quarn_uint32x2_private high_ = quarn_uint32x2_to_private(high);
  quarn_uint32x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 2] = high_.values[i];
  }
  return quarn_uint32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcombine_u64(quarn_uint64x1_t low, quarn_uint64x1_t high) {
  quarn_uint64x1_private low_ = quarn_uint64x1_to_private(low);
  quarn_uint64x1_private high_ = quarn_uint64x1_to_private(high);
  quarn_uint64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 1] = high_.values[i];
  }
  return quarn_uint64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vcombine_f32(quarn_float32x2_t low, quarn_float32x2_t high) {
  quarn_float32x2_private low_ = quarn_float32x2_to_private(low);
  quarn_float32x2_private high_ = quarn_float32x2_to_private(high);
  quarn_float32x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 2] = high_.values[i];
  }
  return quarn_float32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vcombine_f64(quarn_float64x1_t low, quarn_float64x1_t high) {
  quarn_float64x1_private low_ = quarn_float64x1_to_private(low);
  quarn_float64x1_private high_ = quarn_float64x1_to_private(high);
  quarn_float64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = low_.values[i];
    r_.values[i + 1] = high_.values[i];
  }
  return quarn_float64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_COMBINE_H) */
