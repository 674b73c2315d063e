/* Rows of the multiplies by a scalar vmul_n_<t> / vmulq_n_<t>: a (N lanes),
 * b (scalar), r (N lanes).  Edge rows multiply the limits (products that
 * wrap, NaN, infinities, -0.0).
 *
 *   tools/gen/gen.sh neon mul_n [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/mul-rows.h"

/* vld1##q##_##t pastes to vld1_f32 when q is empty and to vld1q_f32 when it is q, so one macro
   covers both widths. The scalar b is read from in[1] as lane_t and multiplied into each lane. Its
   field has one lane and the scalar flag, so it is printed as a plain value. */
#define STAMP_(name, q, t, lane_t, K, N)                                          \
  static void op_##name(void *const *in, void *r) {                               \
    vst1##q##_##t(r, name(vld1##q##_##t(in[0]), *(const lane_t *) in[1]));        \
  }                                                                               \
  static void rows_##name(size_t rows) {                                          \
    const mul_field in[] = { { K, N, 0 }, { K, 1, 1 } };                          \
    mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { K, N, 0 }, op_##name);    \
  }

/* For vmul_n_s16 (N = 4), the first edge row starts a at edge entry 0 and b at entry 3. The second
   starts a at 4 and b at 4, so b meets different limits in each row. Float lanes outside the edge
   rows are random decimals in [-1000, 1000]. */
STAMP_(vmul_n_f32, , f32, float, GEN_F32, 2)
STAMP_(vmul_n_f64, , f64, double, GEN_F64, 1)
STAMP_(vmul_n_s16, , s16, int16_t, GEN_I16, 4)
STAMP_(vmul_n_s32, , s32, int32_t, GEN_I32, 2)
STAMP_(vmul_n_u16, , u16, uint16_t, GEN_U16, 4)
STAMP_(vmul_n_u32, , u32, uint32_t, GEN_U32, 2)
STAMP_(vmulq_n_f32, q, f32, float, GEN_F32, 4)
STAMP_(vmulq_n_f64, q, f64, double, GEN_F64, 2)
STAMP_(vmulq_n_s16, q, s16, int16_t, GEN_I16, 8)
STAMP_(vmulq_n_s32, q, s32, int32_t, GEN_I32, 4)
STAMP_(vmulq_n_u16, q, u16, uint16_t, GEN_U16, 8)
STAMP_(vmulq_n_u32, q, u32, uint32_t, GEN_U32, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vmul_n_f32", rows_vmul_n_f32, NULL },
  { "vmul_n_f64", rows_vmul_n_f64, NULL },
  { "vmul_n_s16", rows_vmul_n_s16, NULL },
  { "vmul_n_s32", rows_vmul_n_s32, NULL },
  { "vmul_n_u16", rows_vmul_n_u16, NULL },
  { "vmul_n_u32", rows_vmul_n_u32, NULL },
  { "vmulq_n_f32", rows_vmulq_n_f32, NULL },
  { "vmulq_n_f64", rows_vmulq_n_f64, NULL },
  { "vmulq_n_s16", rows_vmulq_n_s16, NULL },
  { "vmulq_n_s32", rows_vmulq_n_s32, NULL },
  { "vmulq_n_u16", rows_vmulq_n_u16, NULL },
  { "vmulq_n_u32", rows_vmulq_n_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "mul_n", tests, GEN_ARRAY_LEN(tests));
}
