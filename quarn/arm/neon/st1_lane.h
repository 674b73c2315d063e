/* Single-lane stores: *ptr = lane `lane` of val, exactly one element written,
 * bit for bit.  lane must name a lane of val (0 .. N-1); it is masked to the
 * lane count so that no index can ever fall outside the vector. */
#if !defined(QUARN_ARM_NEON_ST1_LANE_H)
#define QUARN_ARM_NEON_ST1_LANE_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_s8(int8_t *ptr, quarn_int8x8_t val, int lane) {
  quarn_int8x8_private val_ = quarn_int8x8_to_private(val);
  *ptr = val_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_s16(int16_t *ptr, quarn_int16x4_t val, int lane) {
  quarn_int16x4_private val_ = quarn_int16x4_to_private(val);
  *ptr = val_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_s32(int32_t *ptr, quarn_int32x2_t val, int lane) {
  quarn_int32x2_private val_ = quarn_int32x2_to_private(val);
  *ptr = val_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_s64(int64_t *ptr, quarn_int64x1_t val, int lane) {
  quarn_int64x1_private val_ = quarn_int64x1_to_private(val);
  *ptr = val_.values[lane & 0];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_u8(uint8_t *ptr, quarn_uint8x8_t val, int lane) {
  quarn_uint8x8_private val_ = quarn_uint8x8_to_private(val);
  *ptr = val_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_u16(uint16_t *ptr, quarn_uint16x4_t val, int lane) {
  quarn_uint16x4_private val_ = quarn_uint16x4_to_private(val);
  *ptr = val_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_u32(uint32_t *ptr, quarn_uint32x2_t val, int lane) {
  quarn_uint32x2_private val_ = quarn_uint32x2_to_private(val);
  *ptr = val_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_u64(uint64_t *ptr, quarn_uint64x1_t val, int lane) {
  quarn_uint64x1_private val_ = quarn_uint64x1_to_private(val);
  *ptr = val_.values[lane & 0];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_f32(quarn_float32_t *ptr, quarn_float32x2_t val, int lane) {
  quarn_float32x2_private val_ = quarn_float32x2_to_private(val);
  *ptr = val_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_lane_f64(quarn_float64_t *ptr, quarn_float64x1_t val, int lane) {
  quarn_float64x1_private val_ = quarn_float64x1_to_private(val);
  *ptr = val_.values[lane & 0];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_s8(int8_t *ptr, quarn_int8x16_t val, int lane) {
  quarn_int8x16_private val_ = quarn_int8x16_to_private(val);
  *ptr = val_.values[lane & 15];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_s16(int16_t *ptr, quarn_int16x8_t val, int lane) {
  quarn_int16x8_private val_ = quarn_int16x8_to_private(val);
  *ptr = val_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_s32(int32_t *ptr, quarn_int32x4_t val, int lane) {
  quarn_int32x4_private val_ = quarn_int32x4_to_private(val);
  *ptr = val_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_s64(int64_t *ptr, quarn_int64x2_t val, int lane) {
  quarn_int64x2_private val_ = quarn_int64x2_to_private(val);
  *ptr = val_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_u8(uint8_t *ptr, quarn_uint8x16_t val, int lane) {
  quarn_uint8x16_private val_ = quarn_uint8x16_to_private(val);
  *ptr = val_.values[lane & 15];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_u16(uint16_t *ptr, quarn_uint16x8_t val, int lane) {
  quarn_uint16x8_private val_ = quarn_uint16x8_to_private(val);
  *ptr = val_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_u32(uint32_t *ptr, quarn_uint32x4_t val, int lane) {
  quarn_uint32x4_private val_ = quarn_uint32x4_to_private(val);
  *ptr = val_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_u64(uint64_t *ptr, quarn_uint64x2_t val, int lane) {
  quarn_uint64x2_private val_ = quarn_uint64x2_to_private(val);
  *ptr = val_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_f32(quarn_float32_t *ptr, quarn_float32x4_t val, int lane) {
  quarn_float32x4_private val_ = quarn_float32x4_to_private(val);
  *ptr = val_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_lane_f64(quarn_float64_t *ptr, quarn_float64x2_t val, int lane) {
  quarn_float64x2_private val_ = quarn_float64x2_to_private(val);
  *ptr = val_.values[lane & 1];
}

#endif /* !defined(QUARN_ARM_NEON_ST1_LANE_H) */
