/* Rows of the maximum-number operations vmaxnm_<t>, vmaxnmq_<t>: NaN
 * in a, in b and in both first, then signed zeros and edge values: a, b, r (N lanes each).
 *
 *   tools/gen/gen.sh neon maxnm [test ...] [--seed N] [--rows N] */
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

STAMP_(vmaxnm_f32, vld1_f32, vst1_f32, GEN_F32, 2)
STAMP_(vmaxnm_f64, vld1_f64, vst1_f64, GEN_F64, 1)
STAMP_(vmaxnmq_f32, vld1q_f32, vst1q_f32, GEN_F32, 4)
STAMP_(vmaxnmq_f64, vld1q_f64, vst1q_f64, GEN_F64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vmaxnm_f32", rows_vmaxnm_f32, NULL },
  { "vmaxnm_f64", rows_vmaxnm_f64, NULL },
  { "vmaxnmq_f32", rows_vmaxnmq_f32, NULL },
  { "vmaxnmq_f64", rows_vmaxnmq_f64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "maxnm", tests, GEN_ARRAY_LEN(tests));
}
