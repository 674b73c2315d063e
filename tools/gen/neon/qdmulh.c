/* Rows of the saturating doubling multiplies high vqdmulh_<t>,
 * vqdmulhq_<t>: a, b, r (N lanes each); the first row pairs every
 * edge value with itself (the minimum squared saturates).
 *
 *   tools/gen/gen.sh neon qdmulh [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

static void
op_vqdmulh_s16(const void *a, const void *b, void *r) {
  vst1_s16(r, vqdmulh_s16(vld1_s16(a), vld1_s16(b)));
}

static void
rows_vqdmulh_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 4 }, { GEN_I16, 4 } }, out = { GEN_I16, 4 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqdmulh_s16);
}

static void
op_vqdmulh_s32(const void *a, const void *b, void *r) {
  vst1_s32(r, vqdmulh_s32(vld1_s32(a), vld1_s32(b)));
}

static void
rows_vqdmulh_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 2 }, { GEN_I32, 2 } }, out = { GEN_I32, 2 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqdmulh_s32);
}

static void
op_vqdmulhq_s16(const void *a, const void *b, void *r) {
  vst1q_s16(r, vqdmulhq_s16(vld1q_s16(a), vld1q_s16(b)));
}

static void
rows_vqdmulhq_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 8 }, { GEN_I16, 8 } }, out = { GEN_I16, 8 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqdmulhq_s16);
}

static void
op_vqdmulhq_s32(const void *a, const void *b, void *r) {
  vst1q_s32(r, vqdmulhq_s32(vld1q_s32(a), vld1q_s32(b)));
}

static void
rows_vqdmulhq_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 4 }, { GEN_I32, 4 } }, out = { GEN_I32, 4 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqdmulhq_s32);
}

static const gen_test tests[] = {
  { "vqdmulh_s16", rows_vqdmulh_s16, NULL },
  { "vqdmulh_s32", rows_vqdmulh_s32, NULL },
  { "vqdmulhq_s16", rows_vqdmulhq_s16, NULL },
  { "vqdmulhq_s32", rows_vqdmulhq_s32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qdmulh", tests, GEN_ARRAY_LEN(tests));
}
