/* Rows of the absolute greater-than compares: the scalar forms vcagts_f32,
 * vcagtd_f64 (a, b, r; 11 rows, the first three with a quiet NaN in a, in
 * b and in both), then vcagt_<t>, vcagtq_<t>: a, b (N float lanes), r (N
 * unsigned lanes).
 *
 *   tools/gen/gen.sh neon cagt [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

#define SCALAR_(name, T)                                                \
  static void op_##name(const void *a, const void *b, void *r) {        \
    T a_, b_;                                                           \
    memcpy(&a_, a, sizeof(a_));                                         \
    memcpy(&b_, b, sizeof(b_));                                         \
    __typeof__(name(a_, b_)) r_ = name(a_, b_);                         \
    memcpy(r, &r_, sizeof(r_));                                         \
  }
SCALAR_(vcagts_f32, float)
SCALAR_(vcagtd_f64, double)
#undef SCALAR_

/* quiet NaN in a, in b, in both; then magnitudes whose signs disagree with
 * their order */
static const float pairs_f32[] = { NAN, 3.14f, 1.62f, NAN, NAN, NAN, -399.97f, -256.84f,
                                   864.59f, -881.95f, -0.0f, 0.0f };
static const double pairs_f64[] = { NAN, 3.14, 1.62, NAN, NAN, NAN, -399.97, -256.84,
                                    864.59, -881.95, -0.0, 0.0 };
static void rows_vcagts_f32(size_t rows) {
  lcr_scalar_rows(rows, GEN_F32, GEN_U32, pairs_f32, 6, op_vcagts_f32);
}
static void rows_vcagtd_f64(size_t rows) {
  lcr_scalar_rows(rows, GEN_F64, GEN_U64, pairs_f64, 6, op_vcagtd_f64);
}

#define STAMP2_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    vst1##rt(r, name(vld1##t(a), vld1##t(b)));                           \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 2, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
STAMP2_(vcagt_f32, _f32, _u32, GEN_F32, GEN_U32, 2, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcagt_f64, _f64, _u64, GEN_F64, GEN_U64, 1, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcagtq_f32, q_f32, q_u32, GEN_F32, GEN_U32, 4, NULL, 0, LCR_EQUAL_LANES)
STAMP2_(vcagtq_f64, q_f64, q_u64, GEN_F64, GEN_U64, 2, NULL, 0, LCR_EQUAL_LANES)
#undef STAMP2_

static const gen_test tests[] = {
  { "vcagts_f32", rows_vcagts_f32, NULL },
  { "vcagtd_f64", rows_vcagtd_f64, NULL },
  { "vcagt_f32", rows_vcagt_f32, NULL },
  { "vcagt_f64", rows_vcagt_f64, NULL },
  { "vcagtq_f32", rows_vcagtq_f32, NULL },
  { "vcagtq_f64", rows_vcagtq_f64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "cagt", tests, GEN_ARRAY_LEN(tests));
}
