/* Rows of neon-combine-test: vcombine_<t> joins two 64-bit vectors, run
 * under qemu-aarch64.
 *
 *   tools/gen/gen.sh neon combine [test ...]
 *
 * Row: a (N lanes, the low half), b (N lanes, the high half), r (2N
 * lanes).  The first two rows hold edge values. */
#include <arm_neon.h>

#include "tools/gen/rows.h"

/* One test: K lane kind, E lane type, N lanes per half, LD the 64-bit
 * load, ST the 128-bit store, COMBINE the join. */
#define GEN_COMBINE_(name, K, E, N, LD, ST, COMBINE)                       \
  static void rows_##name(size_t rows) {                                  \
    for (size_t row = 0; row < rows; row++) {                             \
      E a[N], b[N], r[2 * N];                                             \
      if (row < 2) {                                                      \
        gen_fill_edges(K, a, N, row * 2 * N);                             \
        gen_fill_edges(K, b, N, row * 2 * N + N);                         \
      } else {                                                            \
        gen_fill(K, a, N);                                                \
        gen_fill(K, b, N);                                                \
      }                                                                   \
      gen_opaque(a);                                                      \
      gen_opaque(b);                                                      \
      ST(r, COMBINE(LD(a), LD(b)));                                       \
      gen_opaque(r);                                                      \
      gen_row_begin();                                                    \
      gen_field(K, a, N);                                                 \
      gen_field(K, b, N);                                                 \
      gen_field(K, r, 2 * N);                                             \
      gen_row_end();                                                      \
    }                                                                     \
  }

GEN_COMBINE_(vcombine_f32, GEN_F32, float, 2, vld1_f32, vst1q_f32, vcombine_f32)
GEN_COMBINE_(vcombine_f64, GEN_F64, double, 1, vld1_f64, vst1q_f64, vcombine_f64)
GEN_COMBINE_(vcombine_s8, GEN_I8, int8_t, 8, vld1_s8, vst1q_s8, vcombine_s8)
GEN_COMBINE_(vcombine_s16, GEN_I16, int16_t, 4, vld1_s16, vst1q_s16, vcombine_s16)
GEN_COMBINE_(vcombine_s32, GEN_I32, int32_t, 2, vld1_s32, vst1q_s32, vcombine_s32)
GEN_COMBINE_(vcombine_s64, GEN_I64, int64_t, 1, vld1_s64, vst1q_s64, vcombine_s64)
GEN_COMBINE_(vcombine_u8, GEN_U8, uint8_t, 8, vld1_u8, vst1q_u8, vcombine_u8)
GEN_COMBINE_(vcombine_u16, GEN_U16, uint16_t, 4, vld1_u16, vst1q_u16, vcombine_u16)
GEN_COMBINE_(vcombine_u32, GEN_U32, uint32_t, 2, vld1_u32, vst1q_u32, vcombine_u32)
GEN_COMBINE_(vcombine_u64, GEN_U64, uint64_t, 1, vld1_u64, vst1q_u64, vcombine_u64)
#undef GEN_COMBINE_

#define GEN_TEST_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  GEN_TEST_(vcombine_f32), GEN_TEST_(vcombine_f64), GEN_TEST_(vcombine_s8),
  GEN_TEST_(vcombine_s16), GEN_TEST_(vcombine_s32), GEN_TEST_(vcombine_s64),
  GEN_TEST_(vcombine_u8), GEN_TEST_(vcombine_u16), GEN_TEST_(vcombine_u32),
  GEN_TEST_(vcombine_u64),
};
#undef GEN_TEST_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "combine", tests, GEN_ARRAY_LEN(tests));
}
