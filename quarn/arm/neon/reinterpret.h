/* Reinterpretations: the same bits under another vector type; no lane is
 * converted. */
#if !defined(QUARN_ARM_NEON_REINTERPRET_H)
#define QUARN_ARM_NEON_REINTERPRET_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vreinterpret_u64_s8(quarn_int8x8_t a) {
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a);
  quarn_uint64x1_private r_;
  memcpy(&r_, &a_, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vreinterpret_u64_s16(quarn_int16x4_t a) {
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a);
  quarn_uint64x1_private r_;
  memcpy(&r_, &a_, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vreinterpret_u64_s32(quarn_int32x2_t a) {
  quarn_int32x2_private a_ = quarn_int32x2_to_private(a);
  quarn_uint64x1_private r_;
  memcpy(&r_, &a_, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vreinterpret_u64_u8(quarn_uint8x8_t a) {
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a);
  quarn_uint64x1_private r_;
  memcpy(&r_, &a_, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vreinterpret_u64_u16(quarn_uint16x4_t a) {
  quarn_uint16x4_private a_ = quarn_uint16x4_to_private(a);
  quarn_uint64x1_private r_;
  memcpy(&r_, &a_, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vreinterpret_u64_u32(quarn_uint32x2_t a) {
  quarn_uint32x2_private a_ = quarn_uint32x2_to_private(a);
  quarn_uint64x1_private r_;
  memcpy(&r_, &a_, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vreinterpret_u64_f32(quarn_float32x2_t a) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a);
  quarn_uint64x1_private r_;
  memcpy(&r_, &a_, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_REINTERPRET_H) */
