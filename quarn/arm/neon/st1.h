/* Whole-vector stores: ptr[i] = lane i, exactly 8 or 16 bytes written, no
 * alignment needed beyond the lane type's.  Bytes are copied, never
 * converted, so NaN payloads and negative zeros pass unchanged. */
#if !defined(QUARN_ARM_NEON_ST1_H)
#define QUARN_ARM_NEON_ST1_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_s8(int8_t *ptr, quarn_int8x8_t val) {
  quarn_int8x8_private val_ = quarn_int8x8_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_s16(int16_t *ptr, quarn_int16x4_t val) {
  quarn_int16x4_private val_ = quarn_int16x4_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_s32(int32_t *ptr, quarn_int32x2_t val) {
  quarn_int32x2_private val_ = quarn_int32x2_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_s64(int64_t *ptr, quarn_int64x1_t val) {
  quarn_int64x1_private val_ = quarn_int64x1_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_u8(uint8_t *ptr, quarn_uint8x8_t val) {
  quarn_uint8x8_private val_ = quarn_uint8x8_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_u16(uint16_t *ptr, quarn_uint16x4_t val) {
  quarn_uint16x4_private val_ = quarn_uint16x4_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_u32(uint32_t *ptr, quarn_uint32x2_t val) {
  quarn_uint32x2_private val_ = quarn_uint32x2_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_u64(uint64_t *ptr, quarn_uint64x1_t val) {
  quarn_uint64x1_private val_ = quarn_uint64x1_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_f32(quarn_float32_t *ptr, quarn_float32x2_t val) {
  quarn_float32x2_private val_ = quarn_float32x2_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1_f64(quarn_float64_t *ptr, quarn_float64x1_t val) {
  quarn_float64x1_private val_ = quarn_float64x1_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_s8(int8_t *ptr, quarn_int8x16_t val) {
  quarn_int8x16_private val_ = quarn_int8x16_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_s16(int16_t *ptr, quarn_int16x8_t val) {
  quarn_int16x8_private val_ = quarn_int16x8_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_s32(int32_t *ptr, quarn_int32x4_t val) {
  quarn_int32x4_private val_ = quarn_int32x4_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_s64(int64_t *ptr, quarn_int64x2_t val) {
  quarn_int64x2_private val_ = quarn_int64x2_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_u8(uint8_t *ptr, quarn_uint8x16_t val) {
  quarn_uint8x16_private val_ = quarn_uint8x16_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_u16(uint16_t *ptr, quarn_uint16x8_t val) {
  quarn_uint16x8_private val_ = quarn_uint16x8_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_u32(uint32_t *ptr, quarn_uint32x4_t val) {
  quarn_uint32x4_private val_ = quarn_uint32x4_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_u64(uint64_t *ptr, quarn_uint64x2_t val) {
  quarn_uint64x2_private val_ = quarn_uint64x2_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_f32(quarn_float32_t *ptr, quarn_float32x4_t val) {
  quarn_float32x4_private val_ = quarn_float32x4_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_vst1q_f64(quarn_float64_t *ptr, quarn_float64x2_t val) {
  quarn_float64x2_private val_ = quarn_float64x2_to_private(val);
  memcpy(ptr, &val_, sizeof(val_));
}

#endif /* !defined(QUARN_ARM_NEON_ST1_H) */
