/* Rows of the narrowing moves into the upper half vmovn_high_<t>: r (N
 * narrow lanes, random, kept as the lower half), a (N wide lanes, edges as
 * for vmovn), res (2N narrow lanes).
 *
 *   tools/gen/gen.sh neon movn_high [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/widen.h"

/* wide lanes whose low half reads differently from the value */
static const widen_sym edges[] = {
  W_NOVER5, W_NALL, W_NSIGN3, W_MIN, W_MAX, W_NEG1, W_NSIGN, W_ZERO
};

#define STAMP_(name, t, n, WK, NK, N)                                             \
  static void op_##name(const void *a, const void *b, void *r) {                  \
    vst1q_##n(r, name(vld1_##n(a), vld1q_##t(b)));                                \
  }                                                                               \
  static void rows_##name(size_t rows) {                                          \
    const widen_field in[] = { { NK, N, WIDEN_RANDOM }, { WK, N, WIDEN_EDGES } }; \
    const widen_field out = { NK, 2 * N, WIDEN_RANDOM };                          \
    widen_rows(rows, edges, GEN_ARRAY_LEN(edges) / 1, 1, in,                      \
               GEN_ARRAY_LEN(in), out, op_##name);                                \
  }

STAMP_(vmovn_high_s16, s16, s8, GEN_I16, GEN_I8, 8)
STAMP_(vmovn_high_s32, s32, s16, GEN_I32, GEN_I16, 4)
STAMP_(vmovn_high_s64, s64, s32, GEN_I64, GEN_I32, 2)
STAMP_(vmovn_high_u16, u16, u8, GEN_U16, GEN_U8, 8)
STAMP_(vmovn_high_u32, u32, u16, GEN_U32, GEN_U16, 4)
STAMP_(vmovn_high_u64, u64, u32, GEN_U64, GEN_U32, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vmovn_high_s16", rows_vmovn_high_s16, NULL },
  { "vmovn_high_s32", rows_vmovn_high_s32, NULL },
  { "vmovn_high_s64", rows_vmovn_high_s64, NULL },
  { "vmovn_high_u16", rows_vmovn_high_u16, NULL },
  { "vmovn_high_u32", rows_vmovn_high_u32, NULL },
  { "vmovn_high_u64", rows_vmovn_high_u64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "movn_high", tests, GEN_ARRAY_LEN(tests));
}
