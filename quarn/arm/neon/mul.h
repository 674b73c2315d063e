/* Lane-wise multiply of 128-bit vectors.  Integer products keep the low bits
 * of the exact product (wrap, no saturation), computed on unsigned views so
 * no signed overflow happens.  The 64-bit-lane forms serve the widening
 * multiplies; the compiler builds them from 32-bit partial products where
 * the host has no 64-bit multiply. */
#if !defined(QUARN_ARM_NEON_MUL_H)
#define QUARN_ARM_NEON_MUL_H

#include "types.h"

/* Signed lanes multiply on the unsigned view U of T. */
#define QUARN_VMULQ_S_LANES_(T, U)                                          \
  quarn_##U##_private a_ = quarn_##T##_to_unsigned_private(a),              \
                      b_ = quarn_##T##_to_unsigned_private(b), r_;          \
  r_.values = a_.values * b_.values;                                        \
  return quarn_##T##_from_unsigned_private(r_)
#define QUARN_VMULQ_U_LANES_(T)                                             \
  quarn_##T##_private a_ = quarn_##T##_to_private(a),                       \
                      b_ = quarn_##T##_to_private(b), r_;                   \
  r_.values = a_.values * b_.values;                                        \
  return quarn_##T##_from_private(r_)

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmulq_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_mullo_epi16(a, b);
#else
  QUARN_VMULQ_S_LANES_(int16x8, uint16x8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmulq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
  QUARN_VMULQ_S_LANES_(int32x4, uint32x4);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_x_vmulq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  QUARN_VMULQ_S_LANES_(int64x2, uint64x2);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmulq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
  QUARN_VMULQ_U_LANES_(uint16x8);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmulq_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
  QUARN_VMULQ_U_LANES_(uint32x4);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_x_vmulq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  QUARN_VMULQ_U_LANES_(uint64x2);
}

#undef QUARN_VMULQ_S_LANES_
#undef QUARN_VMULQ_U_LANES_

#endif /* !defined(QUARN_ARM_NEON_MUL_H) */
