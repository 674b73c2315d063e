/* Rows of the compares vcge_<t>, vcgeq_<t> (a >= b): a, b (N lanes of
 * the input type), r (N unsigned lanes, all ones or 0).  Every third lane of b in
 * the random rows equals the lane of a.
 *
 *   tools/gen/gen.sh neon cge [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* t loads the input lanes and rt stores the mask in unsigned lanes of equal width. lcr_rows gets 2
   operands, N as both lane and shown count, no fixed rows, and LCR_EQUAL_LANES. */
#define STAMP2_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    vst1##rt(r, name(vld1##t(a), vld1##t(b)));                           \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 2, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
/* Signed and unsigned tests read the same bits differently. The 8-bit pair 0xFF, 0x01 gives 0
   under vcge_s8, because -1 >= 1 is false, and 0xFF under vcge_u8, because 255 >= 1. Equal lanes
   give all ones since the compare includes equality, and a NaN in either float lane gives 0. */
STAMP2_(vcge_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_u8, _u8, _u8, GEN_U8, GEN_U8, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_u16, _u16, _u16, GEN_U16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_u32, _u32, _u32, GEN_U32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcge_u64, _u64, _u64, GEN_U64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_u8, q_u8, q_u8, GEN_U8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_u16, q_u16, q_u16, GEN_U16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_u32, q_u32, q_u32, GEN_U32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgeq_u64, q_u64, q_u64, GEN_U64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
#undef STAMP2_

static const gen_test tests[] = {
  { "vcge_f32", rows_vcge_f32, NULL },
  { "vcge_f64", rows_vcge_f64, NULL },
  { "vcge_s8", rows_vcge_s8, NULL },
  { "vcge_s16", rows_vcge_s16, NULL },
  { "vcge_s32", rows_vcge_s32, NULL },
  { "vcge_s64", rows_vcge_s64, NULL },
  { "vcge_u8", rows_vcge_u8, NULL },
  { "vcge_u16", rows_vcge_u16, NULL },
  { "vcge_u32", rows_vcge_u32, NULL },
  { "vcge_u64", rows_vcge_u64, NULL },
  { "vcgeq_f32", rows_vcgeq_f32, NULL },
  { "vcgeq_f64", rows_vcgeq_f64, NULL },
  { "vcgeq_s8", rows_vcgeq_s8, NULL },
  { "vcgeq_s16", rows_vcgeq_s16, NULL },
  { "vcgeq_s32", rows_vcgeq_s32, NULL },
  { "vcgeq_s64", rows_vcgeq_s64, NULL },
  { "vcgeq_u8", rows_vcgeq_u8, NULL },
  { "vcgeq_u16", rows_vcgeq_u16, NULL },
  { "vcgeq_u32", rows_vcgeq_u32, NULL },
  { "vcgeq_u64", rows_vcgeq_u64, NULL },
};

/* The table lists twenty tests, the 64-bit forms before the q forms, with the types in the same
   order in each half. */
int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "cge", tests, GEN_ARRAY_LEN(tests));
}
