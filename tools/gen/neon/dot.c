/* Rows of the 8-bit dot products vdot_<t> / vdotq_<t>: a (the accumulator,
 * N 32-bit lanes), b, c (4N 8-bit lanes), r (N lanes).  Edge rows meet the
 * 8-bit limits (-128 x -128, 255 x 255) and accumulators at the limits;
 * vdot_s32 opens with a row whose accumulators wrap both ways.
 *
 *   tools/gen/gen.sh neon dot [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/mul-rows.h"

/* The accumulator wraps: the top of the range plus a positive sum, the
 * bottom plus a negative one. */
static const int32_t wrap_a[2] = { INT32_MAX, INT32_MIN };
static const int8_t wrap_b[8] = { 100, -7, 64, 1, INT8_MIN, 3, -90, 12 };
static const int8_t wrap_c[8] = { 50, -20, 2, 9, 100, -5, 40, 0 };
static const mul_fixed wrap_s32[] = { { { wrap_a, wrap_b, wrap_c } } };

#define STAMP_(name, q, t, t8, K, K8, N, FIXED, NFIXED)                            \
  static void op_##name(void *const *in, void *r) {                               \
    vst1##q##_##t(r, name(vld1##q##_##t(in[0]), vld1##q##_##t8(in[1]),            \
                          vld1##q##_##t8(in[2])));                                \
  }                                                                               \
  static void rows_##name(size_t rows) {                                          \
    const mul_field in[] = { { K, N, 0 }, { K8, 4 * N, 0 }, { K8, 4 * N, 0 } };   \
    mul_rows_fixed(rows, in, GEN_ARRAY_LEN(in), (mul_field) { K, N, 0 }, FIXED,   \
                   NFIXED, op_##name);                                            \
  }

STAMP_(vdot_s32, , s32, s8, GEN_I32, GEN_I8, 2, wrap_s32, 1)
STAMP_(vdot_u32, , u32, u8, GEN_U32, GEN_U8, 2, NULL, 0)
STAMP_(vdotq_s32, q, s32, s8, GEN_I32, GEN_I8, 4, NULL, 0)
STAMP_(vdotq_u32, q, u32, u8, GEN_U32, GEN_U8, 4, NULL, 0)
#undef STAMP_

static const gen_test tests[] = {
  { "vdot_s32", rows_vdot_s32, "dotprod" },
  { "vdot_u32", rows_vdot_u32, "dotprod" },
  { "vdotq_s32", rows_vdotq_s32, "dotprod" },
  { "vdotq_u32", rows_vdotq_u32, "dotprod" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "dot", tests, GEN_ARRAY_LEN(tests));
}
