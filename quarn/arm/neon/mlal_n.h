/* Widening multiply-accumulate by a scalar: a + b x c with b's lanes and c
 * widened; the sum wraps to the wide lane width. */
#if !defined(QUARN_ARM_NEON_MLAL_N_H)
#define QUARN_ARM_NEON_MLAL_N_H

#include "add.h"
#include "dup_n.h"
#include "mla.h"
#include "movl.h"
#include "mul.h"
#include "mul_n.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlal_n_s16(quarn_int32x4_t a, quarn_int16x4_t b, int16_t c) {
  return quarn_vmlaq_s32(a, quarn_vmovl_s16(b), quarn_vdupq_n_s32(c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmlal_n_s32(quarn_int64x2_t a, quarn_int32x2_t b, int32_t c) {
  return quarn_vaddq_s64(a, quarn_x_vmulq_s64(quarn_vmovl_s32(b), quarn_vdupq_n_s64(c)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlal_n_u16(quarn_uint32x4_t a, quarn_uint16x4_t b, uint16_t c) {
  return quarn_vaddq_u32(a, quarn_vmulq_n_u32(quarn_vmovl_u16(b), c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmlal_n_u32(quarn_uint64x2_t a, quarn_uint32x2_t b, uint32_t c) {
  return quarn_vaddq_u64(a, quarn_x_vmulq_u64(quarn_vmovl_u32(b), quarn_vdupq_n_u64(c)));
}

#endif /* !defined(QUARN_ARM_NEON_MLAL_N_H) */
