/* Rows of the widening sums across a vector vaddlv_<t>: a (the lanes), r (the scalar).
 * The row kinds are described in across.h.
 *
 *   tools/gen/gen.sh neon addlv [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/across.h"

/* Expands to an op_ function that loads the lanes at a and stores the instruction's scalar through
   r as RT, and a rows_ function that hands a static across_test to across_rows as a sum. r points
   at a zeroed 64-bit slot, so a narrower result fills only its low bytes and the rest stays 0. */
#define STAMP_(name, K, N, D, RK, RT, ld)                                 \
  static void op_##name(const void *a, void *r) { *(RT *) r = name(ld(a)); } \
  static void rows_##name(size_t rows) {                                \
    static const across_test t = { K, N, D, RK, op_##name };            \
    across_rows(ACROSS_SUM, &t, rows);                                 \
  }

/* Row 1 sets every lane to the largest value, and the wider result still holds the sum. For
   example, 16 lanes of 127 give 2032 in int16, 16 lanes of 255 give 4080 in uint16, and 2 lanes of
   INT32_MAX give 4294967294 in int64. */
STAMP_(vaddlv_s8, GEN_I8, 8, 8, GEN_I16, int16_t, vld1_s8)
STAMP_(vaddlv_s16, GEN_I16, 4, 4, GEN_I32, int32_t, vld1_s16)
STAMP_(vaddlv_s32, GEN_I32, 2, 2, GEN_I64, int64_t, vld1_s32)
STAMP_(vaddlv_u8, GEN_U8, 8, 8, GEN_U16, uint16_t, vld1_u8)
STAMP_(vaddlv_u16, GEN_U16, 4, 4, GEN_U32, uint32_t, vld1_u16)
STAMP_(vaddlv_u32, GEN_U32, 2, 2, GEN_U64, uint64_t, vld1_u32)
STAMP_(vaddlvq_s8, GEN_I8, 16, 16, GEN_I16, int16_t, vld1q_s8)
STAMP_(vaddlvq_s16, GEN_I16, 8, 8, GEN_I32, int32_t, vld1q_s16)
STAMP_(vaddlvq_s32, GEN_I32, 4, 4, GEN_I64, int64_t, vld1q_s32)
STAMP_(vaddlvq_u8, GEN_U8, 16, 16, GEN_U16, uint16_t, vld1q_u8)
STAMP_(vaddlvq_u16, GEN_U16, 8, 8, GEN_U32, uint32_t, vld1q_u16)
STAMP_(vaddlvq_u32, GEN_U32, 4, 4, GEN_U64, uint64_t, vld1q_u32)
#undef STAMP_

static const gen_test tests[] = {
  { "vaddlv_s8", rows_vaddlv_s8, NULL },
  { "vaddlv_s16", rows_vaddlv_s16, NULL },
  { "vaddlv_s32", rows_vaddlv_s32, NULL },
  { "vaddlv_u8", rows_vaddlv_u8, NULL },
  { "vaddlv_u16", rows_vaddlv_u16, NULL },
  { "vaddlv_u32", rows_vaddlv_u32, NULL },
  { "vaddlvq_s8", rows_vaddlvq_s8, NULL },
  { "vaddlvq_s16", rows_vaddlvq_s16, NULL },
  { "vaddlvq_s32", rows_vaddlvq_s32, NULL },
  { "vaddlvq_u8", rows_vaddlvq_u8, NULL },
  { "vaddlvq_u16", rows_vaddlvq_u16, NULL },
  { "vaddlvq_u32", rows_vaddlvq_u32, NULL },
};

/* The "neon" and "addlv" strings passed to gen_main are the two words given to gen.sh in the usage
   line above. */
int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "addlv", tests, GEN_ARRAY_LEN(tests));
}
