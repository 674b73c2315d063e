/* Rows of the saturating narrows into the upper half vqmovn_high_<t>:
 * r (N narrow lanes, the lower half), a (N wide lanes), r_ (2N narrow lanes).
 *
 *   tools/gen/gen.sh neon qmovn_high [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* Here a is the narrow lower half and b is the wide input. vld1_s8 reads 8 int8 lanes of a, which
   go unchanged into lanes 0 to 7 of r, while the 8 int16 lanes of b are saturated to int8 into
   lanes 8 to 15. */
static void
op_vqmovn_high_s16(const void *a, const void *b, void *r) {
  vst1q_s8(r, vqmovn_high_s16(vld1_s8(a), vld1q_s16(b)));
}

static void
rows_vqmovn_high_s16(size_t rows) {
  /* Fields follow the op's argument order, narrow then wide; the output count 16 is the 8 kept
     lanes plus the 8 narrowed ones. */
  const lw_field in[] = { { GEN_I8, 8 }, { GEN_I16, 8 } }, out = { GEN_I8, 16 };
  /* Flags 0 leave LW_SAME_FIRST unset; the two inputs here also differ in kind and width. */
  lw_rows(rows, in, 2, out, 0, op_vqmovn_high_s16);
}

static void
op_vqmovn_high_s32(const void *a, const void *b, void *r) {
  vst1q_s16(r, vqmovn_high_s32(vld1_s16(a), vld1q_s32(b)));
}

static void
rows_vqmovn_high_s32(size_t rows) {
  const lw_field in[] = { { GEN_I16, 4 }, { GEN_I32, 4 } }, out = { GEN_I16, 8 };
  lw_rows(rows, in, 2, out, 0, op_vqmovn_high_s32);
}

static void
op_vqmovn_high_s64(const void *a, const void *b, void *r) {
  /* With two int32 lanes in a and two int64 lanes in b, r holds 4 int32 lanes; a b lane of -2^40
     lands in the upper half as -2147483648. */
  vst1q_s32(r, vqmovn_high_s64(vld1_s32(a), vld1q_s64(b)));
}

static void
rows_vqmovn_high_s64(size_t rows) {
  const lw_field in[] = { { GEN_I32, 2 }, { GEN_I64, 2 } }, out = { GEN_I32, 4 };
  lw_rows(rows, in, 2, out, 0, op_vqmovn_high_s64);
}

static void
op_vqmovn_high_u16(const void *a, const void *b, void *r) {
  /* Unsigned: a b lane of 1000 lands in the upper half as 255, and a passes through as is. */
  vst1q_u8(r, vqmovn_high_u16(vld1_u8(a), vld1q_u16(b)));
}

static void
rows_vqmovn_high_u16(size_t rows) {
  const lw_field in[] = { { GEN_U8, 8 }, { GEN_U16, 8 } }, out = { GEN_U8, 16 };
  lw_rows(rows, in, 2, out, 0, op_vqmovn_high_u16);
}

static void
op_vqmovn_high_u32(const void *a, const void *b, void *r) {
  vst1q_u16(r, vqmovn_high_u32(vld1_u16(a), vld1q_u32(b)));
}

static void
rows_vqmovn_high_u32(size_t rows) {
  const lw_field in[] = { { GEN_U16, 4 }, { GEN_U32, 4 } }, out = { GEN_U16, 8 };
  lw_rows(rows, in, 2, out, 0, op_vqmovn_high_u32);
}

static void
op_vqmovn_high_u64(const void *a, const void *b, void *r) {
  /* For u64, b lanes at or above 2^32 become 4294967295. */
  vst1q_u32(r, vqmovn_high_u64(vld1_u32(a), vld1q_u64(b)));
}

static void
rows_vqmovn_high_u64(size_t rows) {
  const lw_field in[] = { { GEN_U32, 2 }, { GEN_U64, 2 } }, out = { GEN_U32, 4 };
  lw_rows(rows, in, 2, out, 0, op_vqmovn_high_u64);
}

static const gen_test tests[] = {
  { "vqmovn_high_s16", rows_vqmovn_high_s16, NULL },
  { "vqmovn_high_s32", rows_vqmovn_high_s32, NULL },
  { "vqmovn_high_s64", rows_vqmovn_high_s64, NULL },
  { "vqmovn_high_u16", rows_vqmovn_high_u16, NULL },
  { "vqmovn_high_u32", rows_vqmovn_high_u32, NULL },
  { "vqmovn_high_u64", rows_vqmovn_high_u64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qmovn_high", tests, GEN_ARRAY_LEN(tests));
}
