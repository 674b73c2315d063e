/* Rows of the equality compares: the scalar forms vceqs_f32, vceqd_f64
 * (11 rows, the first three with a quiet NaN in a, in b and in both),
 * vceqd_s64, vceqd_u64 (a, b, r), then vceq_<t>, vceqq_<t>: a, b (N lanes
 * of the input type), r (N unsigned lanes).  Every third random lane or
 * scalar pair is equal.
 *
 *   tools/gen/gen.sh neon ceq [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* Wraps a scalar compare in the three-pointer signature of the vector ops so lcr_scalar_rows can
   call it. memcpy reads the operands from untyped buffers without a typed, aligned load.
   __typeof__ takes the intrinsic's return type, so 4 bytes are written for vceqs_f32 and 8 for the
   d forms. */
#define SCALAR_(name, T)                                                \
  static void op_##name(const void *a, const void *b, void *r) {        \
    T a_, b_;                                                           \
    memcpy(&a_, a, sizeof(a_));                                         \
    memcpy(&b_, b, sizeof(b_));                                         \
    __typeof__(name(a_, b_)) r_ = name(a_, b_);                         \
    memcpy(r, &r_, sizeof(r_));                                         \
  }
SCALAR_(vceqs_f32, float)
SCALAR_(vceqd_f64, double)
SCALAR_(vceqd_s64, int64_t)
SCALAR_(vceqd_u64, uint64_t)
#undef SCALAR_

/* quiet NaN in a, in b, in both; then equal operands */
static const float pairs_f32[] = { NAN, 3.14f, 1.62f, NAN, NAN, NAN, 841.9f, 841.9f, -0.0f, 0.0f };
/* Pairs are stored flat as a, b, a, b. NaN against a number, a number against NaN, and NaN against
   NaN all compare unequal (0). 841.9 against itself gives all ones, and so does -0.0 against 0.0,
   since signed zeros compare equal. */
static const double pairs_f64[] = { NAN, 3.14, 1.62, NAN, NAN, NAN, 841.9, 841.9, -0.0, 0.0 };
/* Three pairs: INT64_MIN twice (all ones), INT64_MIN against INT64_MAX (0), and -1 twice (all
   ones). */
static const int64_t pairs_s64[] = { INT64_MIN, INT64_MIN, INT64_MIN, INT64_MAX, -1, -1 };
/* Three pairs: UINT64_MAX twice (all ones), 0 against UINT64_MAX (0), and the top bit alone
   against 0 (0), which differ in a single bit. */
static const uint64_t pairs_u64[] = { UINT64_MAX, UINT64_MAX, 0, UINT64_MAX, UINT64_C(1) << 63, 0 };
/* The count is in pairs, half the array length, so 10 floats make 5. The result kind GEN_U32
   matches the width of the mask that vceqs_f32 returns. */
static void rows_vceqs_f32(size_t rows) {
  lcr_scalar_rows(rows, GEN_F32, GEN_U32, pairs_f32, 5, op_vceqs_f32);
}
static void rows_vceqd_f64(size_t rows) {
  lcr_scalar_rows(rows, GEN_F64, GEN_U64, pairs_f64, 5, op_vceqd_f64);
}
/* The signed input keeps an unsigned GEN_U64 result, because the output is a bit mask. */
static void rows_vceqd_s64(size_t rows) {
  lcr_scalar_rows(rows, GEN_I64, GEN_U64, pairs_s64, 3, op_vceqd_s64);
}
static void rows_vceqd_u64(size_t rows) {
  lcr_scalar_rows(rows, GEN_U64, GEN_U64, pairs_u64, 3, op_vceqd_u64);
}

/* t picks the load for the input type and rt the store for the unsigned mask type of the same
   width. For example, vceq_s16 loads with vld1_s16 and stores with vst1_u16. Each stamp passes 2
   operands and N as both lane and shown count. */
#define STAMP2_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    vst1##rt(r, name(vld1##t(a), vld1##t(b)));                           \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 2, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
/* Each lane of r is all ones where the pair is equal, for example 0xFF for an equal 8-bit pair,
   and 0 otherwise. Float lanes holding NaN always give 0. */
STAMP2_(vceq_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_u8, _u8, _u8, GEN_U8, GEN_U8, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_u16, _u16, _u16, GEN_U16, GEN_U16, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_u32, _u32, _u32, GEN_U32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceq_u64, _u64, _u64, GEN_U64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_u8, q_u8, q_u8, GEN_U8, GEN_U8, 16, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_u16, q_u16, q_u16, GEN_U16, GEN_U16, 8, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_u32, q_u32, q_u32, GEN_U32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vceqq_u64, q_u64, q_u64, GEN_U64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
#undef STAMP2_

static const gen_test tests[] = {
  { "vceqs_f32", rows_vceqs_f32, NULL },
  { "vceqd_f64", rows_vceqd_f64, NULL },
  { "vceqd_s64", rows_vceqd_s64, NULL },
  { "vceqd_u64", rows_vceqd_u64, NULL },
  { "vceq_f32", rows_vceq_f32, NULL },
  { "vceq_f64", rows_vceq_f64, NULL },
  { "vceq_s8", rows_vceq_s8, NULL },
  { "vceq_s16", rows_vceq_s16, NULL },
  { "vceq_s32", rows_vceq_s32, NULL },
  { "vceq_s64", rows_vceq_s64, NULL },
  { "vceq_u8", rows_vceq_u8, NULL },
  { "vceq_u16", rows_vceq_u16, NULL },
  { "vceq_u32", rows_vceq_u32, NULL },
  { "vceq_u64", rows_vceq_u64, NULL },
  { "vceqq_f32", rows_vceqq_f32, NULL },
  { "vceqq_f64", rows_vceqq_f64, NULL },
  { "vceqq_s8", rows_vceqq_s8, NULL },
  { "vceqq_s16", rows_vceqq_s16, NULL },
  { "vceqq_s32", rows_vceqq_s32, NULL },
  { "vceqq_s64", rows_vceqq_s64, NULL },
  { "vceqq_u8", rows_vceqq_u8, NULL },
  { "vceqq_u16", rows_vceqq_u16, NULL },
  { "vceqq_u32", rows_vceqq_u32, NULL },
  { "vceqq_u64", rows_vceqq_u64, NULL },
};

/* Twenty-four tests in all: the four scalar forms, then twenty vector forms. */
int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "ceq", tests, GEN_ARRAY_LEN(tests));
}
