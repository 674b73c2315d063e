/* Rows of the saturating doubling multiplies long vqdmull_<t>: a, b (N
 * lanes), r (N lanes of twice the width); the first row pairs every edge
 * value with itself (the minimum squared saturates).
 *
 *   tools/gen/gen.sh neon qdmull [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

static void
op_vqdmull_s16(const void *a, const void *b, void *r) {
  vst1q_s32(r, vqdmull_s16(vld1_s16(a), vld1_s16(b)));
}

static void
rows_vqdmull_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 4 }, { GEN_I16, 4 } }, out = { GEN_I32, 4 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqdmull_s16);
}

static void
op_vqdmull_s32(const void *a, const void *b, void *r) {
  vst1q_s64(r, vqdmull_s32(vld1_s32(a), vld1_s32(b)));
}

static void
rows_vqdmull_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 2 }, { GEN_I32, 2 } }, out = { GEN_I64, 2 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqdmull_s32);
}

static const gen_test tests[] = {
  { "vqdmull_s16", rows_vqdmull_s16, NULL },
  { "vqdmull_s32", rows_vqdmull_s32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qdmull", tests, GEN_ARRAY_LEN(tests));
}
