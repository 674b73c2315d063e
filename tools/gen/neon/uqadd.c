/* Rows of the signed accumulates of an unsigned value vuqadd<b|h|s|d>_<t>,
 * vuqadd_<t>, vuqaddq_<t>: a (signed), b (unsigned), r (signed); one value or
 * N lanes each.
 *
 *   tools/gen/gen.sh neon uqadd [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* Scalar form: a is read as int8_t and b as uint8_t, and the result is written as int8_t, so each
   buffer must hold its value in that type. */
static void
op_vuqaddb_s8(const void *a, const void *b, void *r) {
  *(int8_t *) r = vuqaddb_s8(*(const int8_t *) a, *(const uint8_t *) b);
}

static void
rows_vuqaddb_s8(size_t rows) {
  const lw_field in[] = { { GEN_I8, 0 }, { GEN_U8, 0 } }, out = { GEN_I8, 0 };
  lw_rows(rows, in, 2, out, 0, op_vuqaddb_s8);
}

static void
op_vuqaddh_s16(const void *a, const void *b, void *r) {
  *(int16_t *) r = vuqaddh_s16(*(const int16_t *) a, *(const uint16_t *) b);
}

static void
rows_vuqaddh_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 0 }, { GEN_U16, 0 } }, out = { GEN_I16, 0 };
  lw_rows(rows, in, 2, out, 0, op_vuqaddh_s16);
}

static void
op_vuqadds_s32(const void *a, const void *b, void *r) {
  *(int32_t *) r = vuqadds_s32(*(const int32_t *) a, *(const uint32_t *) b);
}

static void
rows_vuqadds_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 0 }, { GEN_U32, 0 } }, out = { GEN_I32, 0 };
  lw_rows(rows, in, 2, out, 0, op_vuqadds_s32);
}

static void
op_vuqaddd_s64(const void *a, const void *b, void *r) {
  *(int64_t *) r = vuqaddd_s64(*(const int64_t *) a, *(const uint64_t *) b);
}

/* The boundary rows of the 64-bit form first: sums reaching and passing the
 * maximum from 0 and from below zero, a negative exact sum and the minimum
 * plus 0; random rows after them. */
static void
rows_vuqaddd_s64(size_t rows) {
  /* Paired by index with eb. Traced: 0 + 0x7FFFFFFFFFFFFFFE is INT64_MAX - 1; 0 + 2^63 and -1 +
     UINT64_MAX pass INT64_MAX and saturate to it; -3 + 2 is -1; INT64_MIN + UINT64_MAX is exactly
     INT64_MAX; INT64_MIN + 1 + 2^63 is 1. */
  static const int64_t ea[] = { 0, 0, 0, -1, -3, INT64_MIN, INT64_MIN, INT64_MIN + 1 };
  /* Must keep the length of ea, since one row counter indexes both. */
  static const uint64_t eb[] = { UINT64_C(0x7FFFFFFFFFFFFFFE), UINT64_C(0x7FFFFFFFFFFFFFFF),
                                 UINT64_C(0x8000000000000000), UINT64_MAX, 2, 0, UINT64_MAX,
                                 UINT64_C(0x8000000000000000) };
  const lw_field in[] = { { GEN_I64, 0 }, { GEN_U64, 0 } }, out = { GEN_I64, 0 };
  for (size_t row = 0; row < rows; row++) {
    /* The modulo keeps the index in range on rows past the edge lists, where a and b are read but
       not used. */
    int64_t a = ea[row % GEN_ARRAY_LEN(ea)];
    uint64_t b = eb[row % GEN_ARRAY_LEN(eb)];
    int64_t r;
    /* Once the 8 edge rows are out, lw_rows prints the rest at random: with rows = 10 it gets 2,
       and with rows = 5 the edge rows fill the request and lw_rows is never called. */
    if (row >= GEN_ARRAY_LEN(ea)) {
      /* Returning ends the loop, because lw_rows printed every remaining row itself. */
      lw_rows(rows - row, in, 2, out, 0, op_vuqaddd_s64);
      return;
    }
    /* Inputs pass through gen_opaque before the op and the result after it, the order widen_rows
       also keeps. */
    gen_opaque(&a);
    gen_opaque(&b);
    op_vuqaddd_s64(&a, &b, &r);
    gen_opaque(&r);
    /* Fields a, b, r as single scalars, with the kinds named in in and out. */
    gen_row_begin();
    gen_field_scalar(GEN_I64, &a);
    gen_field_scalar(GEN_U64, &b);
    gen_field_scalar(GEN_I64, &r);
    gen_row_end();
  }
}

/* 64-bit vector form: vld1_s8 reads 8 bytes from each input and vst1_s8 writes 8 to r. */
static void
op_vuqadd_s8(const void *a, const void *b, void *r) {
  vst1_s8(r, vuqadd_s8(vld1_s8(a), vld1_u8(b)));
}

