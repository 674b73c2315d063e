/* Rows of vmovn_<t>: a in wide lanes, the result r in narrow lanes.  The
 * edge rows hold wide values whose low half reads differently
 * (255, 384, 2^32 + 5, the type limits): nothing may saturate.
 *
 *   tools/gen/gen.sh neon movn [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/widen.h"

/* wide lanes whose low half reads differently from the value */
static const widen_sym edges[] = {
  W_NOVER5, W_NALL, W_NSIGN3, W_MIN, W_MAX, W_NEG1, W_NSIGN, W_ZERO
};

#define STAMP_(name, t, n, WK, NK, N)                                       \
  static void op_##name(const void *a, const void *b, void *r) {            \
    (void) b;                                                               \
    vst1_##n(r, name(vld1q_##t(a)));                                        \
  }                                                                         \
  static void rows_##name(size_t rows) {                                    \
    const widen_field in[] = { { WK, N, WIDEN_EDGES } };                    \
    const widen_field out = { NK, N, WIDEN_RANDOM };                        \
    widen_rows(rows, edges, GEN_ARRAY_LEN(edges) / 1, 1, in,                \
               GEN_ARRAY_LEN(in), out, op_##name);                          \
  }

STAMP_(vmovn_s16, s16, s8, GEN_I16, GEN_I8, 8)
STAMP_(vmovn_s32, s32, s16, GEN_I32, GEN_I16, 4)
STAMP_(vmovn_s64, s64, s32, GEN_I64, GEN_I32, 2)
STAMP_(vmovn_u16, u16, u8, GEN_U16, GEN_U8, 8)
STAMP_(vmovn_u32, u32, u16, GEN_U32, GEN_U16, 4)
STAMP_(vmovn_u64, u64, u32, GEN_U64, GEN_U32, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vmovn_s16", rows_vmovn_s16, NULL },
  { "vmovn_s32", rows_vmovn_s32, NULL },
  { "vmovn_s64", rows_vmovn_s64, NULL },
  { "vmovn_u16", rows_vmovn_u16, NULL },
  { "vmovn_u32", rows_vmovn_u32, NULL },
  { "vmovn_u64", rows_vmovn_u64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "movn", tests, GEN_ARRAY_LEN(tests));
}
