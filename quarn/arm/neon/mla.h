/* Lane-wise multiply-accumulate of 128-bit vectors: a + b * c, the product
 * and the sum both wrapping to the lane width. */
#if !defined(QUARN_ARM_NEON_MLA_H)
#define QUARN_ARM_NEON_MLA_H

#include "add.h"
#include "mul.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmlaq_s16(quarn_int16x8_t a, quarn_int16x8_t b, quarn_int16x8_t c) {
  return quarn_vaddq_s16(a, quarn_vmulq_s16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlaq_s32(quarn_int32x4_t a, quarn_int32x4_t b, quarn_int32x4_t c) {
  return quarn_vaddq_s32(a, quarn_vmulq_s32(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmlaq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b, quarn_uint16x8_t c) {
  return quarn_vaddq_u16(a, quarn_vmulq_u16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlaq_u32(quarn_uint32x4_t a, quarn_uint32x4_t b, quarn_uint32x4_t c) {
  return quarn_vaddq_u32(a, quarn_vmulq_u32(b, c));
}

#endif /* !defined(QUARN_ARM_NEON_MLA_H) */
