/* Lane-wise multiply of 128-bit vectors.  Integer products keep the low bits
 * of the exact product (wrap, no saturation), computed on unsigned views so
 * no signed overflow happens.  The 64-bit-lane forms serve the widening
 * multiplies; the compiler builds them from 32-bit partial products where
 * the host has no 64-bit multiply. */
#if !defined(QUARN_ARM_NEON_MUL_H)
#define QUARN_ARM_NEON_MUL_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmulq_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_mullo_epi16(a, b);
#else
  quarn_uint16x8_private a_ = quarn_int16x8_to_unsigned_private(a), b_ = quarn_int16x8_to_unsigned_private(b), r_;

  r_.values = a_.values * b_.values;
  return quarn_int16x8_from_unsigned_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmulq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
  quarn_uint32x4_private a_ = quarn_int32x4_to_unsigned_private(a), b_ = quarn_int32x4_to_unsigned_private(b), r_;

  r_.values = a_.values * b_.values;
  return quarn_int32x4_from_unsigned_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_x_vmulq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  quarn_uint64x2_private a_ = quarn_int64x2_to_unsigned_private(a), b_ = quarn_int64x2_to_unsigned_private(b), r_;

  r_.values = a_.values * b_.values;
  return quarn_int64x2_from_unsigned_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmulq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a), b_ = quarn_uint16x8_to_private(b), r_;

  r_.values = a_.values * b_.values;
  return quarn_uint16x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmulq_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), b_ = quarn_uint32x4_to_private(b), r_;

  r_.values = a_.values * b_.values;
  return quarn_uint32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_x_vmulq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a), b_ = quarn_uint64x2_to_private(b), r_;

  r_.values = a_.values * b_.values;
  return quarn_uint64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_MUL_H) */
