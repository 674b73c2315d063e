/* Rows of vaddw_high_<t>: a and the result r in wide lanes, b a whole
 * 128-bit vector whose random low half must not matter.
 * Edge rows pair the limits lane by lane to show the wrap of the wide lane
 * (INT32_MAX + 1, 0 - 1).
 *
 *   tools/gen/gen.sh neon addw_high [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/widen.h"

/* (a, b) lane pairs: a in the wide lane type, b in the narrow one */
static const widen_sym edges[] = {
  W_MAX, W_ONE,    W_MIN, W_NEG1,    W_MAX, W_MAX,   W_MIN, W_MIN,
  W_NEG1, W_ONE,   W_ZERO, W_MIN,    W_MAXM1, W_MAX, W_MINP1, W_NEG1
};

#define STAMP_(name, t, w, NK, WK, N)                                               \
  static void op_##name(const void *a, const void *b, void *r) {                    \
    vst1q_##w(r, name(vld1q_##w(a), vld1q_##t(b)));                                 \
  }                                                                                 \
  static void rows_##name(size_t rows) {                                            \
    const widen_field in[] = { { WK, N, WIDEN_EDGES }, { NK, 2 * N, WIDEN_HIGH } }; \
    const widen_field out = { WK, N, WIDEN_RANDOM };                                \
    widen_rows(rows, edges, GEN_ARRAY_LEN(edges) / 2, 2, in,                        \
               GEN_ARRAY_LEN(in), out, op_##name);                                  \
  }

STAMP_(vaddw_high_s8, s8, s16, GEN_I8, GEN_I16, 8)
STAMP_(vaddw_high_s16, s16, s32, GEN_I16, GEN_I32, 4)
STAMP_(vaddw_high_s32, s32, s64, GEN_I32, GEN_I64, 2)
STAMP_(vaddw_high_u8, u8, u16, GEN_U8, GEN_U16, 8)
STAMP_(vaddw_high_u16, u16, u32, GEN_U16, GEN_U32, 4)
STAMP_(vaddw_high_u32, u32, u64, GEN_U32, GEN_U64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vaddw_high_s8", rows_vaddw_high_s8, NULL },
  { "vaddw_high_s16", rows_vaddw_high_s16, NULL },
  { "vaddw_high_s32", rows_vaddw_high_s32, NULL },
  { "vaddw_high_u8", rows_vaddw_high_u8, NULL },
  { "vaddw_high_u16", rows_vaddw_high_u16, NULL },
  { "vaddw_high_u32", rows_vaddw_high_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "addw_high", tests, GEN_ARRAY_LEN(tests));
}
