/* Rows of vmla_n_<t> / vmlaq_n_<t>: a, b and the result r in lanes of one
 * type, c a scalar of that type.  Edge rows show the wrap of the
 * product and of the sum in integer lanes.
 *
 *   tools/gen/gen.sh neon mla_n [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/mul-rows.h"

#define STAMP_(name, q, t, lane_t, K, N)                                          \
  static void op_##name(void *const *in, void *r) {                               \
    vst1##q##_##t(r, name(vld1##q##_##t(in[0]), vld1##q##_##t(in[1]),             \
                          *(const lane_t *) in[2]));                              \
  }                                                                               \
  static void rows_##name(size_t rows) {                                          \
    const mul_field in[] = { { K, N, 0 }, { K, N, 0 }, { K, 1, 1 } };             \
    mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { K, N, 0 }, op_##name);    \
  }

STAMP_(vmla_n_f32, , f32, float, GEN_F32, 2)
STAMP_(vmla_n_s16, , s16, int16_t, GEN_I16, 4)
STAMP_(vmla_n_s32, , s32, int32_t, GEN_I32, 2)
STAMP_(vmla_n_u16, , u16, uint16_t, GEN_U16, 4)
STAMP_(vmla_n_u32, , u32, uint32_t, GEN_U32, 2)
STAMP_(vmlaq_n_f32, q, f32, float, GEN_F32, 4)
STAMP_(vmlaq_n_s16, q, s16, int16_t, GEN_I16, 8)
STAMP_(vmlaq_n_s32, q, s32, int32_t, GEN_I32, 4)
STAMP_(vmlaq_n_u16, q, u16, uint16_t, GEN_U16, 8)
STAMP_(vmlaq_n_u32, q, u32, uint32_t, GEN_U32, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vmla_n_f32", rows_vmla_n_f32, NULL },
  { "vmla_n_s16", rows_vmla_n_s16, NULL },
  { "vmla_n_s32", rows_vmla_n_s32, NULL },
  { "vmla_n_u16", rows_vmla_n_u16, NULL },
  { "vmla_n_u32", rows_vmla_n_u32, NULL },
  { "vmlaq_n_f32", rows_vmlaq_n_f32, NULL },
  { "vmlaq_n_s16", rows_vmlaq_n_s16, NULL },
  { "vmlaq_n_s32", rows_vmlaq_n_s32, NULL },
  { "vmlaq_n_u16", rows_vmlaq_n_u16, NULL },
  { "vmlaq_n_u32", rows_vmlaq_n_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "mla_n", tests, GEN_ARRAY_LEN(tests));
}
