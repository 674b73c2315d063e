/* Rows of the 64-bit group reversals vrev64_<t>, vrev64q_<t>: a, r (N lanes each).
 *
 *   tools/gen/gen.sh neon rev64 [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* The op reverses the single vector loaded from a and stores it to r, ignoring b. rows_<name>
   gives lw_rows one input field and an output field of the same kind and lane count. */
#define STAMP_(name, ld, st, K, N)                                            \
  static void op_##name(const void *a, const void *b, void *r) {              \
    (void) b;                                                                 \
    st(r, name(ld(a)));                                                        \
  }                                                                           \
  static void rows_##name(size_t rows) {                                      \
    const lw_field in[] = { { K, N } }, out = { K, N };                  \
    lw_rows(rows, in, 1, out, 0, op_##name);                                 \
  }

/* N is 64 bits divided by the lane width for the plain forms, and twice that for the q forms.
   Every lane width below 64 bits appears, plus f32. In the q forms each 64-bit half is reversed on
   its own: vrev64q_u16 maps {0,...,7} to {3,2,1,0,7,6,5,4}, and vrev64q_s32 maps {w,x,y,z} to
   {x,w,z,y}. */
STAMP_(vrev64_s8, vld1_s8, vst1_s8, GEN_I8, 8)
STAMP_(vrev64_s16, vld1_s16, vst1_s16, GEN_I16, 4)
STAMP_(vrev64_s32, vld1_s32, vst1_s32, GEN_I32, 2)
STAMP_(vrev64_u8, vld1_u8, vst1_u8, GEN_U8, 8)
STAMP_(vrev64_u16, vld1_u16, vst1_u16, GEN_U16, 4)
STAMP_(vrev64_u32, vld1_u32, vst1_u32, GEN_U32, 2)
STAMP_(vrev64_f32, vld1_f32, vst1_f32, GEN_F32, 2)
STAMP_(vrev64q_s8, vld1q_s8, vst1q_s8, GEN_I8, 16)
STAMP_(vrev64q_s16, vld1q_s16, vst1q_s16, GEN_I16, 8)
STAMP_(vrev64q_s32, vld1q_s32, vst1q_s32, GEN_I32, 4)
STAMP_(vrev64q_u8, vld1q_u8, vst1q_u8, GEN_U8, 16)
STAMP_(vrev64q_u16, vld1q_u16, vst1q_u16, GEN_U16, 8)
STAMP_(vrev64q_u32, vld1q_u32, vst1q_u32, GEN_U32, 4)
STAMP_(vrev64q_f32, vld1q_f32, vst1q_f32, GEN_F32, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vrev64_s8", rows_vrev64_s8, NULL },
  { "vrev64_s16", rows_vrev64_s16, NULL },
  { "vrev64_s32", rows_vrev64_s32, NULL },
  { "vrev64_u8", rows_vrev64_u8, NULL },
  { "vrev64_u16", rows_vrev64_u16, NULL },
  { "vrev64_u32", rows_vrev64_u32, NULL },
  { "vrev64_f32", rows_vrev64_f32, NULL },
  { "vrev64q_s8", rows_vrev64q_s8, NULL },
  { "vrev64q_s16", rows_vrev64q_s16, NULL },
  { "vrev64q_s32", rows_vrev64q_s32, NULL },
  { "vrev64q_u8", rows_vrev64q_u8, NULL },
  { "vrev64q_u16", rows_vrev64q_u16, NULL },
  { "vrev64q_u32", rows_vrev64q_u32, NULL },
  { "vrev64q_f32", rows_vrev64q_f32, NULL },
};

int
main(int argc, char **argv) {
  /* main forwards the arguments and the 14-entry table to gen_main and returns its result. */
  return gen_main(argc, argv, "neon", "rev64", tests, GEN_ARRAY_LEN(tests));
}
