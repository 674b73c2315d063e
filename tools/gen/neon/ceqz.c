/* Rows of the compares with zero vceqz_<t>, vceqzq_<t> (a == 0): a (N lanes of
 * the input type), r (N unsigned lanes).  Every third lane of a in the
 * random rows is 0; the edge rows hold 0, -0.0, NaN and the limits.
 *
 *   tools/gen/gen.sh neon ceqz [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* The expected mask is all ones (0xFFFFFFFF) for lane 0, which holds 0.0, and 0 for lane 1, which
   holds -327.33. */
static const float ex_a[2] = { 0.0f, -327.33f };
/* b is NULL because the compare has one operand, and the count 2 matches the two lanes of
   vceqz_f32. */
static const lcr_fixed example[] = { { ex_a, NULL, 2 } };

/* op_ keeps the two-operand signature of the other generators so lcr_rows can call it the same
   way. b is ignored, and the 1 passed to lcr_rows is the operand count. rt selects the store for
   the unsigned type of the input's width, so vceqz_s64 stores with vst1_u64. */
#define STAMP1_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    (void) b;                                                            \
    vst1##rt(r, name(vld1##t(a)));                                       \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 1, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
/* Under IEEE comparison, -0.0 equals zero, so its lane gives all ones, while a NaN lane gives 0.
   Only vceqz_f32 takes the fixed example row, and all twenty tests ask for LCR_ZERO_LANES. */
STAMP1_(vceqz_f32, _f32, _u32, GEN_F32, GEN_U32, 2, example, 1, LCR_ZERO_LANES)
STAMP1_(vceqz_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_u8, _u8, _u8, GEN_U8, GEN_U8, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_u16, _u16, _u16, GEN_U16, GEN_U16, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_u32, _u32, _u32, GEN_U32, GEN_U32, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqz_u64, _u64, _u64, GEN_U64, GEN_U64, 1, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_u8, q_u8, q_u8, GEN_U8, GEN_U8, 16, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_u16, q_u16, q_u16, GEN_U16, GEN_U16, 8, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_u32, q_u32, q_u32, GEN_U32, GEN_U32, 4, NULL, 0, LCR_ZERO_LANES)
STAMP1_(vceqzq_u64, q_u64, q_u64, GEN_U64, GEN_U64, 2, NULL, 0, LCR_ZERO_LANES)
#undef STAMP1_

static const gen_test tests[] = {
  { "vceqz_f32", rows_vceqz_f32, NULL },
  { "vceqz_f64", rows_vceqz_f64, NULL },
  { "vceqz_s8", rows_vceqz_s8, NULL },
  { "vceqz_s16", rows_vceqz_s16, NULL },
  { "vceqz_s32", rows_vceqz_s32, NULL },
  { "vceqz_s64", rows_vceqz_s64, NULL },
  { "vceqz_u8", rows_vceqz_u8, NULL },
  { "vceqz_u16", rows_vceqz_u16, NULL },
  { "vceqz_u32", rows_vceqz_u32, NULL },
  { "vceqz_u64", rows_vceqz_u64, NULL },
  { "vceqzq_f32", rows_vceqzq_f32, NULL },
  { "vceqzq_f64", rows_vceqzq_f64, NULL },
  { "vceqzq_s8", rows_vceqzq_s8, NULL },
  { "vceqzq_s16", rows_vceqzq_s16, NULL },
  { "vceqzq_s32", rows_vceqzq_s32, NULL },
  { "vceqzq_s64", rows_vceqzq_s64, NULL },
  { "vceqzq_u8", rows_vceqzq_u8, NULL },
  { "vceqzq_u16", rows_vceqzq_u16, NULL },
  { "vceqzq_u32", rows_vceqzq_u32, NULL },
  { "vceqzq_u64", rows_vceqzq_u64, NULL },
};

/* gen_main receives the table of twenty tests under the "neon" and "ceqz" names used by gen.sh. */
int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "ceqz", tests, GEN_ARRAY_LEN(tests));
}
