/* Scalar math helpers of the library (quarn_math_*).  The NEON rounding
 * family adds its round-half-to-even helpers here. */
#if !defined(QUARN_MATH_H)
#define QUARN_MATH_H

#include <float.h>
#include <math.h>

#include "quarn-common.h"

/* Float arithmetic rounds to its own type (no x87 excess precision), so an
 * add and subtract of 2^23 (2^52) rounds to an integer in the current
 * mode. */
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
#  define QUARN_MATH_EVAL_EXACT 1
#endif

/* Round to nearest, ties to even, whatever the current rounding mode:
 * roundf breaks ties away from zero, so a tie that landed on an odd value
 * moves to the other neighbour.  NaN fails the tie test and stays NaN;
 * infinities give a NaN difference and stay; values of 2 to the 23 or more
 * are integral already, so the parity conversion only sees values inside
 * int32_t.  The sign is copied back because -0.5 must round to -0.0, where
 * the other neighbour is +0.0. */
QUARN_FUNCTION_ATTRIBUTES float
quarn_math_roundevenf(float v) {
  float rounded = roundf(v);
  float diff = rounded - v;

  if (fabsf(diff) == 0.5f && (QUARN_STATIC_CAST(int32_t, rounded) & 1))
    rounded = v - diff;
  return copysignf(rounded, v);
}

/* The same in double precision: integral from 2 to the 52, int64_t parity. */
QUARN_FUNCTION_ATTRIBUTES double
quarn_math_roundeven(double v) {
  double rounded = round(v);
  double diff = rounded - v;

  if (fabs(diff) == 0.5 && (QUARN_STATIC_CAST(int64_t, rounded) & 1))
    rounded = v - diff;
  return copysign(rounded, v);
}

#endif /* !defined(QUARN_MATH_H) */
