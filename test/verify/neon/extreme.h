/* Shared by the checks of the largest and smallest lanes (maxv, minv): of
 * two equal lanes the library keeps the earlier one, where the instruction
 * prefers +0 (maximum) or -0 (minimum).  Inputs whose two results are zeros
 * of opposite sign are accepted with this reason and counted. */
#if !defined(QUARN_TEST_VERIFY_NEON_EXTREME_H)
#define QUARN_TEST_VERIFY_NEON_EXTREME_H

#include "test/verify/verify.h"

#define EXTREME_EQUAL_ZEROS "of equal lanes (+0 and -0) the earlier one is kept"

static const char *
earlier_zero_f32(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  (void) in;
  return ref->f32[0] == 0.0f && lib->f32[0] == 0.0f ? EXTREME_EQUAL_ZEROS : NULL;
}

static const char *
earlier_zero_f64(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  (void) in;
  return ref->f64[0] == 0.0 && lib->f64[0] == 0.0 ? EXTREME_EQUAL_ZEROS : NULL;
}

#endif /* !defined(QUARN_TEST_VERIFY_NEON_EXTREME_H) */
