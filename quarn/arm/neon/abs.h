/* Absolute value of signed lanes.  The negation wraps, so the lane minimum
 * (INT16_MIN and the like) stays itself; it is computed on unsigned views
 * as (a ^ m) - m with m all ones in negative lanes (minus the sign bit),
 * so nothing overflows. */
#if !defined(QUARN_ARM_NEON_ABS_H)
#define QUARN_ARM_NEON_ABS_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vabsq_s16(quarn_int16x8_t a) {
  quarn_uint16x8_private a_ = quarn_int16x8_to_unsigned_private(a), m_, r_;

  m_.values = -(a_.values >> 15);
  r_.values = (a_.values ^ m_.values) - m_.values;
  return quarn_int16x8_from_unsigned_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vabsq_s32(quarn_int32x4_t a) {
  quarn_uint32x4_private a_ = quarn_int32x4_to_unsigned_private(a), m_, r_;

  m_.values = -(a_.values >> 31);
  r_.values = (a_.values ^ m_.values) - m_.values;
  return quarn_int32x4_from_unsigned_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vabsq_s64(quarn_int64x2_t a) {
  quarn_uint64x2_private a_ = quarn_int64x2_to_unsigned_private(a), m_, r_;

  m_.values = -(a_.values >> 63);
  r_.values = (a_.values ^ m_.values) - m_.values;
  return quarn_int64x2_from_unsigned_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_ABS_H) */
