/* Rows of the bit tests vtst_<t>, vtstq_<t>: a, b (N lanes), r (N unsigned
 * lanes, all ones where a AND b is nonzero).  The first row of vtst_u8 is
 * a worked example: 89 AND 57 is 25 (all ones), 123 AND 132 is 0.
 *
 *   tools/gen/gen.sh neon tst [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* Example inputs for the first row of vtst_u8, paired lane by lane with ex_b. */
static const uint8_t ex_a[8] = { 89, 123, 0, 255, 1, 128, 15, 170 };
/* Lane results: 89&57 = 25 and 1&1 = 1, so those lanes become 255. 123&132, 0&255, 255&0, 128&127,
   15&16 and 170&85 are all 0, so r is {255,0,0,0,255,0,0,0}. */
static const uint8_t ex_b[8] = { 57, 132, 255, 0, 1, 127, 16, 85 };
/* One fixed row of 8 lanes. Only vtst_u8 names it, and its lanes are uint8_t and 8 wide, like ex_a
   and ex_b. */
static const lcr_fixed example[] = { { ex_a, ex_b, 8 } };

/* t is the load suffix for a and b, and rt is the store suffix for r. The result is the unsigned
   kind KR of the same width, even for signed inputs. lcr_rows gets 2 inputs and N as both the
   input and output lane count. */
#define STAMP2_(name, t, rt, K, KR, N, FIXED, NFIXED, FLAGS)             \
  static void op_##name(const void *a, const void *b, void *r) {         \
    vst1##rt(r, name(vld1##t(a), vld1##t(b)));                           \
  }                                                                      \
  static void rows_##name(size_t rows) {                                 \
    lcr_rows(rows, 2, K, KR, N, N, FIXED, NFIXED, FLAGS, op_##name);     \
  }
/* FLAGS is 0 on every line, and only vtst_u8 passes fixed rows. 64-bit lanes are covered too, 1
   per plain vector and 2 per q vector. */
STAMP2_(vtst_s8, _s8, _u8, GEN_I8, GEN_U8, 8, NULL, 0, 0)
STAMP2_(vtst_s16, _s16, _u16, GEN_I16, GEN_U16, 4, NULL, 0, 0)
STAMP2_(vtst_s32, _s32, _u32, GEN_I32, GEN_U32, 2, NULL, 0, 0)
STAMP2_(vtst_s64, _s64, _u64, GEN_I64, GEN_U64, 1, NULL, 0, 0)
STAMP2_(vtst_u8, _u8, _u8, GEN_U8, GEN_U8, 8, example, 1, 0)
STAMP2_(vtst_u16, _u16, _u16, GEN_U16, GEN_U16, 4, NULL, 0, 0)
STAMP2_(vtst_u32, _u32, _u32, GEN_U32, GEN_U32, 2, NULL, 0, 0)
STAMP2_(vtst_u64, _u64, _u64, GEN_U64, GEN_U64, 1, NULL, 0, 0)
STAMP2_(vtstq_s8, q_s8, q_u8, GEN_I8, GEN_U8, 16, NULL, 0, 0)
STAMP2_(vtstq_s16, q_s16, q_u16, GEN_I16, GEN_U16, 8, NULL, 0, 0)
STAMP2_(vtstq_s32, q_s32, q_u32, GEN_I32, GEN_U32, 4, NULL, 0, 0)
STAMP2_(vtstq_s64, q_s64, q_u64, GEN_I64, GEN_U64, 2, NULL, 0, 0)
STAMP2_(vtstq_u8, q_u8, q_u8, GEN_U8, GEN_U8, 16, NULL, 0, 0)
STAMP2_(vtstq_u16, q_u16, q_u16, GEN_U16, GEN_U16, 8, NULL, 0, 0)
STAMP2_(vtstq_u32, q_u32, q_u32, GEN_U32, GEN_U32, 4, NULL, 0, 0)
STAMP2_(vtstq_u64, q_u64, q_u64, GEN_U64, GEN_U64, 2, NULL, 0, 0)
#undef STAMP2_

static const gen_test tests[] = {
  { "vtst_s8", rows_vtst_s8, NULL },
  { "vtst_s16", rows_vtst_s16, NULL },
  { "vtst_s32", rows_vtst_s32, NULL },
  { "vtst_s64", rows_vtst_s64, NULL },
  { "vtst_u8", rows_vtst_u8, NULL },
  { "vtst_u16", rows_vtst_u16, NULL },
  { "vtst_u32", rows_vtst_u32, NULL },
  { "vtst_u64", rows_vtst_u64, NULL },
  { "vtstq_s8", rows_vtstq_s8, NULL },
  { "vtstq_s16", rows_vtstq_s16, NULL },
  { "vtstq_s32", rows_vtstq_s32, NULL },
  { "vtstq_s64", rows_vtstq_s64, NULL },
  { "vtstq_u8", rows_vtstq_u8, NULL },
  { "vtstq_u16", rows_vtstq_u16, NULL },
  { "vtstq_u32", rows_vtstq_u32, NULL },
  { "vtstq_u64", rows_vtstq_u64, NULL },
};

int
main(int argc, char **argv) {
  /* main forwards the arguments and the 16-entry table to gen_main and returns its result. */
  return gen_main(argc, argv, "neon", "tst", tests, GEN_ARRAY_LEN(tests));
}
