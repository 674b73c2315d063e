/* Round every float lane toward plus infinity to an integral value
 * (ceilf/ceil per lane).  NaN, infinities and -0.0 stay; a lane in (-1, 0)
 * gives -0.0. */
#if !defined(QUARN_ARM_NEON_RNDP_H)
#define QUARN_ARM_NEON_RNDP_H

#include <stddef.h>

#include <math.h>

#include "rnd.h"

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrndp_f32(quarn_float32x2_t a) {
#if defined(QUARN_ROUND_INSNS)
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = ceilf(a_.values[i]);
  return quarn_float32x2_from_private(r_);
#else
  return quarn_float32x2_from_lanewise_(quarn_neon_round_f32x2_lanewise_(quarn_float32x2_to_lanewise_(a), 2));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vrndp_f64(quarn_float64x1_t a) {
#if defined(QUARN_ROUND_INSNS)
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < 1; i++)
    r_.values[i] = ceil(a_.values[i]);
  return quarn_float64x1_from_private(r_);
#else
  return quarn_float64x1_from_lanewise_(quarn_neon_round_f64x1_lanewise_(quarn_float64x1_to_lanewise_(a), 2));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrndpq_f32(quarn_float32x4_t a) {
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  QUARN_VECTORIZE
  for (size_t i = 0; i < 4; i++)
    r_.values[i] = ceilf(a_.values[i]);
#else
  r_ = quarn_neon_round_f32x4_(a_, 2);
#endif
  return quarn_float32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vrndpq_f64(quarn_float64x2_t a) {
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = ceil(a_.values[i]);
#else
  r_ = quarn_neon_round_f64x2_(a_, 2);
#endif
  return quarn_float64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_RNDP_H) */
