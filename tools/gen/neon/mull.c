/* Rows of vmull_<t>: a and b in narrow lanes, the result r in wide lanes.
 * Edge rows multiply the limits (INT8_MIN x INT8_MIN, UINT32_MAX x
 * UINT32_MAX).
 *
 *   tools/gen/gen.sh neon mull [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/mul-rows.h"

/* Both inputs are 64-bit vectors of eight int8 lanes. vmull_s8 widens each pair before
   multiplying, so the eight 16-bit products fill a 128-bit result stored with vst1q_s16. */
static void op_vmull_s8(void *const *in, void *r) {
  vst1q_s16(r, vmull_s8(vld1_s8(in[0]), vld1_s8(in[1])));
}
/* The out field names the wide kind, not the input kind, because r is printed as eight int16
   lanes. Even -128 x -128 = 16384 fits in int16, so no product lane wraps. */
static void rows_vmull_s8(size_t rows) {
  const mul_field in[] = { { GEN_I8, 8, 0 }, { GEN_I8, 8, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I16, 8, 0 }, op_vmull_s8);
}

static void op_vmull_s16(void *const *in, void *r) {
  vst1q_s32(r, vmull_s16(vld1_s16(in[0]), vld1_s16(in[1])));
}
static void rows_vmull_s16(size_t rows) {
  const mul_field in[] = { { GEN_I16, 4, 0 }, { GEN_I16, 4, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I32, 4, 0 }, op_vmull_s16);
}

static void op_vmull_s32(void *const *in, void *r) {
  vst1q_s64(r, vmull_s32(vld1_s32(in[0]), vld1_s32(in[1])));
}
static void rows_vmull_s32(size_t rows) {
  const mul_field in[] = { { GEN_I32, 2, 0 }, { GEN_I32, 2, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I64, 2, 0 }, op_vmull_s32);
}

static void op_vmull_u8(void *const *in, void *r) {
  vst1q_u16(r, vmull_u8(vld1_u8(in[0]), vld1_u8(in[1])));
}
static void rows_vmull_u8(size_t rows) {
  const mul_field in[] = { { GEN_U8, 8, 0 }, { GEN_U8, 8, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U16, 8, 0 }, op_vmull_u8);
}

static void op_vmull_u16(void *const *in, void *r) {
  vst1q_u32(r, vmull_u16(vld1_u16(in[0]), vld1_u16(in[1])));
}
static void rows_vmull_u16(size_t rows) {
  const mul_field in[] = { { GEN_U16, 4, 0 }, { GEN_U16, 4, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U32, 4, 0 }, op_vmull_u16);
}

static void op_vmull_u32(void *const *in, void *r) {
  vst1q_u64(r, vmull_u32(vld1_u32(in[0]), vld1_u32(in[1])));
}
static void rows_vmull_u32(size_t rows) {
  /* This is the widest case: UINT32_MAX x UINT32_MAX = 2^64 - 2^33 + 1 still fits in a uint64_t
     lane, so every product is exact. */
  const mul_field in[] = { { GEN_U32, 2, 0 }, { GEN_U32, 2, 0 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U64, 2, 0 }, op_vmull_u32);
}

/* mul_rows passes no fixed rows, so every row here comes from the edge list or from gen_fill. Each
   name must match the op it stamps for the output to be labelled correctly. */
static const gen_test tests[] = {
  { "vmull_s8", rows_vmull_s8, NULL },
  { "vmull_s16", rows_vmull_s16, NULL },
  { "vmull_s32", rows_vmull_s32, NULL },
  { "vmull_u8", rows_vmull_u8, NULL },
  { "vmull_u16", rows_vmull_u16, NULL },
  { "vmull_u32", rows_vmull_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "mull", tests, GEN_ARRAY_LEN(tests));
}
