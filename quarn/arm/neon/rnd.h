/* Round every float lane toward zero to an integral value (truncf/trunc per
 * lane).  NaN stays NaN, infinities and -0.0 stay, a lane in (-1, 0) gives
 * -0.0. */
#if !defined(QUARN_ARM_NEON_RND_H)
#define QUARN_ARM_NEON_RND_H

#include <stddef.h>

#include <math.h>

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrnd_f32(quarn_float32x2_t a) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = truncf(a_.values[i]);
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vrnd_f64(quarn_float64x1_t a) {
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 1; i++)
    r_.values[i] = trunc(a_.values[i]);
  return quarn_float64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrndq_f32(quarn_float32x4_t a) {
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 4; i++)
    r_.values[i] = truncf(a_.values[i]);
  return quarn_float32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vrndq_f64(quarn_float64x2_t a) {
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = trunc(a_.values[i]);
  return quarn_float64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_RND_H) */
