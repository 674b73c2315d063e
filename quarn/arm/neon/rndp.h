/* Round every float lane toward plus infinity to an integral value
 * (ceilf/ceil per lane).  NaN, infinities and -0.0 stay; a lane in (-1, 0)
 * gives -0.0. */
#if !defined(QUARN_ARM_NEON_RNDP_H)
#define QUARN_ARM_NEON_RNDP_H

#include <stddef.h>

#include <math.h>

#include "rnd.h"

/* Each form here goes through QUARN_ROUND_LANES with ceil as the libm base name and
   quarn_neon_round_ with 2 as its last argument, with no separate path chosen by build options;
   only the view types and the f suffix differ between the forms. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrndp_f32(quarn_float32x2_t a) {
  quarn_float32x2_lanewise a_ = quarn_float32x2_to_lanewise_(a), r_;

  /* For example, ceil(-0.5) is -0.0, ceil(1.2) is 2.0 and ceil(-1.2) is -1.0. */
  QUARN_ROUND_LANES(r_.values, a_.values, ceil, f, quarn_neon_round_f32x2_lanewise_(a_, 2).values);
  return quarn_float32x2_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vrndp_f64(quarn_float64x1_t a) {
  quarn_float64x1_lanewise a_ = quarn_float64x1_to_lanewise_(a), r_;

  QUARN_ROUND_LANES(r_.values, a_.values, ceil, , quarn_neon_round_f64x1_lanewise_(a_, 2).values);
  return quarn_float64x1_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrndpq_f32(quarn_float32x4_t a) {
  quarn_float32x4_lanewise a_ = quarn_float32x4_to_lanewise_(a), r_;

  QUARN_ROUND_LANES(r_.values, a_.values, ceil, f, quarn_neon_round_f32x4_(a_, 2).values);
  return quarn_float32x4_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vrndpq_f64(quarn_float64x2_t a) {
  quarn_float64x2_lanewise a_ = quarn_float64x2_to_lanewise_(a), r_;

  /* As in the other 128-bit forms, the lane-wise view is the private one, so a_ goes to
     quarn_neon_round_f64x2_ unchanged. */
  QUARN_ROUND_LANES(r_.values, a_.values, ceil, , quarn_neon_round_f64x2_(a_, 2).values);
  return quarn_float64x2_from_lanewise_(r_);
}

#endif /* !defined(QUARN_ARM_NEON_RNDP_H) */
