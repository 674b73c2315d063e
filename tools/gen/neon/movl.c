/* Rows of vmovl_<t>: a in narrow lanes, the result r in wide lanes.  The
 * edge rows hold the top-bit and all-ones patterns that tell
 * sign extension from zero extension.
 *
 *   tools/gen/gen.sh neon movl [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/widen.h"

static const widen_sym edges[] = {
  W_SIGN, W_SIGNM1, W_NEG1, W_ZERO, W_ONE, W_MINP1, W_MAXM1
};

#define STAMP_(name, t, w, NK, WK, N)                                       \
  static void op_##name(const void *a, const void *b, void *r) {            \
    (void) b;                                                               \
    vst1q_##w(r, name(vld1_##t(a)));                                        \
  }                                                                         \
  static void rows_##name(size_t rows) {                                    \
    const widen_field in[] = { { NK, N, WIDEN_EDGES } };                    \
    const widen_field out = { WK, N, WIDEN_RANDOM };                        \
    widen_rows(rows, edges, GEN_ARRAY_LEN(edges) / 1, 1, in,                \
               GEN_ARRAY_LEN(in), out, op_##name);                          \
  }

STAMP_(vmovl_s8, s8, s16, GEN_I8, GEN_I16, 8)
STAMP_(vmovl_s16, s16, s32, GEN_I16, GEN_I32, 4)
STAMP_(vmovl_s32, s32, s64, GEN_I32, GEN_I64, 2)
STAMP_(vmovl_u8, u8, u16, GEN_U8, GEN_U16, 8)
STAMP_(vmovl_u16, u16, u32, GEN_U16, GEN_U32, 4)
STAMP_(vmovl_u32, u32, u64, GEN_U32, GEN_U64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vmovl_s8", rows_vmovl_s8, NULL },
  { "vmovl_s16", rows_vmovl_s16, NULL },
  { "vmovl_s32", rows_vmovl_s32, NULL },
  { "vmovl_u8", rows_vmovl_u8, NULL },
  { "vmovl_u16", rows_vmovl_u16, NULL },
  { "vmovl_u32", rows_vmovl_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "movl", tests, GEN_ARRAY_LEN(tests));
}