static void
rows_vuqadd_s8(size_t rows) {
  /* 8 lanes of 8 bits fill the 64-bit vector; the lane count must match what the vld1/vst1 pair
     moves. */
  const lw_field in[] = { { GEN_I8, 8 }, { GEN_U8, 8 } }, out = { GEN_I8, 8 };
  lw_rows(rows, in, 2, out, 0, op_vuqadd_s8);
}

static void
op_vuqadd_s16(const void *a, const void *b, void *r) {
  vst1_s16(r, vuqadd_s16(vld1_s16(a), vld1_u16(b)));
}

static void
rows_vuqadd_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 4 }, { GEN_U16, 4 } }, out = { GEN_I16, 4 };
  lw_rows(rows, in, 2, out, 0, op_vuqadd_s16);
}

static void
op_vuqadd_s32(const void *a, const void *b, void *r) {
  vst1_s32(r, vuqadd_s32(vld1_s32(a), vld1_u32(b)));
}

static void
rows_vuqadd_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 2 }, { GEN_U32, 2 } }, out = { GEN_I32, 2 };
  lw_rows(rows, in, 2, out, 0, op_vuqadd_s32);
}

static void
op_vuqadd_s64(const void *a, const void *b, void *r) {
  vst1_s64(r, vuqadd_s64(vld1_s64(a), vld1_u64(b)));
}

static void
rows_vuqadd_s64(size_t rows) {
  /* One 64-bit lane fills the vector, unlike the scalar fields printed by rows_vuqaddd_s64. */
  const lw_field in[] = { { GEN_I64, 1 }, { GEN_U64, 1 } }, out = { GEN_I64, 1 };
  lw_rows(rows, in, 2, out, 0, op_vuqadd_s64);
}

static void
op_vuqaddq_s8(const void *a, const void *b, void *r) {
  /* 128-bit form: 16 bytes read from each input and written to r. */
  vst1q_s8(r, vuqaddq_s8(vld1q_s8(a), vld1q_u8(b)));
}

static void
rows_vuqaddq_s8(size_t rows) {
  const lw_field in[] = { { GEN_I8, 16 }, { GEN_U8, 16 } }, out = { GEN_I8, 16 };
  lw_rows(rows, in, 2, out, 0, op_vuqaddq_s8);
}

static void
op_vuqaddq_s16(const void *a, const void *b, void *r) {
  vst1q_s16(r, vuqaddq_s16(vld1q_s16(a), vld1q_u16(b)));
}

static void
rows_vuqaddq_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 8 }, { GEN_U16, 8 } }, out = { GEN_I16, 8 };
  lw_rows(rows, in, 2, out, 0, op_vuqaddq_s16);
}

static void
op_vuqaddq_s32(const void *a, const void *b, void *r) {
  vst1q_s32(r, vuqaddq_s32(vld1q_s32(a), vld1q_u32(b)));
}

static void
rows_vuqaddq_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 4 }, { GEN_U32, 4 } }, out = { GEN_I32, 4 };
  lw_rows(rows, in, 2, out, 0, op_vuqaddq_s32);
}

static void
op_vuqaddq_s64(const void *a, const void *b, void *r) {
  vst1q_s64(r, vuqaddq_s64(vld1q_s64(a), vld1q_u64(b)));
}

static void
rows_vuqaddq_s64(size_t rows) {
  const lw_field in[] = { { GEN_I64, 2 }, { GEN_U64, 2 } }, out = { GEN_I64, 2 };
  lw_rows(rows, in, 2, out, 0, op_vuqaddq_s64);
}

/* gen_main matches these names against the arguments and, when none is named, prints every test in
   this order, reseeding for each, so reordering changes no test's rows. */
static const gen_test tests[] = {
  { "vuqaddb_s8", rows_vuqaddb_s8, NULL },
  { "vuqaddh_s16", rows_vuqaddh_s16, NULL },
  { "vuqadds_s32", rows_vuqadds_s32, NULL },
  { "vuqaddd_s64", rows_vuqaddd_s64, NULL },
  { "vuqadd_s8", rows_vuqadd_s8, NULL },
  { "vuqadd_s16", rows_vuqadd_s16, NULL },
  { "vuqadd_s32", rows_vuqadd_s32, NULL },
  { "vuqadd_s64", rows_vuqadd_s64, NULL },
  { "vuqaddq_s8", rows_vuqaddq_s8, NULL },
  { "vuqaddq_s16", rows_vuqaddq_s16, NULL },
  { "vuqaddq_s32", rows_vuqaddq_s32, NULL },
  { "vuqaddq_s64", rows_vuqaddq_s64, NULL },
};

int
main(int argc, char **argv) {
  /* The status is gen_main's: 2 for an unknown option or test name. */
  return gen_main(argc, argv, "neon", "uqadd", tests, GEN_ARRAY_LEN(tests));
}
