/* Rows of the roundings toward plus infinity: vrndp_f32, vrndp_f64,
 * vrndpq_f32, vrndpq_f64.  a and r hold the lanes; the fixed rows come
 * first, --rows counts the random rows after them.
 *
 *   tools/gen/gen.sh neon rndp [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/round-rows.h"

ROUND_TESTS_(vrndp, vrndpq)
#undef ROUND_TESTS_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "rndp", tests, GEN_ARRAY_LEN(tests));
}
