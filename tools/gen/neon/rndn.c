/* Rows of the roundings to nearest, ties to even: vrndn_f32, vrndn_f64,
 * vrndnq_f32, vrndnq_f64.  a and r hold the lanes; the fixed rows come
 * first, --rows counts the random rows after them.
 *
 *   tools/gen/gen.sh neon rndn [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/round-rows.h"

ROUND_TESTS_(vrndn, vrndnq)
#undef ROUND_TESTS_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "rndn", tests, GEN_ARRAY_LEN(tests));
}
