/* Rows of vmlal_n_<t>: the accumulator a and the result r in wide lanes,
 * b in narrow lanes, the scalar c narrow.
 *
 *   tools/gen/gen.sh neon mlal_n [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/mul-rows.h"

/* b is a 64-bit vector of four int16 lanes read with vld1_s16, while the accumulator fills 128
   bits as four int32 lanes. c is read straight from in[2] as one int16_t and multiplied into every
   lane of b. */
static void op_vmlal_n_s16(void *const *in, void *r) {
  vst1q_s32(r, vmlal_n_s16(vld1q_s32(in[0]), vld1_s16(in[1]), *(const int16_t *) in[2]));
}
static void rows_vmlal_n_s16(size_t rows) {
  /* c is a one-lane field with the scalar flag set, so mul_rows fills it with one value and prints
     it as a plain value. Its edge entries are 6 and 7 (row * 1 + 3 * 2), while b starts at 3 and
     7. In the second edge row, c and the first lane of b therefore take the same entry. */
  const mul_field in[] = { { GEN_I32, 4, 0 }, { GEN_I16, 4, 0 }, { GEN_I16, 1, 1 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I32, 4, 0 }, op_vmlal_n_s16);
}

static void op_vmlal_n_s32(void *const *in, void *r) {
  vst1q_s64(r, vmlal_n_s32(vld1q_s64(in[0]), vld1_s32(in[1]), *(const int32_t *) in[2]));
}
static void rows_vmlal_n_s32(size_t rows) {
  const mul_field in[] = { { GEN_I64, 2, 0 }, { GEN_I32, 2, 0 }, { GEN_I32, 1, 1 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_I64, 2, 0 }, op_vmlal_n_s32);
}

static void op_vmlal_n_u16(void *const *in, void *r) {
  vst1q_u32(r, vmlal_n_u16(vld1q_u32(in[0]), vld1_u16(in[1]), *(const uint16_t *) in[2]));
}
static void rows_vmlal_n_u16(size_t rows) {
  const mul_field in[] = { { GEN_U32, 4, 0 }, { GEN_U16, 4, 0 }, { GEN_U16, 1, 1 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U32, 4, 0 }, op_vmlal_n_u16);
}

static void op_vmlal_n_u32(void *const *in, void *r) {
  vst1q_u64(r, vmlal_n_u32(vld1q_u64(in[0]), vld1_u32(in[1]), *(const uint32_t *) in[2]));
}
static void rows_vmlal_n_u32(size_t rows) {
  const mul_field in[] = { { GEN_U64, 2, 0 }, { GEN_U32, 2, 0 }, { GEN_U32, 1, 1 } };
  mul_rows(rows, in, GEN_ARRAY_LEN(in), (mul_field) { GEN_U64, 2, 0 }, op_vmlal_n_u32);
}

static const gen_test tests[] = {
  { "vmlal_n_s16", rows_vmlal_n_s16, NULL },
  { "vmlal_n_s32", rows_vmlal_n_s32, NULL },
  { "vmlal_n_u16", rows_vmlal_n_u16, NULL },
  { "vmlal_n_u32", rows_vmlal_n_u32, NULL },
};

int
main(int argc, char **argv) {
  /* Only 16- and 32-bit narrow kinds are stamped, so the four tests entries match the four
     op_/rows_ pairs above. */
  return gen_main(argc, argv, "neon", "mlal_n", tests, GEN_ARRAY_LEN(tests));
}
