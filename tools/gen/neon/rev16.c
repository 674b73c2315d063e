/* Rows of the 16-bit group reversals vrev16_<t>, vrev16q_<t>: a, r (N lanes each).
 *
 *   tools/gen/gen.sh neon rev16 [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* op_<name> loads the lanes from a, applies the intrinsic and stores the result to r. b is ignored
   because the reversal takes one vector, but lw_rows calls every op with the two-input signature.
   rows_<name> describes one input and the output with the same kind K and N lanes. */
#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    (void) b;                                                                 \
    st(r, name(ld(a)));                                                        \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N } }, out = { K, N };                  \
    lw_rows(rows, in, 1, out, 0, op_##name);                                 \
  }

/* Only byte lanes appear, since a 16-bit group holds two bytes: vrev16_u8 turns lanes
   {0,1,2,3,...} into {1,0,3,2,...}. */
STAMP_(vrev16_s8, vld1_s8, vst1_s8, GEN_I8, 8)
STAMP_(vrev16_u8, vld1_u8, vst1_u8, GEN_U8, 8)
STAMP_(vrev16q_s8, vld1q_s8, vst1q_s8, GEN_I8, 16)
STAMP_(vrev16q_u8, vld1q_u8, vst1q_u8, GEN_U8, 16)
#undef STAMP_

static const gen_test tests[] = {
  { "vrev16_s8", rows_vrev16_s8, NULL },
  { "vrev16_u8", rows_vrev16_u8, NULL },
  { "vrev16q_s8", rows_vrev16q_s8, NULL },
  { "vrev16q_u8", rows_vrev16q_u8, NULL },
};

int
main(int argc, char **argv) {
  /* GEN_ARRAY_LEN counts the entries, so a new STAMP_ line needs its own row in tests. */
  return gen_main(argc, argv, "neon", "rev16", tests, GEN_ARRAY_LEN(tests));
}
