/* Widening multiply: both 64-bit inputs widened (sign or zero extension),
 * then multiplied in the wide lanes, which always hold the exact product
 * (-128 x -128 is 16384, INT32_MIN x INT32_MIN is 2 to the 62). */
#if !defined(QUARN_ARM_NEON_MULL_H)
#define QUARN_ARM_NEON_MULL_H

#include "movl.h"
#include "mul.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmull_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmulq_s16(quarn_vmovl_s8(a), quarn_vmovl_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmull_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vmulq_s32(quarn_vmovl_s16(a), quarn_vmovl_s16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmull_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  return quarn_x_vmulq_s64(quarn_vmovl_s32(a), quarn_vmovl_s32(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmull_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmulq_u16(quarn_vmovl_u8(a), quarn_vmovl_u8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmull_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  return quarn_vmulq_u32(quarn_vmovl_u16(a), quarn_vmovl_u16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmull_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  return quarn_x_vmulq_u64(quarn_vmovl_u32(a), quarn_vmovl_u32(b));
}

#endif /* !defined(QUARN_ARM_NEON_MULL_H) */
