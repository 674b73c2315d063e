/* Rows of the halving subtracts vhsub_<t>, vhsubq_<t>; the edge rows
 * pair the lane limits, so differences below zero and past the lane range
 * show: a, b, r (N lanes each).
 *
 *   tools/gen/gen.sh neon hsub [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    st(r, name(ld(a), ld(b)));                                                        \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N }, { K, N } }, out = { K, N };                  \
    lw_rows(rows, in, 2, out, 0, op_##name);                                 \
  }

STAMP_(vhsub_s8, vld1_s8, vst1_s8, GEN_I8, 8)
STAMP_(vhsub_s16, vld1_s16, vst1_s16, GEN_I16, 4)
STAMP_(vhsub_s32, vld1_s32, vst1_s32, GEN_I32, 2)
STAMP_(vhsub_u8, vld1_u8, vst1_u8, GEN_U8, 8)
STAMP_(vhsub_u16, vld1_u16, vst1_u16, GEN_U16, 4)
STAMP_(vhsub_u32, vld1_u32, vst1_u32, GEN_U32, 2)
STAMP_(vhsubq_s8, vld1q_s8, vst1q_s8, GEN_I8, 16)
STAMP_(vhsubq_s16, vld1q_s16, vst1q_s16, GEN_I16, 8)
STAMP_(vhsubq_s32, vld1q_s32, vst1q_s32, GEN_I32, 4)
STAMP_(vhsubq_u8, vld1q_u8, vst1q_u8, GEN_U8, 16)
STAMP_(vhsubq_u16, vld1q_u16, vst1q_u16, GEN_U16, 8)
STAMP_(vhsubq_u32, vld1q_u32, vst1q_u32, GEN_U32, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vhsub_s8", rows_vhsub_s8, NULL },
  { "vhsub_s16", rows_vhsub_s16, NULL },
  { "vhsub_s32", rows_vhsub_s32, NULL },
  { "vhsub_u8", rows_vhsub_u8, NULL },
  { "vhsub_u16", rows_vhsub_u16, NULL },
  { "vhsub_u32", rows_vhsub_u32, NULL },
  { "vhsubq_s8", rows_vhsubq_s8, NULL },
  { "vhsubq_s16", rows_vhsubq_s16, NULL },
  { "vhsubq_s32", rows_vhsubq_s32, NULL },
  { "vhsubq_u8", rows_vhsubq_u8, NULL },
  { "vhsubq_u16", rows_vhsubq_u16, NULL },
  { "vhsubq_u32", rows_vhsubq_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "hsub", tests, GEN_ARRAY_LEN(tests));
}
