/* Round every float lane toward minus infinity to an integral value
 * (floorf/floor per lane).  NaN, infinities and -0.0 stay. */
#if !defined(QUARN_ARM_NEON_RNDM_H)
#define QUARN_ARM_NEON_RNDM_H

#include <stddef.h>

#include <math.h>

#include "rnd.h"

/* With QUARN_ROUND_INSNS, a plain floorf loop runs over the exact lane count of the private view;
   otherwise quarn_neon_round_f32x2_lanewise_ with 1 does the rounding on the lane-wise view. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrndm_f32(quarn_float32x2_t a) {
#if defined(QUARN_ROUND_INSNS)
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = floorf(a_.values[i]);
  return quarn_float32x2_from_private(r_);
#else
  /* Both conversions are needed: the round helper takes and returns the lane-wise view, which may
     be wider than the public 64-bit type. */
  return quarn_float32x2_from_lanewise_(quarn_neon_round_f32x2_lanewise_(quarn_float32x2_to_lanewise_(a), 1));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vrndm_f64(quarn_float64x1_t a) {
#if defined(QUARN_ROUND_INSNS)
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 1; i++)
    r_.values[i] = floor(a_.values[i]);
  return quarn_float64x1_from_private(r_);
#else
  return quarn_float64x1_from_lanewise_(quarn_neon_round_f64x1_lanewise_(quarn_float64x1_to_lanewise_(a), 1));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrndmq_f32(quarn_float32x4_t a) {
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  QUARN_VECTORIZE
  for (size_t i = 0; i < 4; i++)
    r_.values[i] = floorf(a_.values[i]);
#else
  /* The 128-bit forms keep the private view on both paths, since for them it is the lane-wise view
     as well. */
  r_ = quarn_neon_round_f32x4_(a_, 1);
#endif
  return quarn_float32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vrndmq_f64(quarn_float64x2_t a) {
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  /* floor(-0.5) is -1.0, floor(2.9) is 2.0, and floor(-0.0) stays -0.0. */
  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = floor(a_.values[i]);
#else
  r_ = quarn_neon_round_f64x2_(a_, 1);
#endif
  return quarn_float64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_RNDM_H) */
