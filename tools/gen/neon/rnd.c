/* Rows of the roundings toward zero: vrnd_f32, vrnd_f64,
 * vrndq_f32, vrndq_f64.  a and r hold the lanes; the fixed rows come
 * first, --rows counts the random rows after them.
 *
 *   tools/gen/gen.sh neon rnd [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/round-rows.h"

ROUND_TESTS_(vrnd, vrndq)
#undef ROUND_TESTS_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "rnd", tests, GEN_ARRAY_LEN(tests));
}
