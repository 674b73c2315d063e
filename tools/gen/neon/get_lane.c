/* Rows of neon-get_lane-test: the lane reads vget_lane_<t> and
 * vgetq_lane_<t>, run under qemu-aarch64.
 *
 *   tools/gen/gen.sh neon get_lane [test ...]
 *
 * Row: a (the vector's lanes), b (the lane number), r (the lane read); the
 * one-lane 64-bit tests have no b.  The first two rows hold edge values.
 * Lanes follow a fixed sequence where one is given, else row 0 reads the
 * highest lane, row 1 lane 0 and the others random lanes.  The vget_lane_u8
 * row carries 16 lanes in a, of which the load reads the first 8. */
#include <arm_neon.h>

#include "tools/gen/rows.h"
#include "tools/gen/neon/lane-switch.h"

static const int lanes_vget_lane_s8[8] = { 2, 4, 1, 0, 6, 3, 6, 4 };
static const int lanes_vgetq_lane_s8[8] = { 4, 4, 11, 5, 11, 8, 1, 2 };
static const int lanes_vgetq_lane_u8[8] = { 14, 6, 2, 6, 13, 5, 2, 10 };

/* One test: K lane kind, E lane type, N lanes read by LD, M lanes in the
 * row's a, V the vector type, GET the lane read, LANES the lane sequence
 * (NULL: highest, 0, random), ONE: the one-lane types (no lane field). */
#define GEN_GET_LANE_(name, K, E, N, M, V, LD, GET, LANES, ONE)            \
  static void rows_##name(size_t rows) {                                  \
    const int *lanes = LANES;                                             \
    for (size_t row = 0; row < rows; row++) {                             \
      E a[M], r;                                                          \
      int lane;                                                           \
      if (ONE) lane = 0;                                                  \
      else if (lanes) lane = lanes[row % 8];                              \
      else if (row == 0) lane = N - 1;                                    \
      else if (row == 1) lane = 0;                                        \
      else lane = (int) gen_below(N);                                     \
      if (row < 2) gen_fill_edges(K, a, M, row * M);                      \
      else gen_fill(K, a, M);                                             \
      gen_opaque(a);                                                      \
      V v = LD(a);                                                        \
      switch (lane) { GEN_LANES_##N##_(r =, GET, v) }                     \
      gen_opaque(&r);                                                     \
      gen_row_begin();                                                    \
      gen_field(K, a, M);                                                 \
      if (!(ONE)) gen_field_int(lane);                                    \
      gen_field_scalar(K, &r);                                            \
      gen_row_end();                                                      \
    }                                                                     \
  }

GEN_GET_LANE_(vget_lane_f32, GEN_F32, float, 2, 2, float32x2_t, vld1_f32, vget_lane_f32, NULL, 0)
GEN_GET_LANE_(vget_lane_f64, GEN_F64, double, 1, 1, float64x1_t, vld1_f64, vget_lane_f64, NULL, 1)
GEN_GET_LANE_(vget_lane_s8, GEN_I8, int8_t, 8, 8, int8x8_t, vld1_s8, vget_lane_s8, lanes_vget_lane_s8, 0)
GEN_GET_LANE_(vget_lane_s16, GEN_I16, int16_t, 4, 4, int16x4_t, vld1_s16, vget_lane_s16, NULL, 0)
GEN_GET_LANE_(vget_lane_s32, GEN_I32, int32_t, 2, 2, int32x2_t, vld1_s32, vget_lane_s32, NULL, 0)
GEN_GET_LANE_(vget_lane_s64, GEN_I64, int64_t, 1, 1, int64x1_t, vld1_s64, vget_lane_s64, NULL, 1)
GEN_GET_LANE_(vget_lane_u8, GEN_U8, uint8_t, 8, 16, uint8x8_t, vld1_u8, vget_lane_u8, NULL, 0)
GEN_GET_LANE_(vget_lane_u16, GEN_U16, uint16_t, 4, 4, uint16x4_t, vld1_u16, vget_lane_u16, NULL, 0)
GEN_GET_LANE_(vget_lane_u32, GEN_U32, uint32_t, 2, 2, uint32x2_t, vld1_u32, vget_lane_u32, NULL, 0)
GEN_GET_LANE_(vget_lane_u64, GEN_U64, uint64_t, 1, 1, uint64x1_t, vld1_u64, vget_lane_u64, NULL, 1)
GEN_GET_LANE_(vgetq_lane_f32, GEN_F32, float, 4, 4, float32x4_t, vld1q_f32, vgetq_lane_f32, NULL, 0)
GEN_GET_LANE_(vgetq_lane_f64, GEN_F64, double, 2, 2, float64x2_t, vld1q_f64, vgetq_lane_f64, NULL, 0)
GEN_GET_LANE_(vgetq_lane_s8, GEN_I8, int8_t, 16, 16, int8x16_t, vld1q_s8, vgetq_lane_s8, lanes_vgetq_lane_s8, 0)
GEN_GET_LANE_(vgetq_lane_s16, GEN_I16, int16_t, 8, 8, int16x8_t, vld1q_s16, vgetq_lane_s16, NULL, 0)
GEN_GET_LANE_(vgetq_lane_s32, GEN_I32, int32_t, 4, 4, int32x4_t, vld1q_s32, vgetq_lane_s32, NULL, 0)
GEN_GET_LANE_(vgetq_lane_s64, GEN_I64, int64_t, 2, 2, int64x2_t, vld1q_s64, vgetq_lane_s64, NULL, 0)
GEN_GET_LANE_(vgetq_lane_u8, GEN_U8, uint8_t, 16, 16, uint8x16_t, vld1q_u8, vgetq_lane_u8, lanes_vgetq_lane_u8, 0)
GEN_GET_LANE_(vgetq_lane_u16, GEN_U16, uint16_t, 8, 8, uint16x8_t, vld1q_u16, vgetq_lane_u16, NULL, 0)
GEN_GET_LANE_(vgetq_lane_u32, GEN_U32, uint32_t, 4, 4, uint32x4_t, vld1q_u32, vgetq_lane_u32, NULL, 0)
GEN_GET_LANE_(vgetq_lane_u64, GEN_U64, uint64_t, 2, 2, uint64x2_t, vld1q_u64, vgetq_lane_u64, NULL, 0)
#undef GEN_GET_LANE_

#define GEN_TEST_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  GEN_TEST_(vget_lane_f32), GEN_TEST_(vget_lane_f64), GEN_TEST_(vget_lane_s8),
  GEN_TEST_(vget_lane_s16), GEN_TEST_(vget_lane_s32), GEN_TEST_(vget_lane_s64),
  GEN_TEST_(vget_lane_u8), GEN_TEST_(vget_lane_u16), GEN_TEST_(vget_lane_u32),
  GEN_TEST_(vget_lane_u64), GEN_TEST_(vgetq_lane_f32), GEN_TEST_(vgetq_lane_f64),
  GEN_TEST_(vgetq_lane_s8), GEN_TEST_(vgetq_lane_s16), GEN_TEST_(vgetq_lane_s32),
  GEN_TEST_(vgetq_lane_s64), GEN_TEST_(vgetq_lane_u8), GEN_TEST_(vgetq_lane_u16),
  GEN_TEST_(vgetq_lane_u32), GEN_TEST_(vgetq_lane_u64),
};
#undef GEN_TEST_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "get_lane", tests, GEN_ARRAY_LEN(tests));
}
