/* Widening multiply of the upper halves: input lanes N .. 2N-1 widened and
 * multiplied exactly into result lanes 0 .. N-1; the lower halves take no
 * part. */
#if !defined(QUARN_ARM_NEON_MULL_HIGH_H)
#define QUARN_ARM_NEON_MULL_HIGH_H

#include "movl_high.h"
#include "mul.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmull_high_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
  return quarn_vmulq_s16(quarn_vmovl_high_s8(a), quarn_vmovl_high_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmull_high_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
  return quarn_vmulq_s32(quarn_vmovl_high_s16(a), quarn_vmovl_high_s16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmull_high_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
  return quarn_x_vmulq_s64(quarn_vmovl_high_s32(a), quarn_vmovl_high_s32(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmull_high_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
  return quarn_vmulq_u16(quarn_vmovl_high_u8(a), quarn_vmovl_high_u8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmull_high_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
  return quarn_vmulq_u32(quarn_vmovl_high_u16(a), quarn_vmovl_high_u16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmull_high_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
  return quarn_x_vmulq_u64(quarn_vmovl_high_u32(a), quarn_vmovl_high_u32(b));
}

#endif /* !defined(QUARN_ARM_NEON_MULL_HIGH_H) */
