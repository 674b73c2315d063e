/* Rows of neon-st1_lane-test: the single-lane stores vst1_lane_<t> and
 * vst1q_lane_<t>, run under qemu-aarch64.
 *
 *   tools/gen/gen.sh neon st1_lane [test ...]
 *
 * Row: a (the stored lane), val (the vector's lanes), lane; the one-lane
 * 64-bit tests have no lane.  The first two rows hold edge values; the
 * lanes follow a fixed sequence per test. */
#include <arm_neon.h>

#include "tools/gen/rows.h"
#include "tools/gen/neon/lane-switch.h"

/* Lane sequences are read at row % 8, so they repeat every eight rows. Each value is below the
   lane count of every test that uses its table. This one serves the 8-lane tests: s8, u8, q s16
   and q u16. */
static const int lanes_0_to_7[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
/* Used by the 4-lane tests; each lane comes up twice in 8 rows. */
static const int lanes_cycle_4[8] = { 0, 1, 2, 3, 0, 1, 2, 3 };
/* Used by the 2-lane tests, alternating the two lanes. */
static const int lanes_cycle_2[8] = { 0, 1, 0, 1, 0, 1, 0, 1 };
/* Used by vst1q_lane_s8 with 16 lanes: the even lanes 2 to 14, then the last lane, 15. */
static const int lanes_even_to_15[8] = { 2, 4, 6, 8, 10, 12, 14, 15 };
/* Used by vst1q_lane_u8: the even lanes 0 to 14. Between the two q byte tests, lanes 0, the evens
   2 to 14, and 15 are stored; the odd lanes 1 to 13 never are. */
static const int lanes_even_from_0[8] = { 0, 2, 4, 6, 8, 10, 12, 14 };

/* One test: K lane kind, E lane type, N lanes, LD the load, ST the lane
 * store, LANES the lane sequence (NULL: the one-lane types, lane 0). */
#define GEN_ST1_LANE_(name, K, E, N, LD, ST, LANES)                        \
  static void rows_##name(size_t rows) {                                  \
    const int *lanes = LANES;                                             \
    for (size_t row = 0; row < rows; row++) {                             \
      E val[N], a;                                                        \
      int lane = lanes ? lanes[row % 8] : 0;                              \
      if (row < 2) gen_fill_edges(K, val, N, row * N);                    \
      else gen_fill(K, val, N);                                           \
      gen_opaque(val);                                                    \
      switch (lane) { GEN_LANES_##N##_(, ST, &a, LD(val)) }               \
      gen_opaque(&a);                                                     \
      gen_row_begin();                                                    \
      gen_field_scalar(K, &a);                                            \
      gen_field(K, val, N);                                               \
      if (lanes) gen_field_int(lane);                                     \
      gen_row_end();                                                      \
    }                                                                     \
  }

/* On each row, rows 0 and 1 fill val from gen_fill_edges with start row * N (0, then N), and later
   rows use gen_fill. The store's lane must be a constant expression, so the lane from the sequence
   selects a case of the switch expanded from GEN_LANES_<N>_ instead of being passed directly. a
   receives the one stored lane. For example, vst1_lane_s16 on row 5 uses lanes_cycle_4[5], which
   is lane 1. Tests with a NULL sequence always store lane 0 and write only two fields. */
GEN_ST1_LANE_(vst1_lane_f32, GEN_F32, float, 2, vld1_f32, vst1_lane_f32, lanes_cycle_2)
GEN_ST1_LANE_(vst1_lane_f64, GEN_F64, double, 1, vld1_f64, vst1_lane_f64, NULL)
GEN_ST1_LANE_(vst1_lane_s8, GEN_I8, int8_t, 8, vld1_s8, vst1_lane_s8, lanes_0_to_7)
GEN_ST1_LANE_(vst1_lane_s16, GEN_I16, int16_t, 4, vld1_s16, vst1_lane_s16, lanes_cycle_4)
GEN_ST1_LANE_(vst1_lane_s32, GEN_I32, int32_t, 2, vld1_s32, vst1_lane_s32, lanes_cycle_2)
GEN_ST1_LANE_(vst1_lane_s64, GEN_I64, int64_t, 1, vld1_s64, vst1_lane_s64, NULL)
GEN_ST1_LANE_(vst1_lane_u8, GEN_U8, uint8_t, 8, vld1_u8, vst1_lane_u8, lanes_0_to_7)
GEN_ST1_LANE_(vst1_lane_u16, GEN_U16, uint16_t, 4, vld1_u16, vst1_lane_u16, lanes_cycle_4)
GEN_ST1_LANE_(vst1_lane_u32, GEN_U32, uint32_t, 2, vld1_u32, vst1_lane_u32, lanes_cycle_2)
GEN_ST1_LANE_(vst1_lane_u64, GEN_U64, uint64_t, 1, vld1_u64, vst1_lane_u64, NULL)
GEN_ST1_LANE_(vst1q_lane_f32, GEN_F32, float, 4, vld1q_f32, vst1q_lane_f32, lanes_cycle_4)
GEN_ST1_LANE_(vst1q_lane_f64, GEN_F64, double, 2, vld1q_f64, vst1q_lane_f64, lanes_cycle_2)
GEN_ST1_LANE_(vst1q_lane_s8, GEN_I8, int8_t, 16, vld1q_s8, vst1q_lane_s8, lanes_even_to_15)
GEN_ST1_LANE_(vst1q_lane_s16, GEN_I16, int16_t, 8, vld1q_s16, vst1q_lane_s16, lanes_0_to_7)
GEN_ST1_LANE_(vst1q_lane_s32, GEN_I32, int32_t, 4, vld1q_s32, vst1q_lane_s32, lanes_cycle_4)
GEN_ST1_LANE_(vst1q_lane_s64, GEN_I64, int64_t, 2, vld1q_s64, vst1q_lane_s64, lanes_cycle_2)
GEN_ST1_LANE_(vst1q_lane_u8, GEN_U8, uint8_t, 16, vld1q_u8, vst1q_lane_u8, lanes_even_from_0)
GEN_ST1_LANE_(vst1q_lane_u16, GEN_U16, uint16_t, 8, vld1q_u16, vst1q_lane_u16, lanes_0_to_7)
GEN_ST1_LANE_(vst1q_lane_u32, GEN_U32, uint32_t, 4, vld1q_u32, vst1q_lane_u32, lanes_cycle_4)
GEN_ST1_LANE_(vst1q_lane_u64, GEN_U64, uint64_t, 2, vld1q_u64, vst1q_lane_u64, lanes_cycle_2)
#undef GEN_ST1_LANE_

#define GEN_TEST_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  GEN_TEST_(vst1_lane_f32), GEN_TEST_(vst1_lane_f64), GEN_TEST_(vst1_lane_s8),
  GEN_TEST_(vst1_lane_s16), GEN_TEST_(vst1_lane_s32), GEN_TEST_(vst1_lane_s64),
  GEN_TEST_(vst1_lane_u8), GEN_TEST_(vst1_lane_u16), GEN_TEST_(vst1_lane_u32),
  GEN_TEST_(vst1_lane_u64), GEN_TEST_(vst1q_lane_f32), GEN_TEST_(vst1q_lane_f64),
  GEN_TEST_(vst1q_lane_s8), GEN_TEST_(vst1q_lane_s16), GEN_TEST_(vst1q_lane_s32),
  GEN_TEST_(vst1q_lane_s64), GEN_TEST_(vst1q_lane_u8), GEN_TEST_(vst1q_lane_u16),
  GEN_TEST_(vst1q_lane_u32), GEN_TEST_(vst1q_lane_u64),
};
#undef GEN_TEST_

int
main(int argc, char **argv) {
  /* main forwards the arguments and the 20-entry table to gen_main and returns its result. */
  return gen_main(argc, argv, "neon", "st1_lane", tests, GEN_ARRAY_LEN(tests));
}
