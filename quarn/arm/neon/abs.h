/* Absolute value of signed lanes.  The negation wraps, so the lane minimum
 * (INT16_MIN and the like) stays itself; it is computed on unsigned views
 * as (a ^ m) - m with m all ones in negative lanes, so nothing overflows. */
#if !defined(QUARN_ARM_NEON_ABS_H)
#define QUARN_ARM_NEON_ABS_H

#include "types.h"

/* 16- and 32-bit lanes: the magnitude taken in a wider type, where it
 * always fits, and its low bits kept (the minimum keeps its own bits); GCC
 * makes that one abs. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vabsq_s16(quarn_int16x8_t a) {
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int16_t, QUARN_STATIC_CAST(uint16_t, __builtin_abs(a_.values[i])));
  }
  return quarn_int16x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vabsq_s32(quarn_int32x4_t a) {
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int32_t, QUARN_STATIC_CAST(uint32_t, __builtin_llabs(a_.values[i])));
  }
  return quarn_int32x4_from_private(r_);
}

/* 64-bit lanes have no wider type: (a ^ m) - m on unsigned views. */
QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vabsq_s64(quarn_int64x2_t a) {
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a);
  quarn_uint64x2_private u_ = quarn_int64x2_to_unsigned_private(a), m_;

  m_.values = QUARN_REINTERPRET_CAST(__typeof__(m_.values), a_.values < 0);
  u_.values = (u_.values ^ m_.values) - m_.values;
  return quarn_int64x2_from_unsigned_private(u_);
}

#endif /* !defined(QUARN_ARM_NEON_ABS_H) */
