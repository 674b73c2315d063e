/* vmlal_high: the widening multiply-accumulate of mlal.h, fed from the high
 * halves of b and c. */
#if !defined(QUARN_ARM_NEON_MLAL_HIGH_H)
#define QUARN_ARM_NEON_MLAL_HIGH_H

#include "add.h"
#include "mull_high.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmlal_high_s8(quarn_int16x8_t a, quarn_int8x16_t b, quarn_int8x16_t c) {
  /* Products of widened 8-bit lanes fit int16 (at most 16384), so only the sum with a wraps at 16
     bits: a lane of 32767 plus a product of 1 gives -32768. */
  return quarn_vaddq_s16(a, quarn_vmull_high_s8(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlal_high_s16(quarn_int32x4_t a, quarn_int16x8_t b, quarn_int16x8_t c) {
  return quarn_vaddq_s32(a, quarn_vmull_high_s16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmlal_high_s32(quarn_int64x2_t a, quarn_int32x4_t b, quarn_int32x4_t c) {
  return quarn_vaddq_s64(a, quarn_vmull_high_s32(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmlal_high_u8(quarn_uint16x8_t a, quarn_uint8x16_t b, quarn_uint8x16_t c) {
  return quarn_vaddq_u16(a, quarn_vmull_high_u8(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlal_high_u16(quarn_uint32x4_t a, quarn_uint16x8_t b, quarn_uint16x8_t c) {
  return quarn_vaddq_u32(a, quarn_vmull_high_u16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmlal_high_u32(quarn_uint64x2_t a, quarn_uint32x4_t b, quarn_uint32x4_t c) {
  /* Products of 32-bit lanes reach at most (2^32 - 1)^2, which is below 2^64, so they are exact.
     Only the add into a wraps, with 2^64 - 1 plus 1 giving 0. */
  return quarn_vaddq_u64(a, quarn_vmull_high_u32(b, c));
}

#endif /* !defined(QUARN_ARM_NEON_MLAL_HIGH_H) */
