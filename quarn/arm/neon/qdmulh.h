/* Saturating doubling multiply, high half: the upper half of the
 * saturated 2 * a * b, i.e. floor(2ab / 2^width) (10007 * -28965 gives
 * -8846); the lane minimum times itself gives the lane maximum.  The q
 * forms run the 64-bit form on each half. */
#if !defined(QUARN_ARM_NEON_QDMULH_H)
#define QUARN_ARM_NEON_QDMULH_H

#include "qdmull.h"
#include "combine.h"
#include "get_low.h"
#include "get_high.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vqdmulh_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  quarn_int32x4_private r = quarn_int32x4_to_private(quarn_vqdmull_s16(a, b));
  quarn_int16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int16_t, r.values[i] >> 16);
  }
  return quarn_int16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vqdmulh_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  quarn_int64x2_private r = quarn_int64x2_to_private(quarn_vqdmull_s32(a, b));
  quarn_int32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int32_t, r.values[i] >> 32);
  }
  return quarn_int32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vqdmulhq_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
  return quarn_vcombine_s16(quarn_vqdmulh_s16(quarn_vget_low_s16(a), quarn_vget_low_s16(b)),
                            quarn_vqdmulh_s16(quarn_vget_high_s16(a), quarn_vget_high_s16(b)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vqdmulhq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
  return quarn_vcombine_s32(quarn_vqdmulh_s32(quarn_vget_low_s32(a), quarn_vget_low_s32(b)),
                            quarn_vqdmulh_s32(quarn_vget_high_s32(a), quarn_vget_high_s32(b)));
}

#endif /* !defined(QUARN_ARM_NEON_QDMULH_H) */
