/* Rows of the minimum-number operations vminnm_<t>, vminnmq_<t>: NaN
 * in a, in b and in both first, then signed zeros and edge values: a, b, r (N lanes each).
 *
 *   tools/gen/gen.sh neon minnm [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    st(r, name(ld(a), ld(b)));                                                        \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N }, { K, N } }, out = { K, N };                  \
    lw_rows(rows, in, 2, out, LW_NAN_ROWS, op_##name);                                 \
  }

STAMP_(vminnm_f32, vld1_f32, vst1_f32, GEN_F32, 2)
STAMP_(vminnm_f64, vld1_f64, vst1_f64, GEN_F64, 1)
STAMP_(vminnmq_f32, vld1q_f32, vst1q_f32, GEN_F32, 4)
STAMP_(vminnmq_f64, vld1q_f64, vst1q_f64, GEN_F64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vminnm_f32", rows_vminnm_f32, NULL },
  { "vminnm_f64", rows_vminnm_f64, NULL },
  { "vminnmq_f32", rows_vminnmq_f32, NULL },
  { "vminnmq_f64", rows_vminnmq_f64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "minnm", tests, GEN_ARRAY_LEN(tests));
}
