/* Widening multiply-subtract: a - b x c with b and c widened; the product
 * is exact, the difference wraps to the wide lane width. */
#if !defined(QUARN_ARM_NEON_MLSL_H)
#define QUARN_ARM_NEON_MLSL_H

#include "mull.h"
#include "sub.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmlsl_s8(quarn_int16x8_t a, quarn_int8x8_t b, quarn_int8x8_t c) {
  return quarn_vsubq_s16(a, quarn_vmull_s8(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlsl_s16(quarn_int32x4_t a, quarn_int16x4_t b, quarn_int16x4_t c) {
  return quarn_vsubq_s32(a, quarn_vmull_s16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmlsl_s32(quarn_int64x2_t a, quarn_int32x2_t b, quarn_int32x2_t c) {
  return quarn_vsubq_s64(a, quarn_vmull_s32(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmlsl_u8(quarn_uint16x8_t a, quarn_uint8x8_t b, quarn_uint8x8_t c) {
  return quarn_vsubq_u16(a, quarn_vmull_u8(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlsl_u16(quarn_uint32x4_t a, quarn_uint16x4_t b, quarn_uint16x4_t c) {
  return quarn_vsubq_u32(a, quarn_vmull_u16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmlsl_u32(quarn_uint64x2_t a, quarn_uint32x2_t b, quarn_uint32x2_t c) {
  return quarn_vsubq_u64(a, quarn_vmull_u32(b, c));
}

#endif /* !defined(QUARN_ARM_NEON_MLSL_H) */
