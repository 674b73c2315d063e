/* Rows of the leading-sign counts vcls_<t>, vclsq_<t> (t = s8, s16, s32):
 * a, r (N signed lanes), and of the same instructions on unsigned data
 * ("vcls_u8" ... "vclsq_u32"): a (N unsigned lanes) passed bit for bit to
 * the signed instruction, r (N signed lanes).  The first rows of vcls_s8,
 * vcls_s32 and vcls_u8 are worked examples.
 *
 *   tools/gen/gen.sh neon cls [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

static const int8_t ex_s8[8] = { 0, -1, -2, 6, -1, -4, 8, -1 };
static const int8_t ex2_s8[8] = { -97, INT8_MIN, INT8_MAX, 1, 63, -64, 64, -65 };
static const lcr_fixed example_s8[] = { { ex_s8, NULL, 8 }, { ex2_s8, NULL, 8 } };
static const int32_t ex_s32[2] = { 0, -1 };
static const lcr_fixed example_s32[] = { { ex_s32, NULL, 2 } };
static const uint8_t ex_u8[8] = { 0, 255, 113, 36, 14, 0, 3, 31 };
static const lcr_fixed example_u8[] = { { ex_u8, NULL, 8 } };

#define STAMP1_(name, t, K, N, FIXED, NFIXED)                        \
  static void op_##name(const void *a, const void *b, void *r) {     \
    (void) b;                                                        \
    vst1##t(r, name(vld1##t(a)));                                    \
  }                                                                  \
  static void rows_##name(size_t rows) {                             \
    lcr_rows(rows, 1, K, K, N, N, FIXED, NFIXED, 0, op_##name);      \
  }
STAMP1_(vcls_s8, _s8, GEN_I8, 8, example_s8, 2)
STAMP1_(vcls_s16, _s16, GEN_I16, 4, NULL, 0)
STAMP1_(vcls_s32, _s32, GEN_I32, 2, example_s32, 1)
STAMP1_(vclsq_s8, q_s8, GEN_I8, 16, NULL, 0)
STAMP1_(vclsq_s16, q_s16, GEN_I16, 8, NULL, 0)
STAMP1_(vclsq_s32, q_s32, GEN_I32, 4, NULL, 0)
#undef STAMP1_

/* unsigned data through the signed instruction */
#define UNSIGNED_(test, fn, u, s, cast, KU, KS, N, FIXED, NFIXED)        \
  static void op_##test(const void *a, const void *b, void *r) {         \
    (void) b;                                                            \
    vst1##s(r, fn(cast(vld1##u(a))));                                    \
  }                                                                      \
  static void rows_##test(size_t rows) {                                 \
    lcr_rows(rows, 1, KU, KS, N, N, FIXED, NFIXED, 0, op_##test);        \
  }
UNSIGNED_(vcls_u8, vcls_s8, _u8, _s8, vreinterpret_s8_u8, GEN_U8, GEN_I8, 8, example_u8, 1)
UNSIGNED_(vcls_u16, vcls_s16, _u16, _s16, vreinterpret_s16_u16, GEN_U16, GEN_I16, 4, NULL, 0)
UNSIGNED_(vcls_u32, vcls_s32, _u32, _s32, vreinterpret_s32_u32, GEN_U32, GEN_I32, 2, NULL, 0)
UNSIGNED_(vclsq_u8, vclsq_s8, q_u8, q_s8, vreinterpretq_s8_u8, GEN_U8, GEN_I8, 16, NULL, 0)
UNSIGNED_(vclsq_u16, vclsq_s16, q_u16, q_s16, vreinterpretq_s16_u16, GEN_U16, GEN_I16, 8, NULL, 0)
UNSIGNED_(vclsq_u32, vclsq_s32, q_u32, q_s32, vreinterpretq_s32_u32, GEN_U32, GEN_I32, 4, NULL, 0)
#undef UNSIGNED_

#define T_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  T_(vcls_s8), T_(vcls_s16), T_(vcls_s32), T_(vclsq_s8), T_(vclsq_s16), T_(vclsq_s32),
  T_(vcls_u8), T_(vcls_u16), T_(vcls_u32), T_(vclsq_u8), T_(vclsq_u16), T_(vclsq_u32),
};
#undef T_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "cls", tests, GEN_ARRAY_LEN(tests));
}
