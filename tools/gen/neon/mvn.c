/* Rows of the bitwise nots vmvn_<t>, vmvnq_<t>: a, r (N lanes each).  The
 * first row of vmvn_s8 is a worked example, (27, -12, -2) gives (-28, 11,
 * 1), and the edge rows hold 0, whose not is all ones.
 *
 *   tools/gen/gen.sh neon mvn [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

static const int8_t ex_a[8] = { 27, -12, -2, 0, -1, 127, -128, 85 };
static const lcr_fixed example[] = { { ex_a, NULL, 8 } };

#define STAMP_(name, t, K, N, FIXED, NFIXED)                         \
  static void op_##name(const void *a, const void *b, void *r) {     \
    (void) b;                                                        \
    vst1##t(r, name(vld1##t(a)));                                    \
  }                                                                  \
  static void rows_##name(size_t rows) {                             \
    lcr_rows(rows, 1, K, K, N, N, FIXED, NFIXED, 0, op_##name);      \
  }
STAMP_(vmvn_s8, _s8, GEN_I8, 8, example, 1)
STAMP_(vmvn_s16, _s16, GEN_I16, 4, NULL, 0)
STAMP_(vmvn_s32, _s32, GEN_I32, 2, NULL, 0)
STAMP_(vmvn_u8, _u8, GEN_U8, 8, NULL, 0)
STAMP_(vmvn_u16, _u16, GEN_U16, 4, NULL, 0)
STAMP_(vmvn_u32, _u32, GEN_U32, 2, NULL, 0)
STAMP_(vmvnq_s8, q_s8, GEN_I8, 16, NULL, 0)
STAMP_(vmvnq_s16, q_s16, GEN_I16, 8, NULL, 0)
STAMP_(vmvnq_s32, q_s32, GEN_I32, 4, NULL, 0)
STAMP_(vmvnq_u8, q_u8, GEN_U8, 16, NULL, 0)
STAMP_(vmvnq_u16, q_u16, GEN_U16, 8, NULL, 0)
STAMP_(vmvnq_u32, q_u32, GEN_U32, 4, NULL, 0)
#undef STAMP_

#define T_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  T_(vmvn_s8), T_(vmvn_s16), T_(vmvn_s32), T_(vmvn_u8), T_(vmvn_u16), T_(vmvn_u32),
  T_(vmvnq_s8), T_(vmvnq_s16), T_(vmvnq_s32), T_(vmvnq_u8), T_(vmvnq_u16), T_(vmvnq_u32),
};
#undef T_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "mvn", tests, GEN_ARRAY_LEN(tests));
}
