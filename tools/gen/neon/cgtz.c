/* Rows of the compares with zero vcgtz_<t>, vcgtzq_<t> (a > 0): a (N lanes of
 * the input type), r (N unsigned lanes).  Every third lane of a in the
 * random rows is 0; the edge rows hold 0, -0.0, NaN and the limits.
 *
 *   tools/gen/gen.sh neon cgtz [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

#define STAMP1_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    (void) b;                                                            \
    vst1##rt(r, name(vld1##t(a)));                                       \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 1, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
STAMP1_(vcgtz_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtz_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtz_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtz_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtz_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtz_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtzq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtzq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtzq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtzq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtzq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgtzq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
#undef STAMP1_

static const gen_test tests[] = {
  { "vcgtz_f32", rows_vcgtz_f32, NULL },
  { "vcgtz_f64", rows_vcgtz_f64, NULL },
  { "vcgtz_s8", rows_vcgtz_s8, NULL },
  { "vcgtz_s16", rows_vcgtz_s16, NULL },
  { "vcgtz_s32", rows_vcgtz_s32, NULL },
  { "vcgtz_s64", rows_vcgtz_s64, NULL },
  { "vcgtzq_f32", rows_vcgtzq_f32, NULL },
  { "vcgtzq_f64", rows_vcgtzq_f64, NULL },
  { "vcgtzq_s8", rows_vcgtzq_s8, NULL },
  { "vcgtzq_s16", rows_vcgtzq_s16, NULL },
  { "vcgtzq_s32", rows_vcgtzq_s32, NULL },
  { "vcgtzq_s64", rows_vcgtzq_s64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "cgtz", tests, GEN_ARRAY_LEN(tests));
}
