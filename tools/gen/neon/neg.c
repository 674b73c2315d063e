/* Rows of the negations vneg_<t>, vnegq_<t>: a, r (N lanes each).  The edge
 * rows hold the lane minimum (which negates to itself), signed zeros and
 * NaN.
 *
 *   tools/gen/gen.sh neon neg [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* lw_rows calls every op with two inputs, so the unused b is cast to void. Only one lw_field is
   passed, and the flags argument is 0 where maxnm and minnm pass LW_NAN_ROWS. */
#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    (void) b;                                                                 \
    st(r, name(ld(a)));                                                       \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N } }, out = { K, N };                       \
    lw_rows(rows, in, 1, out, 0, op_##name);                                  \
  }

/* Only float and signed kinds are stamped. In integer lanes negation wraps, so -(-32768) in
   vneg_s16 stays -32768. In float lanes only the sign bit flips, so 0.0 becomes -0.0. */
STAMP_(vneg_f32, vld1_f32, vst1_f32, GEN_F32, 2)
STAMP_(vneg_f64, vld1_f64, vst1_f64, GEN_F64, 1)
STAMP_(vneg_s8, vld1_s8, vst1_s8, GEN_I8, 8)
STAMP_(vneg_s16, vld1_s16, vst1_s16, GEN_I16, 4)
STAMP_(vneg_s32, vld1_s32, vst1_s32, GEN_I32, 2)
STAMP_(vneg_s64, vld1_s64, vst1_s64, GEN_I64, 1)
STAMP_(vnegq_f32, vld1q_f32, vst1q_f32, GEN_F32, 4)
STAMP_(vnegq_f64, vld1q_f64, vst1q_f64, GEN_F64, 2)
STAMP_(vnegq_s8, vld1q_s8, vst1q_s8, GEN_I8, 16)
STAMP_(vnegq_s16, vld1q_s16, vst1q_s16, GEN_I16, 8)
STAMP_(vnegq_s32, vld1q_s32, vst1q_s32, GEN_I32, 4)
STAMP_(vnegq_s64, vld1q_s64, vst1q_s64, GEN_I64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vneg_f32", rows_vneg_f32, NULL },
  { "vneg_f64", rows_vneg_f64, NULL },
  { "vneg_s8", rows_vneg_s8, NULL },
  { "vneg_s16", rows_vneg_s16, NULL },
  { "vneg_s32", rows_vneg_s32, NULL },
  { "vneg_s64", rows_vneg_s64, NULL },
  { "vnegq_f32", rows_vnegq_f32, NULL },
  { "vnegq_f64", rows_vnegq_f64, NULL },
  { "vnegq_s8", rows_vnegq_s8, NULL },
  { "vnegq_s16", rows_vnegq_s16, NULL },
  { "vnegq_s32", rows_vnegq_s32, NULL },
  { "vnegq_s64", rows_vnegq_s64, NULL },
};

int
main(int argc, char **argv) {
  /* The tests table lists the same 12 kinds as the STAMP_ lines, and gen_main gets its length from
     GEN_ARRAY_LEN rather than a fixed count. */
  return gen_main(argc, argv, "neon", "neg", tests, GEN_ARRAY_LEN(tests));
}
