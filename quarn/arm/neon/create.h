/* Builds a 64-bit vector from the bits of a uint64_t: lane i holds the bits
 * from i times the lane width upward (lane 0 the least significant ones).
 * The bits are copied, never converted, so float lanes keep NaN payloads. */
#if !defined(QUARN_ARM_NEON_CREATE_H)
#define QUARN_ARM_NEON_CREATE_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vcreate_s8(uint64_t a) {
  quarn_int8x8_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_int8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vcreate_s16(uint64_t a) {
  quarn_int16x4_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_int16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vcreate_s32(uint64_t a) {
  quarn_int32x2_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_int32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vcreate_s64(uint64_t a) {
  quarn_int64x1_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_int64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vcreate_u8(uint64_t a) {
  quarn_uint8x8_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_uint8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vcreate_u16(uint64_t a) {
  quarn_uint16x4_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_uint16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcreate_u32(uint64_t a) {
  quarn_uint32x2_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_uint32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcreate_u64(uint64_t a) {
  quarn_uint64x1_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vcreate_f32(uint64_t a) {
  quarn_float32x2_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vcreate_f64(uint64_t a) {
  quarn_float64x1_private r_;
  memcpy(&r_, &a, sizeof(r_));
  return quarn_float64x1_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_CREATE_H) */
