/* Rows of the compares vclt_<t>, vcltq_<t> (a < b): a, b (N lanes of
 * the input type), r (N unsigned lanes, all ones or 0).  Every third lane of b in
 * the random rows equals the lane of a.
 *
 *   tools/gen/gen.sh neon clt [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* op_ reads a and b as vectors of type t and stores name(a, b) as the unsigned vector of type rt,
   which has the same lane width. rows_ asks lcr_rows for 2 operands of kind K and a result of kind
   KR, with N lanes in and out, plus the given fixed rows and flags. */
#define STAMP2_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    vst1##rt(r, name(vld1##t(a), vld1##t(b)));                           \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 2, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
/* No test here has fixed rows (NULL, 0). Under LCR_EQUAL_LANES a lane where b equals a checks
   strictness: 5 < 5 gives 0. A float lane holding NaN also gives 0, whichever operand holds it. */
STAMP2_(vclt_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_u8, _u8, _u8, GEN_U8, GEN_U8, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_u16, _u16, _u16, GEN_U16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_u32, _u32, _u32, GEN_U32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vclt_u64, _u64, _u64, GEN_U64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_u8, q_u8, q_u8, GEN_U8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_u16, q_u16, q_u16, GEN_U16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_u32, q_u32, q_u32, GEN_U32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcltq_u64, q_u64, q_u64, GEN_U64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
#undef STAMP2_

static const gen_test tests[] = {
  { "vclt_f32", rows_vclt_f32, NULL },
  { "vclt_f64", rows_vclt_f64, NULL },
  { "vclt_s8", rows_vclt_s8, NULL },
  { "vclt_s16", rows_vclt_s16, NULL },
  { "vclt_s32", rows_vclt_s32, NULL },
  { "vclt_s64", rows_vclt_s64, NULL },
  { "vclt_u8", rows_vclt_u8, NULL },
  { "vclt_u16", rows_vclt_u16, NULL },
  { "vclt_u32", rows_vclt_u32, NULL },
  { "vclt_u64", rows_vclt_u64, NULL },
  { "vcltq_f32", rows_vcltq_f32, NULL },
  { "vcltq_f64", rows_vcltq_f64, NULL },
  { "vcltq_s8", rows_vcltq_s8, NULL },
  { "vcltq_s16", rows_vcltq_s16, NULL },
  { "vcltq_s32", rows_vcltq_s32, NULL },
  { "vcltq_s64", rows_vcltq_s64, NULL },
  { "vcltq_u8", rows_vcltq_u8, NULL },
  { "vcltq_u16", rows_vcltq_u16, NULL },
  { "vcltq_u32", rows_vcltq_u32, NULL },
  { "vcltq_u64", rows_vcltq_u64, NULL },
};

/* Hands the command line to gen_main with the group names and the 20 test entries; its return
   value becomes the process exit status. */
int
main(int argc, char **argv) {
  /* GEN_ARRAY_LEN(tests) keeps the count in step with the table when entries are added or removed. */
  return gen_main(argc, argv, "neon", "clt", tests, GEN_ARRAY_LEN(tests));
}
