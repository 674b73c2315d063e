/* Rows of the roundings in the current rounding mode (to nearest even here): vrndi_f32, vrndi_f64,
 * vrndiq_f32, vrndiq_f64.  a and r hold the lanes; the fixed rows come
 * first, --rows counts the random rows after them.
 *
 *   tools/gen/gen.sh neon rndi [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/round-rows.h"

ROUND_TESTS_(vrndi, vrndiq)
#undef ROUND_TESTS_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "rndi", tests, GEN_ARRAY_LEN(tests));
}
