/* Rows of vaddl_<t>: a and b in narrow lanes, the result r in wide lanes.
 * Edge rows pair the limits lane by lane to show the exact sums.
 *
 *   tools/gen/gen.sh neon addl [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/widen.h"

/* (a, b) lane pairs */
static const widen_sym edges[] = {
  W_MIN, W_MIN,    W_MAX, W_MAX,     W_MIN, W_MAX,   W_NEG1, W_ONE,
  W_MAX, W_NEG1,   W_ZERO, W_MIN,    W_ONE, W_MAX,   W_MINP1, W_MAXM1
};

#define STAMP_(name, t, w, NK, WK, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {                 \
    vst1q_##w(r, name(vld1_##t(a), vld1_##t(b)));                                \
  }                                                                              \
  static void rows_##name(size_t rows) {                                         \
    const widen_field in[] = { { NK, N, WIDEN_EDGES }, { NK, N, WIDEN_EDGES } }; \
    const widen_field out = { WK, N, WIDEN_RANDOM };                             \
    widen_rows(rows, edges, GEN_ARRAY_LEN(edges) / 2, 2, in,                     \
               GEN_ARRAY_LEN(in), out, op_##name);                               \
  }

STAMP_(vaddl_s8, s8, s16, GEN_I8, GEN_I16, 8)
STAMP_(vaddl_s16, s16, s32, GEN_I16, GEN_I32, 4)
STAMP_(vaddl_s32, s32, s64, GEN_I32, GEN_I64, 2)
STAMP_(vaddl_u8, u8, u16, GEN_U8, GEN_U16, 8)
STAMP_(vaddl_u16, u16, u32, GEN_U16, GEN_U32, 4)
STAMP_(vaddl_u32, u32, u64, GEN_U32, GEN_U64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vaddl_s8", rows_vaddl_s8, NULL },
  { "vaddl_s16", rows_vaddl_s16, NULL },
  { "vaddl_s32", rows_vaddl_s32, NULL },
  { "vaddl_u8", rows_vaddl_u8, NULL },
  { "vaddl_u16", rows_vaddl_u16, NULL },
  { "vaddl_u32", rows_vaddl_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "addl", tests, GEN_ARRAY_LEN(tests));
}
