/* Rows of neon-get_high-test: the upper half of a 128-bit vector, vget_high_<t>,
 * run under qemu-aarch64.
 *
 *   tools/gen/gen.sh neon get_high [test ...]
 *
 * Row: a (2N lanes), r (N lanes).  The first two rows hold edge values. */
#include <arm_neon.h>

#include "tools/gen/gen.h"

/* One test: K lane kind, E lane type, N result lanes, LD the 128-bit load,
 * ST the 64-bit store, GET the half. */
#define GEN_HALF_(name, K, E, N, LD, ST, GET)                              \
  static void rows_##name(size_t rows) {                                  \
    for (size_t row = 0; row < rows; row++) {                             \
      E a[2 * N], r[N];                                                   \
      if (row < 2) gen_fill_edges(K, a, 2 * N, row * 2 * N);              \
      else gen_fill(K, a, 2 * N);                                         \
      gen_opaque(a);                                                      \
      ST(r, GET(LD(a)));                                                  \
      gen_opaque(r);                                                      \
      gen_row_begin();                                                    \
      gen_field(K, a, 2 * N);                                             \
      gen_field(K, r, N);                                                 \
      gen_row_end();                                                      \
    }                                                                     \
  }

GEN_HALF_(vget_high_f32, GEN_F32, float, 2, vld1q_f32, vst1_f32, vget_high_f32)
GEN_HALF_(vget_high_f64, GEN_F64, double, 1, vld1q_f64, vst1_f64, vget_high_f64)
GEN_HALF_(vget_high_s8, GEN_I8, int8_t, 8, vld1q_s8, vst1_s8, vget_high_s8)
GEN_HALF_(vget_high_s16, GEN_I16, int16_t, 4, vld1q_s16, vst1_s16, vget_high_s16)
GEN_HALF_(vget_high_s32, GEN_I32, int32_t, 2, vld1q_s32, vst1_s32, vget_high_s32)
GEN_HALF_(vget_high_s64, GEN_I64, int64_t, 1, vld1q_s64, vst1_s64, vget_high_s64)
GEN_HALF_(vget_high_u8, GEN_U8, uint8_t, 8, vld1q_u8, vst1_u8, vget_high_u8)
GEN_HALF_(vget_high_u16, GEN_U16, uint16_t, 4, vld1q_u16, vst1_u16, vget_high_u16)
GEN_HALF_(vget_high_u32, GEN_U32, uint32_t, 2, vld1q_u32, vst1_u32, vget_high_u32)
GEN_HALF_(vget_high_u64, GEN_U64, uint64_t, 1, vld1q_u64, vst1_u64, vget_high_u64)
#undef GEN_HALF_

#define GEN_TEST_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  GEN_TEST_(vget_high_f32), GEN_TEST_(vget_high_f64), GEN_TEST_(vget_high_s8),
  GEN_TEST_(vget_high_s16), GEN_TEST_(vget_high_s32), GEN_TEST_(vget_high_s64),
  GEN_TEST_(vget_high_u8), GEN_TEST_(vget_high_u16), GEN_TEST_(vget_high_u32),
  GEN_TEST_(vget_high_u64),
};
#undef GEN_TEST_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "get_high", tests, GEN_ARRAY_LEN(tests));
}
