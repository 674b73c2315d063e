/* Upper half of a 128-bit vector: lane N + i becomes lane i, bit for bit;
 * for the one-lane-per-half types that is lane 1 as lane 0. */
#if !defined(QUARN_ARM_NEON_GET_HIGH_H)
#define QUARN_ARM_NEON_GET_HIGH_H

#include "types.h"

/* Lane i of the result is lane i + 8 of a for i = 0 .. 7, so a vector holding 0, 1, .., 15 gives
   8, 9, .., 15; a is read through its private lane array and the half-width result is rebuilt from
   its own private view. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vget_high_s8(quarn_int8x16_t a) {
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a);
  quarn_int8x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = a_.values[i + 8];
  }
  return quarn_int8x8_from_private(r_);
}

/* The offset equals the result's lane count, so only indices 4 .. 7 of the 8-lane source are read
   and none past its end; the loop bound and the offset have to change together. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vget_high_s16(quarn_int16x8_t a) {
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a);
  quarn_int16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = a_.values[i + 4];
  }
  return quarn_int16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vget_high_s32(quarn_int32x4_t a) {
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a);
  quarn_int32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = a_.values[i + 2];
  }
  return quarn_int32x2_from_private(r_);
}

/* With one lane per half the loop runs once and reads index 1, the second of the two 64-bit lanes. */
QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vget_high_s64(quarn_int64x2_t a) {
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a);
  quarn_int64x1_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = a_.values[i + 1];
  }
  return quarn_int64x1_from_private(r_);
}

/* Unsigned lanes take the same index map as quarn_vget_high_s8: bytes 8 .. 15 become 0 .. 7. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vget_high_u8(quarn_uint8x16_t a) {
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a);
  quarn_uint8x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = a_.values[i + 8];
  }
  return quarn_uint8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vget_high_u16(quarn_uint16x8_t a) {
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a);
  quarn_uint16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = a_.values[i + 4];
  }
  return quarn_uint16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vget_high_u32(quarn_uint32x4_t a) {
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a);
  quarn_uint32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = a_.values[i + 2];
  }
  return quarn_uint32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vget_high_u64(quarn_uint64x2_t a) {
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a);
  quarn_uint64x1_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = a_.values[i + 1];
  }
  return quarn_uint64x1_from_private(r_);
}

/* Float lanes move by assignment from the private array, lanes 2 and 3 becoming 0 and 1. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vget_high_f32(quarn_float32x4_t a) {
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a);
  quarn_float32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = a_.values[i + 2];
  }
  return quarn_float32x2_from_private(r_);
}

/* As in the 64-bit integer form, the single result lane is the source's lane 1. */
QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vget_high_f64(quarn_float64x2_t a) {
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a);
  quarn_float64x1_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = a_.values[i + 1];
  }
  return quarn_float64x1_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_GET_HIGH_H) */
