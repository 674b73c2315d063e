/* Long subtraction: both 64-bit vectors widened, then subtracted in the
 * wide lanes.  Signed differences are exact; unsigned ones wrap in the wide
 * lane (0 - 255 is 65281). */
#if !defined(QUARN_ARM_NEON_SUBL_H)
#define QUARN_ARM_NEON_SUBL_H

#include "sub.h"
#include "movl.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vsubl_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vsubq_s16(quarn_vmovl_s8(a), quarn_vmovl_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vsubl_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vsubq_s32(quarn_vmovl_s16(a), quarn_vmovl_s16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vsubl_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  return quarn_vsubq_s64(quarn_vmovl_s32(a), quarn_vmovl_s32(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vsubl_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vsubq_u16(quarn_vmovl_u8(a), quarn_vmovl_u8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vsubl_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  return quarn_vsubq_u32(quarn_vmovl_u16(a), quarn_vmovl_u16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vsubl_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  return quarn_vsubq_u64(quarn_vmovl_u32(a), quarn_vmovl_u32(b));
}

#endif /* !defined(QUARN_ARM_NEON_SUBL_H) */
