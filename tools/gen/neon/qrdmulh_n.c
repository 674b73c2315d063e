/* Rows of the saturating rounding doubling multiplies high by a scalar
 * vqrdmulh_n_<t>, vqrdmulhq_n_<t>: a (N lanes), b (one value), r (N lanes);
 * the first row gives b the minimum, which meets itself in a.
 *
 *   tools/gen/gen.sh neon qrdmulh_n [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

static void
op_vqrdmulh_n_s16(const void *a, const void *b, void *r) {
  vst1_s16(r, vqrdmulh_n_s16(vld1_s16(a), *(const int16_t *) b));
}

static void
rows_vqrdmulh_n_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 4 }, { GEN_I16, 0 } }, out = { GEN_I16, 4 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqrdmulh_n_s16);
}

static void
op_vqrdmulh_n_s32(const void *a, const void *b, void *r) {
  vst1_s32(r, vqrdmulh_n_s32(vld1_s32(a), *(const int32_t *) b));
}

static void
rows_vqrdmulh_n_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 2 }, { GEN_I32, 0 } }, out = { GEN_I32, 2 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqrdmulh_n_s32);
}

static void
op_vqrdmulhq_n_s16(const void *a, const void *b, void *r) {
  vst1q_s16(r, vqrdmulhq_n_s16(vld1q_s16(a), *(const int16_t *) b));
}

static void
rows_vqrdmulhq_n_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 8 }, { GEN_I16, 0 } }, out = { GEN_I16, 8 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqrdmulhq_n_s16);
}

static void
op_vqrdmulhq_n_s32(const void *a, const void *b, void *r) {
  vst1q_s32(r, vqrdmulhq_n_s32(vld1q_s32(a), *(const int32_t *) b));
}

static void
rows_vqrdmulhq_n_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 4 }, { GEN_I32, 0 } }, out = { GEN_I32, 4 };
  lw_rows(rows, in, 2, out, LW_SAME_FIRST, op_vqrdmulhq_n_s32);
}

static const gen_test tests[] = {
  { "vqrdmulh_n_s16", rows_vqrdmulh_n_s16, NULL },
  { "vqrdmulh_n_s32", rows_vqrdmulh_n_s32, NULL },
  { "vqrdmulhq_n_s16", rows_vqrdmulhq_n_s16, NULL },
  { "vqrdmulhq_n_s32", rows_vqrdmulhq_n_s32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qrdmulh_n", tests, GEN_ARRAY_LEN(tests));
}
