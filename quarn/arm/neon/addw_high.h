/* Wide addition of an upper half: lane i of the wide vector `a` plus lane
 * N + i of the 128-bit vector `b` widened; the lower half of `b` is never
 * read.  The sum wraps modulo 2 to the wide lane width. */
#if !defined(QUARN_ARM_NEON_ADDW_HIGH_H)
#define QUARN_ARM_NEON_ADDW_HIGH_H

#include "add.h"
#include "movl_high.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vaddw_high_s8(quarn_int16x8_t a, quarn_int8x16_t b) {
  return quarn_vaddq_s16(a, quarn_vmovl_high_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vaddw_high_s16(quarn_int32x4_t a, quarn_int16x8_t b) {
  return quarn_vaddq_s32(a, quarn_vmovl_high_s16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vaddw_high_s32(quarn_int64x2_t a, quarn_int32x4_t b) {
  return quarn_vaddq_s64(a, quarn_vmovl_high_s32(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vaddw_high_u8(quarn_uint16x8_t a, quarn_uint8x16_t b) {
  return quarn_vaddq_u16(a, quarn_vmovl_high_u8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vaddw_high_u16(quarn_uint32x4_t a, quarn_uint16x8_t b) {
  return quarn_vaddq_u32(a, quarn_vmovl_high_u16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vaddw_high_u32(quarn_uint64x2_t a, quarn_uint32x4_t b) {
  return quarn_vaddq_u64(a, quarn_vmovl_high_u32(b));
}

#endif /* !defined(QUARN_ARM_NEON_ADDW_HIGH_H) */
