/* Rows of vmlal_high_<t>: the accumulator a and the result r in wide
 * lanes, b and c as whole 128-bit vectors of which the high halves count.
 *
 *   tools/gen/gen.sh neon mlal_high [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/mul-rows.h"

/* Loads eight int16 accumulator lanes and two whole int8 vectors of 16 lanes. vmlal_high_s8
   multiplies lanes 8 to 15 of b and c, widens each product to 16 bits and adds it to a, so the low
   halves never reach r. */
static void op_vmlal_high_s8(void *const *in, void *r) {
  vst1q_s16(r, vmlal_high_s8(vld1q_s16(in[0]), vld1q_s8(in[1]), vld1q_s8(in[2])));
}
static void rows_vmlal_high_s8(size_t rows) {
  /* b and c take 2 * 8 lanes, filling the whole 16-byte slot that mul_rows_fixed gives each input,
     so the low half is printed too. In the first edge row a, b and c start at edge entries 0, 3
     and 6. In the second they start at 8, 19 and 22. */
  const mul_field in[] = { { GEN_I16, 8, 0 }, { GEN_I8, 2 * 8, 0 }, { GEN_I8, 2 * 8, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I16, 8, 0 }, op_vmlal_high_s8);
}

static void op_vmlal_high_s16(void *const *in, void *r) {
  vst1q_s32(r, vmlal_high_s16(vld1q_s32(in[0]), vld1q_s16(in[1]), vld1q_s16(in[2])));
}
static void rows_vmlal_high_s16(size_t rows) {
  const mul_field in[] = { { GEN_I32, 4, 0 }, { GEN_I16, 2 * 4, 0 }, { GEN_I16, 2 * 4, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I32, 4, 0 }, op_vmlal_high_s16);
}

static void op_vmlal_high_s32(void *const *in, void *r) {
  vst1q_s64(r, vmlal_high_s32(vld1q_s64(in[0]), vld1q_s32(in[1]), vld1q_s32(in[2])));
}
static void rows_vmlal_high_s32(size_t rows) {
  const mul_field in[] = { { GEN_I64, 2, 0 }, { GEN_I32, 2 * 2, 0 }, { GEN_I32, 2 * 2, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I64, 2, 0 }, op_vmlal_high_s32);
}

/* The product fits in 16 bits (255 x 255 = 65025), but the sum wraps: an accumulator lane of 65535
   plus 65025 leaves 65024. */
static void op_vmlal_high_u8(void *const *in, void *r) {
  vst1q_u16(r, vmlal_high_u8(vld1q_u16(in[0]), vld1q_u8(in[1]), vld1q_u8(in[2])));
}
static void rows_vmlal_high_u8(size_t rows) {
  const mul_field in[] = { { GEN_U16, 8, 0 }, { GEN_U8, 2 * 8, 0 }, { GEN_U8, 2 * 8, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U16, 8, 0 }, op_vmlal_high_u8);
}

static void op_vmlal_high_u16(void *const *in, void *r) {
  vst1q_u32(r, vmlal_high_u16(vld1q_u32(in[0]), vld1q_u16(in[1]), vld1q_u16(in[2])));
}
static void rows_vmlal_high_u16(size_t rows) {
  const mul_field in[] = { { GEN_U32, 4, 0 }, { GEN_U16, 2 * 4, 0 }, { GEN_U16, 2 * 4, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U32, 4, 0 }, op_vmlal_high_u16);
}

/* The 64-bit accumulator holds only two lanes per vector, so a is read with vld1q_u64 while b and
   c keep four u32 lanes each. */
static void op_vmlal_high_u32(void *const *in, void *r) {
  vst1q_u64(r, vmlal_high_u32(vld1q_u64(in[0]), vld1q_u32(in[1]), vld1q_u32(in[2])));
}
static void rows_vmlal_high_u32(size_t rows) {
  const mul_field in[] = { { GEN_U64, 2, 0 }, { GEN_U32, 2 * 2, 0 }, { GEN_U32, 2 * 2, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U64, 2, 0 }, op_vmlal_high_u32);
}

static const gen_test tests[] = {
  { "vmlal_high_s8", rows_vmlal_high_s8, NULL },
  { "vmlal_high_s16", rows_vmlal_high_s16, NULL },
  { "vmlal_high_s32", rows_vmlal_high_s32, NULL },
  { "vmlal_high_u8", rows_vmlal_high_u8, NULL },
  { "vmlal_high_u16", rows_vmlal_high_u16, NULL },
  { "vmlal_high_u32", rows_vmlal_high_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "mlal_high", tests, GEN_ARRAY_LEN(tests));
}
