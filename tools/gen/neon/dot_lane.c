/* Rows of the indexed 8-bit dot products: r_ (the accumulator, N 32-bit
 * lanes), a, b (4N 8-bit lanes), lane, r (N lanes).  lane runs 0, 1, 0, 1
 * ... for vdot_lane_<t> and 0, 1, 2, 3, ... for vdot_laneq_<t>, whose
 * vectors are 128 bits throughout (the instruction vdotq_laneq_<t>).
 *
 *   tools/gen/gen.sh neon dot_lane [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/mul-rows.h"

/* A row's operator: it loads the accumulator and the two 8-bit vectors from their buffers, runs
   the intrinsic at the given lane, and stores the N result lanes to r. */
typedef void (*dot_op)(const void *acc, const void *a, const void *b, int lane, void *r);

/* The instruction takes the lane as a constant. */
static void
op_vdot_lane_s32(const void *acc, const void *a, const void *b, int lane, void *r) {
  int32x2_t x = vld1_s32(acc);
  int8x8_t y = vld1_s8(a), z = vld1_s8(b);
  vst1_s32(r, lane == 0 ? vdot_lane_s32(x, y, z, 0) : vdot_lane_s32(x, y, z, 1));
}

/* Here lane is 0 or 1, since dot_rows passes row % 2; any lane other than 0 takes the lane-1 form. */
static void
op_vdot_lane_u32(const void *acc, const void *a, const void *b, int lane, void *r) {
  uint32x2_t x = vld1_u32(acc);
  uint8x8_t y = vld1_u8(a), z = vld1_u8(b);
  vst1_u32(r, lane == 0 ? vdot_lane_u32(x, y, z, 0) : vdot_lane_u32(x, y, z, 1));
}

/* Only the 128-bit vdotq_laneq form is called. lane comes from row % 4, so the default case serves
   lane 3. */
static void
op_vdot_laneq_s32(const void *acc, const void *a, const void *b, int lane, void *r) {
  int32x4_t x = vld1q_s32(acc);
  int8x16_t y = vld1q_s8(a), z = vld1q_s8(b);
  switch (lane) {
    case 0: vst1q_s32(r, vdotq_laneq_s32(x, y, z, 0)); break;
    case 1: vst1q_s32(r, vdotq_laneq_s32(x, y, z, 1)); break;
    case 2: vst1q_s32(r, vdotq_laneq_s32(x, y, z, 2)); break;
    default: vst1q_s32(r, vdotq_laneq_s32(x, y, z, 3)); break;
  }
}

static void
op_vdot_laneq_u32(const void *acc, const void *a, const void *b, int lane, void *r) {
  uint32x4_t x = vld1q_u32(acc);
  uint8x16_t y = vld1q_u8(a), z = vld1q_u8(b);
  switch (lane) {
    case 0: vst1q_u32(r, vdotq_laneq_u32(x, y, z, 0)); break;
    case 1: vst1q_u32(r, vdotq_laneq_u32(x, y, z, 1)); break;
    case 2: vst1q_u32(r, vdotq_laneq_u32(x, y, z, 2)); break;
    default: vst1q_u32(r, vdotq_laneq_u32(x, y, z, 3)); break;
  }
}

/* Fills, runs and prints each row. n is the result lane count (2 or 4), so a and b take 4n bytes;
   two uint64_t hold 16 bytes, enough for n = 4. */
static void
dot_rows(size_t rows, gen_kind k, gen_kind k8, size_t n, dot_op op) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t acc[2], a[2], b[2], res[2];
    /* lane cycles through 0 to n-1. For example, row 5 with n = 4 reads lane 1. */
    int lane = (int) (row % n);
    /* Edge rows walk the edge lists, with b three entries ahead of a so that different edge values
       meet. For example, row 1 with n = 2 starts a at entry 8 and b at entry 11. */
    if (row < MUL_EDGE_ROWS) {
      gen_fill_edges(k, acc, n, row * n);
      gen_fill_edges(k8, a, 4 * n, row * 4 * n);
      gen_fill_edges(k8, b, 4 * n, row * 4 * n + 3);
    } else {
      mul_fill(k, acc, n);
      mul_fill(k8, a, 4 * n);
      mul_fill(k8, b, 4 * n);
    }
    gen_opaque(acc);
    gen_opaque(a);
    gen_opaque(b);
    op(acc, a, b, lane, res);
    gen_opaque(res);
    /* The fields print in the header's order: accumulator, a, b, lane, result. */
    gen_row_begin();
    gen_field(k, acc, n);
    gen_field(k8, a, 4 * n);
    gen_field(k8, b, 4 * n);
    gen_field_int(lane);
    gen_field(k, res, n);
    gen_row_end();
  }
}

/* Each wrapper fixes the lane kinds and the lane count for one intrinsic. */
static void rows_vdot_lane_s32(size_t rows) { dot_rows(rows, GEN_I32, GEN_I8, 2, op_vdot_lane_s32); }
static void rows_vdot_lane_u32(size_t rows) { dot_rows(rows, GEN_U32, GEN_U8, 2, op_vdot_lane_u32); }
static void rows_vdot_laneq_s32(size_t rows) { dot_rows(rows, GEN_I32, GEN_I8, 4, op_vdot_laneq_s32); }
static void rows_vdot_laneq_u32(size_t rows) { dot_rows(rows, GEN_U32, GEN_U8, 4, op_vdot_laneq_u32); }

static const gen_test tests[] = {
  { "vdot_lane_s32", rows_vdot_lane_s32, "dotprod" },
  { "vdot_lane_u32", rows_vdot_lane_u32, "dotprod" },
  { "vdot_laneq_s32", rows_vdot_laneq_s32, "dotprod" },
  { "vdot_laneq_u32", rows_vdot_laneq_u32, "dotprod" },
};

/* main hands the table to gen_main under the family "dot_lane". */
int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "dot_lane", tests, GEN_ARRAY_LEN(tests));
}
