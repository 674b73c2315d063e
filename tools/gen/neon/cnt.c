/* Rows of the byte population counts vcnt_<t>, vcntq_<t>: a, r (N lanes
 * each).  The first row of vcnt_s8 and vcnt_u8 holds worked examples
 * (-128 counts 1, -127 counts 2, -5 counts 7; 0 counts 0, 255 counts 8).
 *
 *   tools/gen/gen.sh neon cnt [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

static const int8_t ex_s8[8] = { -128, -127, -5, 0, -1, 127, 1, 85 };
static const lcr_fixed example_s8[] = { { ex_s8, NULL, 8 } };
static const uint8_t ex_u8[8] = { 0, 255, 128, 1, 127, 85, 170, 15 };
static const lcr_fixed example_u8[] = { { ex_u8, NULL, 8 } };

#define STAMP1_(name, t, K, N, FIXED, NFIXED)                        \
  static void op_##name(const void *a, const void *b, void *r) {     \
    (void) b;                                                        \
    vst1##t(r, name(vld1##t(a)));                                    \
  }                                                                  \
  static void rows_##name(size_t rows) {                             \
    lcr_rows(rows, 1, K, K, N, N, FIXED, NFIXED, 0, op_##name);      \
  }
STAMP1_(vcnt_s8, _s8, GEN_I8, 8, example_s8, 1)
STAMP1_(vcnt_u8, _u8, GEN_U8, 8, example_u8, 1)
STAMP1_(vcntq_s8, q_s8, GEN_I8, 16, NULL, 0)
STAMP1_(vcntq_u8, q_u8, GEN_U8, 16, NULL, 0)
#undef STAMP1_

#define T_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = { T_(vcnt_s8), T_(vcnt_u8), T_(vcntq_s8), T_(vcntq_u8) };
#undef T_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "cnt", tests, GEN_ARRAY_LEN(tests));
}
