/* Rows of the compares with zero vcgez_<t>, vcgezq_<t> (a >= 0): a (N lanes of
 * the input type), r (N unsigned lanes).  Every third lane of a in the
 * random rows is 0; the edge rows hold 0, -0.0, NaN and the limits.
 *
 *   tools/gen/gen.sh neon cgez [test ...] [--seed N] [--rows N] */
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
STAMP1_(vcgez_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgez_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgez_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgez_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgez_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgez_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgezq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgezq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgezq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgezq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgezq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vcgezq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
#undef STAMP1_

static const gen_test tests[] = {
  { "vcgez_f32", rows_vcgez_f32, NULL },
  { "vcgez_f64", rows_vcgez_f64, NULL },
  { "vcgez_s8", rows_vcgez_s8, NULL },
  { "vcgez_s16", rows_vcgez_s16, NULL },
  { "vcgez_s32", rows_vcgez_s32, NULL },
  { "vcgez_s64", rows_vcgez_s64, NULL },
  { "vcgezq_f32", rows_vcgezq_f32, NULL },
  { "vcgezq_f64", rows_vcgezq_f64, NULL },
  { "vcgezq_s8", rows_vcgezq_s8, NULL },
  { "vcgezq_s16", rows_vcgezq_s16, NULL },
  { "vcgezq_s32", rows_vcgezq_s32, NULL },
  { "vcgezq_s64", rows_vcgezq_s64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "cgez", tests, GEN_ARRAY_LEN(tests));
}
