/* Rows of the compares with zero vcltz_<t>, vcltzq_<t> (a < 0): a (N lanes of
 * the input type), r (N unsigned lanes).  Every third lane of a in the
 * random rows is 0; the edge rows hold 0, -0.0, NaN and the limits.
 *
 *   tools/gen/gen.sh neon cltz [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

static const int8_t ex_a[8] = { 123, 25, 43, -6, 91, 15, -4, -78 };
static const lcr_fixed example[] = { { ex_a, NULL, 8 } };

#define STAMP1_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    (void) b;                                                            \
    vst1##rt(r, name(vld1##t(a)));                                       \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 1, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
STAMP1_(vcltz_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltz_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltz_s8, _s8, _u8, GEN_I8, GEN_U8, 8, example, 1, LCR_ZERO_LANES)
STAMP1_(vcltz_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltz_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltz_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltzq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltzq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltzq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltzq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltzq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcltzq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
#undef STAMP1_

static const gen_test tests[] = {
  { "vcltz_f32", rows_vcltz_f32, NULL },
  { "vcltz_f64", rows_vcltz_f64, NULL },
  { "vcltz_s8", rows_vcltz_s8, NULL },
  { "vcltz_s16", rows_vcltz_s16, NULL },
  { "vcltz_s32", rows_vcltz_s32, NULL },
  { "vcltz_s64", rows_vcltz_s64, NULL },
  { "vcltzq_f32", rows_vcltzq_f32, NULL },
  { "vcltzq_f64", rows_vcltzq_f64, NULL },
  { "vcltzq_s8", rows_vcltzq_s8, NULL },
  { "vcltzq_s16", rows_vcltzq_s16, NULL },
  { "vcltzq_s32", rows_vcltzq_s32, NULL },
  { "vcltzq_s64", rows_vcltzq_s64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "cltz", tests, GEN_ARRAY_LEN(tests));
}
