/* vmovn_high: r's lanes stay as the low half of the result, and each lane
 * of `a`, truncated to its low half of bits (no saturation), fills the high
 * half. */
#if !defined(QUARN_ARM_NEON_MOVN_HIGH_H)
#define QUARN_ARM_NEON_MOVN_HIGH_H

#include "combine.h"
#include "movn.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vmovn_high_s16(quarn_int8x8_t r, quarn_int16x8_t a) {
  return quarn_vcombine_s8(r, quarn_vmovn_s16(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmovn_high_s32(quarn_int16x4_t r, quarn_int32x4_t a) {
  return quarn_vcombine_s16(r, quarn_vmovn_s32(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovn_high_s64(quarn_int32x2_t r, quarn_int64x2_t a) {
  return quarn_vcombine_s32(r, quarn_vmovn_s64(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vmovn_high_u16(quarn_uint8x8_t r, quarn_uint16x8_t a) {
  return quarn_vcombine_u8(r, quarn_vmovn_u16(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmovn_high_u32(quarn_uint16x4_t r, quarn_uint32x4_t a) {
  return quarn_vcombine_u16(r, quarn_vmovn_u32(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovn_high_u64(quarn_uint32x2_t r, quarn_uint64x2_t a) {
  return quarn_vcombine_u32(r, quarn_vmovn_u64(a));
}

#endif /* !defined(QUARN_ARM_NEON_MOVN_HIGH_H) */
