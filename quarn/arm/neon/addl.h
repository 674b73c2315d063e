/* Long addition: both 64-bit vectors widened, then added in the wide lanes,
 * which always hold the exact sum (-128 + -128 is -256). */
#if !defined(QUARN_ARM_NEON_ADDL_H)
#define QUARN_ARM_NEON_ADDL_H

#include "add.h"
#include "movl.h"

/* vmovl_s8 sign-extends each lane, so the wrapping vaddq_s16 never actually wraps: even 127 + 127
   = 254 stays inside int16. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vaddl_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vaddq_s16(quarn_vmovl_s8(a), quarn_vmovl_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vaddl_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vaddq_s32(quarn_vmovl_s16(a), quarn_vmovl_s16(b));
}

/* Widened int32 lanes add in 64-bit lanes, where the largest possible magnitude, 2 * 2^31, is far
   below the wrap point. */
QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vaddl_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  return quarn_vaddq_s64(quarn_vmovl_s32(a), quarn_vmovl_s32(b));
}

/* Unsigned lanes are zero-extended instead, so 255 + 255 = 510 fits a uint16 lane. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vaddl_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vaddq_u16(quarn_vmovl_u8(a), quarn_vmovl_u8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vaddl_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  return quarn_vaddq_u32(quarn_vmovl_u16(a), quarn_vmovl_u16(b));
}

/* The uint32 sums reach at most 2^33 - 2, well within a uint64 lane. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vaddl_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  return quarn_vaddq_u64(quarn_vmovl_u32(a), quarn_vmovl_u32(b));
}

#endif /* !defined(QUARN_ARM_NEON_ADDL_H) */
