/* Reads one lane.  lane must name a lane of v (0 .. N-1) as with the
 * published intrinsics, where it is a constant; it is masked to the lane
 * count so that no index can ever fall outside the vector. */
#if !defined(QUARN_ARM_NEON_GET_LANE_H)
#define QUARN_ARM_NEON_GET_LANE_H

#include "types.h"

/* The mask is the lane count minus one, which keeps the index in range only because every lane
   count here is a power of two: an in-range lane passes through unchanged, lane 9 on this 8-lane
   vector reads 9 & 7 = 1, and on two's-complement ints lane -1 reads 7. The vector is first turned
   into its private lane array. */
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vget_lane_s8(quarn_int8x8_t v, int lane) {
  quarn_int8x8_private v_ = quarn_int8x8_to_private(v);
  return v_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vget_lane_s16(quarn_int16x4_t v, int lane) {
  quarn_int16x4_private v_ = quarn_int16x4_to_private(v);
  return v_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vget_lane_s32(quarn_int32x2_t v, int lane) {
  quarn_int32x2_private v_ = quarn_int32x2_to_private(v);
  return v_.values[lane & 1];
}

/* One lane: lane & 0 is always 0, so whatever lane is passed, the single element is read. */
QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vget_lane_s64(quarn_int64x1_t v, int lane) {
  quarn_int64x1_private v_ = quarn_int64x1_to_private(v);
  return v_.values[lane & 0];
}

/* Same masks as the signed forms of equal width, with 7 for the eight unsigned bytes. */
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vget_lane_u8(quarn_uint8x8_t v, int lane) {
  quarn_uint8x8_private v_ = quarn_uint8x8_to_private(v);
  return v_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vget_lane_u16(quarn_uint16x4_t v, int lane) {
  quarn_uint16x4_private v_ = quarn_uint16x4_to_private(v);
  return v_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vget_lane_u32(quarn_uint32x2_t v, int lane) {
  quarn_uint32x2_private v_ = quarn_uint32x2_to_private(v);
  return v_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vget_lane_u64(quarn_uint64x1_t v, int lane) {
  quarn_uint64x1_private v_ = quarn_uint64x1_to_private(v);
  return v_.values[lane & 0];
}

/* Float lanes are returned as stored in the private array; lane & 1 picks one of the two. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vget_lane_f32(quarn_float32x2_t v, int lane) {
  quarn_float32x2_private v_ = quarn_float32x2_to_private(v);
  return v_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64_t
quarn_vget_lane_f64(quarn_float64x1_t v, int lane) {
  quarn_float64x1_private v_ = quarn_float64x1_to_private(v);
  return v_.values[lane & 0];
}

/* Sixteen lanes mask with 15, so lane 16 wraps to 0 and lane 17 to 1. */
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vgetq_lane_s8(quarn_int8x16_t v, int lane) {
  quarn_int8x16_private v_ = quarn_int8x16_to_private(v);
  return v_.values[lane & 15];
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vgetq_lane_s16(quarn_int16x8_t v, int lane) {
  quarn_int16x8_private v_ = quarn_int16x8_to_private(v);
  return v_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vgetq_lane_s32(quarn_int32x4_t v, int lane) {
  quarn_int32x4_private v_ = quarn_int32x4_to_private(v);
  return v_.values[lane & 3];
}

/* Each q form has twice the lanes of its 64-bit counterpart, so its mask is twice that form's mask
   plus one: 1 here where quarn_vget_lane_s64 uses 0. */
QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vgetq_lane_s64(quarn_int64x2_t v, int lane) {
  quarn_int64x2_private v_ = quarn_int64x2_to_private(v);
  return v_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vgetq_lane_u8(quarn_uint8x16_t v, int lane) {
  quarn_uint8x16_private v_ = quarn_uint8x16_to_private(v);
  return v_.values[lane & 15];
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vgetq_lane_u16(quarn_uint16x8_t v, int lane) {
  quarn_uint16x8_private v_ = quarn_uint16x8_to_private(v);
  return v_.values[lane & 7];
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vgetq_lane_u32(quarn_uint32x4_t v, int lane) {
  quarn_uint32x4_private v_ = quarn_uint32x4_to_private(v);
  return v_.values[lane & 3];
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vgetq_lane_u64(quarn_uint64x2_t v, int lane) {
  quarn_uint64x2_private v_ = quarn_uint64x2_to_private(v);
  return v_.values[lane & 1];
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vgetq_lane_f32(quarn_float32x4_t v, int lane) {
  quarn_float32x4_private v_ = quarn_float32x4_to_private(v);
  return v_.values[lane & 3];
}

/* Two 64-bit float lanes: lane & 1 maps even lanes to 0 and odd lanes to 1, e.g. 2 to 0 and 3 to
   1. */
QUARN_FUNCTION_ATTRIBUTES quarn_float64_t
quarn_vgetq_lane_f64(quarn_float64x2_t v, int lane) {
  quarn_float64x2_private v_ = quarn_float64x2_to_private(v);
  return v_.values[lane & 1];
}

#endif /* !defined(QUARN_ARM_NEON_GET_LANE_H) */
