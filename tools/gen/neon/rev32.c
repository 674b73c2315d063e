/* Rows of the 32-bit group reversals vrev32_<t>, vrev32q_<t>: a, r (N lanes each).
 *
 *   tools/gen/gen.sh neon rev32 [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* Each stamped op reads the lane bytes from a and writes the reversed vector to r, leaving b
   unused. The single input field and out share kind K and lane count N, because a reversal only
   moves lanes and never changes their type. */
#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    (void) b;                                                                 \
    st(r, name(ld(a)));                                                        \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N } }, out = { K, N };                  \
    lw_rows(rows, in, 1, out, 0, op_##name);                                 \
  }

/* Only 8- and 16-bit lanes appear, the two widths that fit more than once in a 32-bit group.
   vrev32_u8 maps {0,...,7} to {3,2,1,0,7,6,5,4}, and vrev32_u16 maps {a,b,c,d} to {b,a,d,c}. */
STAMP_(vrev32_s8, vld1_s8, vst1_s8, GEN_I8, 8)
STAMP_(vrev32_s16, vld1_s16, vst1_s16, GEN_I16, 4)
STAMP_(vrev32_u8, vld1_u8, vst1_u8, GEN_U8, 8)
STAMP_(vrev32_u16, vld1_u16, vst1_u16, GEN_U16, 4)
STAMP_(vrev32q_s8, vld1q_s8, vst1q_s8, GEN_I8, 16)
STAMP_(vrev32q_s16, vld1q_s16, vst1q_s16, GEN_I16, 8)
STAMP_(vrev32q_u8, vld1q_u8, vst1q_u8, GEN_U8, 16)
STAMP_(vrev32q_u16, vld1q_u16, vst1q_u16, GEN_U16, 8)
#undef STAMP_

static const gen_test tests[] = {
  { "vrev32_s8", rows_vrev32_s8, NULL },
  { "vrev32_s16", rows_vrev32_s16, NULL },
  { "vrev32_u8", rows_vrev32_u8, NULL },
  { "vrev32_u16", rows_vrev32_u16, NULL },
  { "vrev32q_s8", rows_vrev32q_s8, NULL },
  { "vrev32q_s16", rows_vrev32q_s16, NULL },
  { "vrev32q_u8", rows_vrev32q_u8, NULL },
  { "vrev32q_u16", rows_vrev32q_u16, NULL },
};

int
main(int argc, char **argv) {
  /* The strings "neon" and "rev32" name this generator as in the usage line. The exit status is
     whatever gen_main returns. */
  return gen_main(argc, argv, "neon", "rev32", tests, GEN_ARRAY_LEN(tests));
}
