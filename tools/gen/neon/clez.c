/* Rows of the compares with zero vclez_<t>, vclezq_<t> (a <= 0): a (N lanes of
 * the input type), r (N unsigned lanes).  Every third lane of a in the
 * random rows is 0; the edge rows hold 0, -0.0, NaN and the limits.
 *
 *   tools/gen/gen.sh neon clez [test ...] [--seed N] [--rows N] */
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
STAMP1_(vclez_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclez_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclez_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclez_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclez_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclez_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclezq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclezq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclezq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclezq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclezq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vclezq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
#undef STAMP1_

static const gen_test tests[] = {
  { "vclez_f32", rows_vclez_f32, NULL },
  { "vclez_f64", rows_vclez_f64, NULL },
  { "vclez_s8", rows_vclez_s8, NULL },
  { "vclez_s16", rows_vclez_s16, NULL },
  { "vclez_s32", rows_vclez_s32, NULL },
  { "vclez_s64", rows_vclez_s64, NULL },
  { "vclezq_f32", rows_vclezq_f32, NULL },
  { "vclezq_f64", rows_vclezq_f64, NULL },
  { "vclezq_s8", rows_vclezq_s8, NULL },
  { "vclezq_s16", rows_vclezq_s16, NULL },
  { "vclezq_s32", rows_vclezq_s32, NULL },
  { "vclezq_s64", rows_vclezq_s64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "clez", tests, GEN_ARRAY_LEN(tests));
}
