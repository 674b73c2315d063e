/* vmovl_high: the high half of a 128-bit vector widened to twice the lane
 * width, sign-extended for signed lanes and zero-extended for unsigned
 * ones.  The low half is never read. */
#if !defined(QUARN_ARM_NEON_MOVL_HIGH_H)
#define QUARN_ARM_NEON_MOVL_HIGH_H

#include "get_high.h"
#include "movl.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmovl_high_s8(quarn_int8x16_t a) {
  return quarn_vmovl_s8(quarn_vget_high_s8(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovl_high_s16(quarn_int16x8_t a) {
  return quarn_vmovl_s16(quarn_vget_high_s16(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmovl_high_s32(quarn_int32x4_t a) {
  return quarn_vmovl_s32(quarn_vget_high_s32(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmovl_high_u8(quarn_uint8x16_t a) {
  return quarn_vmovl_u8(quarn_vget_high_u8(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovl_high_u16(quarn_uint16x8_t a) {
  return quarn_vmovl_u16(quarn_vget_high_u16(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmovl_high_u32(quarn_uint32x4_t a) {
  return quarn_vmovl_u32(quarn_vget_high_u32(a));
}

#endif /* !defined(QUARN_ARM_NEON_MOVL_HIGH_H) */
