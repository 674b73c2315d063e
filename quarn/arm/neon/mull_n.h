/* Widening multiply by a scalar: every lane of a widened and multiplied
 * exactly by b widened the same way. */
#if !defined(QUARN_ARM_NEON_MULL_N_H)
#define QUARN_ARM_NEON_MULL_N_H

#include "dup_n.h"
#include "movl.h"
#include "mul_n.h"
#include "mull.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmull_n_s16(quarn_int16x4_t a, int16_t b) {
  return quarn_vmull_s16(a, quarn_vdup_n_s16(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmull_n_s32(quarn_int32x2_t a, int32_t b) {
  return quarn_vmull_s32(a, quarn_vdup_n_s32(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmull_n_u16(quarn_uint16x4_t a, uint16_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return quarn_vmull_u16(a, quarn_vdup_n_u16(b));
#else
  return quarn_vmulq_n_u32(quarn_vmovl_u16(a), b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmull_n_u32(quarn_uint32x2_t a, uint32_t b) {
  return quarn_vmull_u32(a, quarn_vdup_n_u32(b));
}

#endif /* !defined(QUARN_ARM_NEON_MULL_N_H) */
