/* Rows of the even-lane unzips vuzp1_<t>, vuzp1q_<t>: a, b, r (N lanes each).
 *
 *   tools/gen/gen.sh neon uzp1 [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* Stamps an op_ and rows_ pair for each intrinsic: op_ loads a and b with ld, applies name and
   stores with st. Both inputs and the result share kind K and lane count N, since an unzip returns
   as many lanes as each input; for vuzp1_s16, a = {a0, a1, a2, a3} and b = {b0, b1, b2, b3} give
   {a0, a2, b0, b2}. */
#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    st(r, name(ld(a), ld(b)));                                                        \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N }, { K, N } }, out = { K, N };                  \
    lw_rows(rows, in, 2, out, 0, op_##name);                                 \
  }

/* N must equal the lanes the ld/st pair moves: 64 bits over the lane width for vuzp1_, 128 bits
   for vuzp1q_, so f32 takes 2 and 4. */
STAMP_(vuzp1_f32, vld1_f32, vst1_f32, GEN_F32, 2)
STAMP_(vuzp1_s8, vld1_s8, vst1_s8, GEN_I8, 8)
STAMP_(vuzp1_s16, vld1_s16, vst1_s16, GEN_I16, 4)
STAMP_(vuzp1_s32, vld1_s32, vst1_s32, GEN_I32, 2)
STAMP_(vuzp1_u8, vld1_u8, vst1_u8, GEN_U8, 8)
STAMP_(vuzp1_u16, vld1_u16, vst1_u16, GEN_U16, 4)
STAMP_(vuzp1_u32, vld1_u32, vst1_u32, GEN_U32, 2)
STAMP_(vuzp1q_f32, vld1q_f32, vst1q_f32, GEN_F32, 4)
STAMP_(vuzp1q_f64, vld1q_f64, vst1q_f64, GEN_F64, 2)
STAMP_(vuzp1q_s8, vld1q_s8, vst1q_s8, GEN_I8, 16)
STAMP_(vuzp1q_s16, vld1q_s16, vst1q_s16, GEN_I16, 8)
STAMP_(vuzp1q_s32, vld1q_s32, vst1q_s32, GEN_I32, 4)
STAMP_(vuzp1q_s64, vld1q_s64, vst1q_s64, GEN_I64, 2)
STAMP_(vuzp1q_u8, vld1q_u8, vst1q_u8, GEN_U8, 16)
STAMP_(vuzp1q_u16, vld1q_u16, vst1q_u16, GEN_U16, 8)
STAMP_(vuzp1q_u32, vld1q_u32, vst1q_u32, GEN_U32, 4)
STAMP_(vuzp1q_u64, vld1q_u64, vst1q_u64, GEN_U64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vuzp1_f32", rows_vuzp1_f32, NULL },
  { "vuzp1_s8", rows_vuzp1_s8, NULL },
  { "vuzp1_s16", rows_vuzp1_s16, NULL },
  { "vuzp1_s32", rows_vuzp1_s32, NULL },
  { "vuzp1_u8", rows_vuzp1_u8, NULL },
  { "vuzp1_u16", rows_vuzp1_u16, NULL },
  { "vuzp1_u32", rows_vuzp1_u32, NULL },
  { "vuzp1q_f32", rows_vuzp1q_f32, NULL },
  { "vuzp1q_f64", rows_vuzp1q_f64, NULL },
  { "vuzp1q_s8", rows_vuzp1q_s8, NULL },
  { "vuzp1q_s16", rows_vuzp1q_s16, NULL },
  { "vuzp1q_s32", rows_vuzp1q_s32, NULL },
  { "vuzp1q_s64", rows_vuzp1q_s64, NULL },
  { "vuzp1q_u8", rows_vuzp1q_u8, NULL },
  { "vuzp1q_u16", rows_vuzp1q_u16, NULL },
  { "vuzp1q_u32", rows_vuzp1q_u32, NULL },
  { "vuzp1q_u64", rows_vuzp1q_u64, NULL },
};

int
main(int argc, char **argv) {
  /* The arguments select tests by name from the table above, and the return value is gen_main's
     exit status. */
  return gen_main(argc, argv, "neon", "uzp1", tests, GEN_ARRAY_LEN(tests));
}
