/* Widening multiply-accumulate, a + b * c: b and c are widened first, so no
 * product can overflow; only the add into a wraps, at the wide width. */
#if !defined(QUARN_ARM_NEON_MLAL_H)
#define QUARN_ARM_NEON_MLAL_H

#include "add.h"
#include "mla.h"
#include "movl.h"
#include "mul.h"
#include "mull.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmlal_s8(quarn_int16x8_t a, quarn_int8x8_t b, quarn_int8x8_t c) {
  /* Widening before the multiply keeps each product exact. The largest, -128 x -128 = 16384, fits
     int16, so only the sum with a can wrap. */
  return quarn_vmlaq_s16(a, quarn_vmovl_s8(b), quarn_vmovl_s8(c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlal_s16(quarn_int32x4_t a, quarn_int16x4_t b, quarn_int16x4_t c) {
#if defined(QUARN_NATIVE_SSE2)
  /* vmull_s16 widens and multiplies in one call. The products, at most 2^30 in size, fit int32, so
     both paths agree. */
  return quarn_vaddq_s32(a, quarn_vmull_s16(b, c));
#else
  return quarn_vmlaq_s32(a, quarn_vmovl_s16(b), quarn_vmovl_s16(c));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmlal_s32(quarn_int64x2_t a, quarn_int32x2_t b, quarn_int32x2_t c) {
  /* The lanes go through vmull_s32: products up to 2^62 fit int64, and the add wraps at 64 bits. */
  return quarn_vaddq_s64(a, quarn_vmull_s32(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmlal_u8(quarn_uint16x8_t a, quarn_uint8x8_t b, quarn_uint8x8_t c) {
  return quarn_vmlaq_u16(a, quarn_vmovl_u8(b), quarn_vmovl_u8(c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlal_u16(quarn_uint32x4_t a, quarn_uint16x4_t b, quarn_uint16x4_t c) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return quarn_vaddq_u32(a, quarn_vmull_u16(b, c));
#else
  /* 65535 x 65535 = 4294836225 fits uint32, so the product is exact on every path. */
  return quarn_vmlaq_u32(a, quarn_vmovl_u16(b), quarn_vmovl_u16(c));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmlal_u32(quarn_uint64x2_t a, quarn_uint32x2_t b, quarn_uint32x2_t c) {
  return quarn_vaddq_u64(a, quarn_vmull_u32(b, c));
}

#endif /* !defined(QUARN_ARM_NEON_MLAL_H) */
