/* Rows of the leading-zero counts.  The library's scalar helpers
 * x_vclzb_s8 ... x_vclzs_u32 (a, r: one value each) have no instruction of
 * their own: their rows come from the bit-by-bit model below and start with
 * 0, then the extremes, then random values.  The vector forms vclz_<t>,
 * vclzq_<t> (a, r: N lanes each) run the instruction.
 *
 *   tools/gen/gen.sh neon clz [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* Leading zeros of the low `bits` bits of v, one bit at a time. */
static uint64_t
model_clz(uint64_t v, unsigned bits) {
  uint64_t n = 0;
  for (unsigned i = bits; i-- > 0 && !((v >> i) & 1);) n++;
  return n;
}

/* Values of a helper's rows: fixed ones (0 first), then random. */
static void
helper_rows(size_t rows, gen_kind k, const void *fixed, size_t fixed_count) {
  size_t size = gen_kind_size(k);
  for (size_t row = 0; row < rows; row++) {
    uint64_t a = 0, r;
    if (row < fixed_count) memcpy(&a, (const char *) fixed + row * size, size);
    else gen_fill(k, &a, 1);
    r = model_clz(a, (unsigned) size * 8);
    gen_row_begin();
    gen_field_scalar(k, &a);
    gen_field_scalar(k, &r);
    gen_row_end();
  }
}

static const int8_t fixed_s8[] = { 0, -1, -35, 27, INT8_MAX, INT8_MIN };
static const int16_t fixed_s16[] = { 0, -1, INT16_MIN, INT16_MAX, 1 };
static const int32_t fixed_s32[] = { 0, -1, INT32_MIN, 1347396202, INT32_MAX, 1 };
static const uint8_t fixed_u8[] = { 0, 255, 128, 44, 119, 1 };
static const uint16_t fixed_u16[] = { 0, 65535, 32768, 1, 255 };
static const uint32_t fixed_u32[] = { 0, UINT32_MAX, UINT32_C(0x80000000), 1, 65536 };

#define HELPER_(name, K, fixed)                                      \
  static void rows_##name(size_t rows) {                             \
    helper_rows(rows, K, fixed, GEN_ARRAY_LEN(fixed));               \
  }
HELPER_(x_vclzb_s8, GEN_I8, fixed_s8)
HELPER_(x_vclzh_s16, GEN_I16, fixed_s16)
HELPER_(x_vclzs_s32, GEN_I32, fixed_s32)
HELPER_(x_vclzb_u8, GEN_U8, fixed_u8)
HELPER_(x_vclzh_u16, GEN_U16, fixed_u16)
HELPER_(x_vclzs_u32, GEN_U32, fixed_u32)
#undef HELPER_

#define STAMP1_(name, t, K, N)                                       \
  static void op_##name(const void *a, const void *b, void *r) {     \
    (void) b;                                                        \
    vst1##t(r, name(vld1##t(a)));                                    \
  }                                                                  \
  static void rows_##name(size_t rows) {                             \
    lcr_rows(rows, 1, K, K, N, N, NULL, 0, 0, op_##name);            \
  }
STAMP1_(vclz_s8, _s8, GEN_I8, 8)
STAMP1_(vclz_s16, _s16, GEN_I16, 4)
STAMP1_(vclz_s32, _s32, GEN_I32, 2)
STAMP1_(vclz_u8, _u8, GEN_U8, 8)
STAMP1_(vclz_u16, _u16, GEN_U16, 4)
STAMP1_(vclz_u32, _u32, GEN_U32, 2)
STAMP1_(vclzq_s8, q_s8, GEN_I8, 16)
STAMP1_(vclzq_s16, q_s16, GEN_I16, 8)
STAMP1_(vclzq_s32, q_s32, GEN_I32, 4)
STAMP1_(vclzq_u8, q_u8, GEN_U8, 16)
STAMP1_(vclzq_u16, q_u16, GEN_U16, 8)
STAMP1_(vclzq_u32, q_u32, GEN_U32, 4)
#undef STAMP1_

#define T_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  T_(x_vclzb_s8), T_(x_vclzh_s16), T_(x_vclzs_s32), T_(x_vclzb_u8), T_(x_vclzh_u16),
  T_(x_vclzs_u32), T_(vclz_s8), T_(vclz_s16), T_(vclz_s32), T_(vclz_u8), T_(vclz_u16),
  T_(vclz_u32), T_(vclzq_s8), T_(vclzq_s16), T_(vclzq_s32), T_(vclzq_u8), T_(vclzq_u16),
  T_(vclzq_u32),
};
#undef T_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "clz", tests, GEN_ARRAY_LEN(tests));
}
