/* Widening multiply-accumulate by a scalar: a + b x c with b's lanes and c
 * widened; the sum wraps to the wide lane width. */
#if !defined(QUARN_ARM_NEON_MLAL_N_H)
#define QUARN_ARM_NEON_MLAL_N_H

#include "add.h"
#include "mull_n.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlal_n_s16(quarn_int32x4_t a, quarn_int16x4_t b, int16_t c) {
  return quarn_vaddq_s32(a, quarn_vmull_n_s16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmlal_n_s32(quarn_int64x2_t a, quarn_int32x2_t b, int32_t c) {
  return quarn_vaddq_s64(a, quarn_vmull_n_s32(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlal_n_u16(quarn_uint32x4_t a, quarn_uint16x4_t b, uint16_t c) {
  return quarn_vaddq_u32(a, quarn_vmull_n_u16(b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmlal_n_u32(quarn_uint64x2_t a, quarn_uint32x2_t b, uint32_t c) {
  return quarn_vaddq_u64(a, quarn_vmull_n_u32(b, c));
}

#endif /* !defined(QUARN_ARM_NEON_MLAL_N_H) */
