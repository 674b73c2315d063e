/* Rows of the rounding halving adds vrhadd_<t>, vrhaddq_<t>; the edge
 * rows pair the lane limits and odd values (halves round up): a, b, r (N lanes each).
 *
 *   tools/gen/gen.sh neon rhadd [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* Unlike the reversals, op_<name> loads both a and b. rows_<name> passes two input fields of the
   same kind and width, and the result keeps that kind, so out matches them. */
#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    st(r, name(ld(a), ld(b)));                                                        \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N }, { K, N } }, out = { K, N };                  \
    lw_rows(rows, in, 2, out, 0, op_##name);                                 \
  }

/* Each lane becomes (a + b + 1) >> 1 taken at full width, so the sum never wraps. For u8, 255 and
   254 give 255, and 3 and 4 give 4. For s8, -3 and -4 give -3, since the rounding goes toward plus
   infinity. The set covers 8-, 16- and 32-bit lanes in both signs. */
STAMP_(vrhadd_s8, vld1_s8, vst1_s8, GEN_I8, 8)
STAMP_(vrhadd_s16, vld1_s16, vst1_s16, GEN_I16, 4)
STAMP_(vrhadd_s32, vld1_s32, vst1_s32, GEN_I32, 2)
STAMP_(vrhadd_u8, vld1_u8, vst1_u8, GEN_U8, 8)
STAMP_(vrhadd_u16, vld1_u16, vst1_u16, GEN_U16, 4)
STAMP_(vrhadd_u32, vld1_u32, vst1_u32, GEN_U32, 2)
STAMP_(vrhaddq_s8, vld1q_s8, vst1q_s8, GEN_I8, 16)
STAMP_(vrhaddq_s16, vld1q_s16, vst1q_s16, GEN_I16, 8)
STAMP_(vrhaddq_s32, vld1q_s32, vst1q_s32, GEN_I32, 4)
STAMP_(vrhaddq_u8, vld1q_u8, vst1q_u8, GEN_U8, 16)
STAMP_(vrhaddq_u16, vld1q_u16, vst1q_u16, GEN_U16, 8)
STAMP_(vrhaddq_u32, vld1q_u32, vst1q_u32, GEN_U32, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vrhadd_s8", rows_vrhadd_s8, NULL },
  { "vrhadd_s16", rows_vrhadd_s16, NULL },
  { "vrhadd_s32", rows_vrhadd_s32, NULL },
  { "vrhadd_u8", rows_vrhadd_u8, NULL },
  { "vrhadd_u16", rows_vrhadd_u16, NULL },
  { "vrhadd_u32", rows_vrhadd_u32, NULL },
  { "vrhaddq_s8", rows_vrhaddq_s8, NULL },
  { "vrhaddq_s16", rows_vrhaddq_s16, NULL },
  { "vrhaddq_s32", rows_vrhaddq_s32, NULL },
  { "vrhaddq_u8", rows_vrhaddq_u8, NULL },
  { "vrhaddq_u16", rows_vrhaddq_u16, NULL },
  { "vrhaddq_u32", rows_vrhaddq_u32, NULL },
};

int
main(int argc, char **argv) {
  /* The table order here is the order of the entries handed to gen_main. */
  return gen_main(argc, argv, "neon", "rhadd", tests, GEN_ARRAY_LEN(tests));
}
