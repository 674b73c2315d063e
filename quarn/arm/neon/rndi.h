/* Round every float lane to an integral value in the current rounding mode
 * (to nearest even unless the program changed it), like nearbyintf/nearbyint
 * per lane; the exception flags are no lane result and may differ.  NaN,
 * infinities and -0.0 stay. */
#if !defined(QUARN_ARM_NEON_RNDI_H)
#define QUARN_ARM_NEON_RNDI_H

#include <stddef.h>

#include <math.h>

#include "rnd.h"

/* Under QUARN_MATH_EVAL_EXACT, each form hands the lanes to QUARN_ROUND_LANES along with the
   matching quarn_neon_round_ call as its last argument; the f32 forms pass f where the f64 forms
   pass nothing. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrndi_f32(quarn_float32x2_t a) {
  quarn_float32x2_lanewise a_ = quarn_float32x2_to_lanewise_(a), r_;

#if defined(QUARN_MATH_EVAL_EXACT)
  QUARN_ROUND_LANES(r_.values, a_.values, nearbyint, f, quarn_neon_round_f32x2_lanewise_(a_, 4).values);
#else
  /* The loop bound counts the lanes of the lane-wise view, not those of the public type: where
     that view of a 64-bit type is 128 bits wide, the float32x2 loop runs over 4 lanes, and the
     upper zeros round to zero and are dropped by the conversion back. */
  QUARN_VECTORIZE
  for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++)
    r_.values[i] = nearbyintf(a_.values[i]);
#endif
  return quarn_float32x2_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vrndi_f64(quarn_float64x1_t a) {
  quarn_float64x1_lanewise a_ = quarn_float64x1_to_lanewise_(a), r_;

#if defined(QUARN_MATH_EVAL_EXACT)
  QUARN_ROUND_LANES(r_.values, a_.values, nearbyint, , quarn_neon_round_f64x1_lanewise_(a_, 4).values);
#else
  QUARN_VECTORIZE
  for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++)
    r_.values[i] = nearbyint(a_.values[i]);
#endif
  return quarn_float64x1_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrndiq_f32(quarn_float32x4_t a) {
  quarn_float32x4_lanewise a_ = quarn_float32x4_to_lanewise_(a), r_;

#if defined(QUARN_MATH_EVAL_EXACT)
  /* The 128-bit lane-wise view is the private view itself, so quarn_neon_round_f32x4_ takes a_
     unchanged. */
  QUARN_ROUND_LANES(r_.values, a_.values, nearbyint, f, quarn_neon_round_f32x4_(a_, 4).values);
#else
  QUARN_VECTORIZE
  for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++)
    r_.values[i] = nearbyintf(a_.values[i]);
#endif
  return quarn_float32x4_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vrndiq_f64(quarn_float64x2_t a) {
  quarn_float64x2_lanewise a_ = quarn_float64x2_to_lanewise_(a), r_;

#if defined(QUARN_MATH_EVAL_EXACT)
  QUARN_ROUND_LANES(r_.values, a_.values, nearbyint, , quarn_neon_round_f64x2_(a_, 4).values);
#else
  /* With round to nearest even, 2.5 gives 2.0, 3.5 gives 4.0 and -0.4 gives -0.0. */
  QUARN_VECTORIZE
  for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++)
    r_.values[i] = nearbyint(a_.values[i]);
#endif
  return quarn_float64x2_from_lanewise_(r_);
}

#endif /* !defined(QUARN_ARM_NEON_RNDI_H) */
