/* Indexed 8-bit dot products: lane i of r adds the four products of group i
 * of a (lanes 4i .. 4i+3) with group `lane` of b; the rest of b takes no
 * part.  The four-product sum is exact; the add into r wraps modulo 2 to the
 * 32.  `lane` names a group of b (0..1, or 0..3 for the laneq forms, which
 * are 128 bits throughout); only those bits are read, as the instruction
 * encodes them, so no index leaves b. */
#if !defined(QUARN_ARM_NEON_DOT_LANE_H)
#define QUARN_ARM_NEON_DOT_LANE_H

#include <stddef.h>

#include "add.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vdot_lane_s32(quarn_int32x2_t r, quarn_int8x8_t a, quarn_int8x8_t b, int lane) {
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a), b_ = quarn_int8x8_to_private(b);
  quarn_int32x2_private sums_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++) {
    int32_t sum = 0;
    for (size_t j = 0; j < 4; j++)
      sum += QUARN_STATIC_CAST(int32_t, a_.values[4 * i + j]) * b_.values[4 * (lane & 1) + j];
    sums_.values[i] = sum;
  }
  return quarn_vadd_s32(r, quarn_int32x2_from_private(sums_));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vdot_lane_u32(quarn_uint32x2_t r, quarn_uint8x8_t a, quarn_uint8x8_t b, int lane) {
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), b_ = quarn_uint8x8_to_private(b);
  quarn_uint32x2_private sums_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++) {
    uint32_t sum = 0;
    for (size_t j = 0; j < 4; j++)
      sum += QUARN_STATIC_CAST(uint32_t, a_.values[4 * i + j]) * b_.values[4 * (lane & 1) + j];
    sums_.values[i] = sum;
  }
  return quarn_vadd_u32(r, quarn_uint32x2_from_private(sums_));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vdot_laneq_s32(quarn_int32x4_t r, quarn_int8x16_t a, quarn_int8x16_t b, int lane) {
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), b_ = quarn_int8x16_to_private(b);
  quarn_int32x4_private sums_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 4; i++) {
    int32_t sum = 0;
    for (size_t j = 0; j < 4; j++)
      sum += QUARN_STATIC_CAST(int32_t, a_.values[4 * i + j]) * b_.values[4 * (lane & 3) + j];
    sums_.values[i] = sum;
  }
  return quarn_vaddq_s32(r, quarn_int32x4_from_private(sums_));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vdot_laneq_u32(quarn_uint32x4_t r, quarn_uint8x16_t a, quarn_uint8x16_t b, int lane) {
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a), b_ = quarn_uint8x16_to_private(b);
  quarn_uint32x4_private sums_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 4; i++) {
    uint32_t sum = 0;
    for (size_t j = 0; j < 4; j++)
      sum += QUARN_STATIC_CAST(uint32_t, a_.values[4 * i + j]) * b_.values[4 * (lane & 3) + j];
    sums_.values[i] = sum;
  }
  return quarn_vaddq_u32(r, quarn_uint32x4_from_private(sums_));
}

#endif /* !defined(QUARN_ARM_NEON_DOT_LANE_H) */
