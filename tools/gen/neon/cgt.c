/* Rows of the compares vcgt_<t>, vcgtq_<t> (a > b): a, b (N lanes of
 * the input type), r (N unsigned lanes, all ones or 0).  Every third lane of b in
 * the random rows equals the lane of a.
 *
 *   tools/gen/gen.sh neon cgt [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* bytes of 128 and up must compare as large, not as negative */
static const uint8_t ex_a[8] = { 61, 241, 132, 244, 0, 255, 128, 127 };
/* Traced lane by lane under vcgt_u8: lanes 0 to 2 are equal and give 0, and 244 > 186 gives all
   ones. Then 0 > 255 gives 0, where a signed reading (0 > -1) would give ones, and 255 > 0 gives
   ones, where a signed reading (-1 > 0) gives 0. Finally 128 > 127 gives ones and 127 > 128 gives
   0. */
static const uint8_t ex_b[8] = { 61, 241, 132, 186, 255, 0, 127, 128 };
/* One fixed row of 8 lanes holding both operands; only vcgt_u8 passes it (count 1), and every
   other test passes NULL and 0. */
static const lcr_fixed example[] = { { ex_a, ex_b, 8 } };

/* Each test gets two functions. op_ loads a and b with the t load, runs the compare and stores the
   mask with the rt store; it takes void pointers so one lcr_rows serves every type. rows_ asks
   lcr_rows for 2 operands of kind K and a result of kind KR, N lanes each. rt must have the lane
   width and count of t, or the store writes the wrong number of bytes. */
#define STAMP2_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    vst1##rt(r, name(vld1##t(a), vld1##t(b)));                           \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 2, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
/* KR is the unsigned kind of the same lane width, so for unsigned inputs it equals K.
   LCR_EQUAL_LANES matters because a > b is strict: lanes where b equals a must come out 0. */
STAMP2_(vcgt_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_u8, _u8, _u8, GEN_U8, GEN_U8, 8, example, 1, LCR_EQUAL_LANES)
STAMP2_(vcgt_u16, _u16, _u16, GEN_U16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_u32, _u32, _u32, GEN_U32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgt_u64, _u64, _u64, GEN_U64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_u8, q_u8, q_u8, GEN_U8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_u16, q_u16, q_u16, GEN_U16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_u32, q_u32, q_u32, GEN_U32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcgtq_u64, q_u64, q_u64, GEN_U64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
#undef STAMP2_

static const gen_test tests[] = {
  { "vcgt_f32", rows_vcgt_f32, NULL },
  { "vcgt_f64", rows_vcgt_f64, NULL },
  { "vcgt_s8", rows_vcgt_s8, NULL },
  { "vcgt_s16", rows_vcgt_s16, NULL },
  { "vcgt_s32", rows_vcgt_s32, NULL },
  { "vcgt_s64", rows_vcgt_s64, NULL },
  { "vcgt_u8", rows_vcgt_u8, NULL },
  { "vcgt_u16", rows_vcgt_u16, NULL },
  { "vcgt_u32", rows_vcgt_u32, NULL },
  { "vcgt_u64", rows_vcgt_u64, NULL },
  { "vcgtq_f32", rows_vcgtq_f32, NULL },
  { "vcgtq_f64", rows_vcgtq_f64, NULL },
  { "vcgtq_s8", rows_vcgtq_s8, NULL },
  { "vcgtq_s16", rows_vcgtq_s16, NULL },
  { "vcgtq_s32", rows_vcgtq_s32, NULL },
  { "vcgtq_s64", rows_vcgtq_s64, NULL },
  { "vcgtq_u8", rows_vcgtq_u8, NULL },
  { "vcgtq_u16", rows_vcgtq_u16, NULL },
  { "vcgtq_u32", rows_vcgtq_u32, NULL },
  { "vcgtq_u64", rows_vcgtq_u64, NULL },
};

int
main(int argc, char **argv) {
  /* GEN_ARRAY_LEN(tests) keeps the count passed to gen_main in step with the table, so adding a
     row only needs a new tests entry. */
  return gen_main(argc, argv, "neon", "cgt", tests, GEN_ARRAY_LEN(tests));
}
