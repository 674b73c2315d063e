/* Rows of the sums across a vector vaddv_<t>: a (the lanes), r (the scalar).
 * The row kinds are described in across.h.
 *
 *   tools/gen/gen.sh neon addv [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/across.h"

/* Same stamp as the widening sums, but here RT is the lane type itself, so the scalar sum wraps in
   the lane width. For the GEN_F32 and GEN_F64 kinds, across_rows takes r from its own lane-order
   sum rather than from op_. */
#define STAMP_(name, K, N, D, RK, RT, ld)                                 \
  static void op_##name(const void *a, void *r) { *(RT *) r = name(ld(a)); } \
  static void rows_##name(size_t rows) {                                \
    static const across_test t = { K, N, D, RK, op_##name };            \
    across_rows(ACROSS_SUM, &t, rows);                                 \
  }

/* Row 1 sets every lane to the largest value to show the wrap. vaddv_s8 sums 8 × 127 = 1016, which
   wraps to -8, and vaddvq_u8 sums 16 × 255 = 4080, which wraps to 240. vaddvq_f64 and vaddvq_s64
   declare more elements than lanes, so the printed a ends in zeros; 8 declared int64 elements fill
   all 64 bytes of the row buffer. */
STAMP_(vaddv_f32, GEN_F32, 2, 2, GEN_F32, float32_t, vld1_f32)
STAMP_(vaddv_s8, GEN_I8, 8, 8, GEN_I8, int8_t, vld1_s8)
STAMP_(vaddv_s16, GEN_I16, 4, 4, GEN_I16, int16_t, vld1_s16)
STAMP_(vaddv_s32, GEN_I32, 2, 2, GEN_I32, int32_t, vld1_s32)
STAMP_(vaddv_u8, GEN_U8, 8, 8, GEN_U8, uint8_t, vld1_u8)
STAMP_(vaddv_u16, GEN_U16, 4, 4, GEN_U16, uint16_t, vld1_u16)
STAMP_(vaddv_u32, GEN_U32, 2, 2, GEN_U32, uint32_t, vld1_u32)
STAMP_(vaddvq_f32, GEN_F32, 4, 4, GEN_F32, float32_t, vld1q_f32)
STAMP_(vaddvq_f64, GEN_F64, 2, 4, GEN_F64, float64_t, vld1q_f64)
STAMP_(vaddvq_s8, GEN_I8, 16, 16, GEN_I8, int8_t, vld1q_s8)
STAMP_(vaddvq_s16, GEN_I16, 8, 8, GEN_I16, int16_t, vld1q_s16)
STAMP_(vaddvq_s32, GEN_I32, 4, 4, GEN_I32, int32_t, vld1q_s32)
STAMP_(vaddvq_s64, GEN_I64, 2, 8, GEN_I64, int64_t, vld1q_s64)
STAMP_(vaddvq_u8, GEN_U8, 16, 16, GEN_U8, uint8_t, vld1q_u8)
STAMP_(vaddvq_u16, GEN_U16, 8, 8, GEN_U16, uint16_t, vld1q_u16)
STAMP_(vaddvq_u32, GEN_U32, 4, 4, GEN_U32, uint32_t, vld1q_u32)
STAMP_(vaddvq_u64, GEN_U64, 2, 8, GEN_U64, uint64_t, vld1q_u64)
#undef STAMP_

static const gen_test tests[] = {
  { "vaddv_f32", rows_vaddv_f32, NULL },
  { "vaddv_s8", rows_vaddv_s8, NULL },
  { "vaddv_s16", rows_vaddv_s16, NULL },
  { "vaddv_s32", rows_vaddv_s32, NULL },
  { "vaddv_u8", rows_vaddv_u8, NULL },
  { "vaddv_u16", rows_vaddv_u16, NULL },
  { "vaddv_u32", rows_vaddv_u32, NULL },
  { "vaddvq_f32", rows_vaddvq_f32, NULL },
  { "vaddvq_f64", rows_vaddvq_f64, NULL },
  { "vaddvq_s8", rows_vaddvq_s8, NULL },
  { "vaddvq_s16", rows_vaddvq_s16, NULL },
  { "vaddvq_s32", rows_vaddvq_s32, NULL },
  { "vaddvq_s64", rows_vaddvq_s64, NULL },
  { "vaddvq_u8", rows_vaddvq_u8, NULL },
  { "vaddvq_u16", rows_vaddvq_u16, NULL },
  { "vaddvq_u32", rows_vaddvq_u32, NULL },
  { "vaddvq_u64", rows_vaddvq_u64, NULL },
};

/* gen_main receives the seventeen tests, the 64-bit forms first, under the names "neon" and "addv"
   that gen.sh takes. */
int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "addv", tests, GEN_ARRAY_LEN(tests));
}
