/* Pairwise add of two 64-bit vectors: the sums of adjacent lanes of `a`
 * (a0+a1, a2+a3 ...), then those of `b`, each wrapping in the lane type
 * (added on unsigned views, so nothing overflows). */
#if !defined(QUARN_ARM_NEON_PADD_H)
#define QUARN_ARM_NEON_PADD_H

#include "types.h"

/* The even lanes of a then b plus the odd ones, on unsigned views. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vpadd_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  quarn_uint16x4_private ua = quarn_int16x4_to_unsigned_private(a), ub = quarn_int16x4_to_unsigned_private(b);

  ua.values = __builtin_shufflevector(ua.values, ub.values, 0, 2, 4, 6) +
              __builtin_shufflevector(ua.values, ub.values, 1, 3, 5, 7);
  return quarn_int16x4_from_unsigned_private(ua);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vpadd_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  quarn_uint32x2_private ua = quarn_int32x2_to_unsigned_private(a), ub = quarn_int32x2_to_unsigned_private(b);

  ua.values = __builtin_shufflevector(ua.values, ub.values, 0, 2) +
              __builtin_shufflevector(ua.values, ub.values, 1, 3);
  return quarn_int32x2_from_unsigned_private(ua);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vpadd_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  quarn_uint16x4_private a_ = quarn_uint16x4_to_private(a), b_ = quarn_uint16x4_to_private(b), r_;

  r_.values = __builtin_shufflevector(a_.values, b_.values, 0, 2, 4, 6) +
              __builtin_shufflevector(a_.values, b_.values, 1, 3, 5, 7);
  return quarn_uint16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vpadd_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  quarn_uint32x2_private a_ = quarn_uint32x2_to_private(a), b_ = quarn_uint32x2_to_private(b), r_;

  r_.values = __builtin_shufflevector(a_.values, b_.values, 0, 2) +
              __builtin_shufflevector(a_.values, b_.values, 1, 3);
  return quarn_uint32x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_PADD_H) */
