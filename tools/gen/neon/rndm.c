/* Rows of the roundings toward minus infinity: vrndm_f32, vrndm_f64,
 * vrndmq_f32, vrndmq_f64.  a and r hold the lanes; the fixed rows come
 * first, --rows counts the random rows after them.
 *
 *   tools/gen/gen.sh neon rndm [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/round-rows.h"

ROUND_TESTS_(vrndm, vrndmq)
#undef ROUND_TESTS_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "rndm", tests, GEN_ARRAY_LEN(tests));
}
