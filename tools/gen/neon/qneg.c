/* Rows of the saturating negations vqneg<b|h|s|d>_<t>, vqneg_<t>,
 * vqnegq_<t>: a, r (one value or N lanes each).  Scalar rows start with the
 * minimum of the type, which gives the maximum.
 *
 *   tools/gen/gen.sh neon qneg [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* Scalar op: b is ignored, and a and r point at single int8_t values. Negation saturates, so -128
   gives 127 instead of wrapping, while 5 gives -5 and 127 gives -127. */
static void
op_vqnegb_s8(const void *a, const void *b, void *r) {
  (void) b;
  *(int8_t *) r = vqnegb_s8(*(const int8_t *) a);
}

static void
rows_vqnegb_s8(size_t rows) {
  /* A lane count of 0 marks a single value, matching the plain int8_t dereference in op_vqnegb_s8. */
  const lw_field in[] = { { GEN_I8, 0 } }, out = { GEN_I8, 0 };
  /* One input with flags 0, so no LW_SAME_FIRST row; there is no second operand to pair with. */
  lw_rows(rows, in, 1, out, 0, op_vqnegb_s8);
}

static void
op_vqnegh_s16(const void *a, const void *b, void *r) {
  (void) b;
  *(int16_t *) r = vqnegh_s16(*(const int16_t *) a);
}

static void
rows_vqnegh_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 0 } }, out = { GEN_I16, 0 };
  lw_rows(rows, in, 1, out, 0, op_vqnegh_s16);
}

/* At 32 bits, -2147483648 becomes 2147483647; every other value negates exactly. */
static void
op_vqnegs_s32(const void *a, const void *b, void *r) {
  (void) b;
  *(int32_t *) r = vqnegs_s32(*(const int32_t *) a);
}

static void
rows_vqnegs_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 0 } }, out = { GEN_I32, 0 };
  lw_rows(rows, in, 1, out, 0, op_vqnegs_s32);
}

/* At 64 bits, -2^63 becomes 2^63 - 1. */
static void
op_vqnegd_s64(const void *a, const void *b, void *r) {
  (void) b;
  *(int64_t *) r = vqnegd_s64(*(const int64_t *) a);
}

static void
rows_vqnegd_s64(size_t rows) {
  const lw_field in[] = { { GEN_I64, 0 } }, out = { GEN_I64, 0 };
  lw_rows(rows, in, 1, out, 0, op_vqnegd_s64);
}

static void
op_vqneg_s8(const void *a, const void *b, void *r) {
  (void) b;
  /* vld1_s8 reads 8 int8 lanes from a and vst1_s8 writes 8 lanes to r. Each lane saturates on its
     own, so a lane of -128 beside a lane of 3 gives 127 and -3. */
  vst1_s8(r, vqneg_s8(vld1_s8(a)));
}

static void
rows_vqneg_s8(size_t rows) {
  const lw_field in[] = { { GEN_I8, 8 } }, out = { GEN_I8, 8 };
  lw_rows(rows, in, 1, out, 0, op_vqneg_s8);
}

static void
op_vqneg_s16(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s16(r, vqneg_s16(vld1_s16(a)));
}

static void
rows_vqneg_s16(size_t rows) {
  /* Four int16 lanes fill the 64-bit register; the counts in both fields must equal that 4. */
  const lw_field in[] = { { GEN_I16, 4 } }, out = { GEN_I16, 4 };
  lw_rows(rows, in, 1, out, 0, op_vqneg_s16);
}

static void
op_vqneg_s32(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s32(r, vqneg_s32(vld1_s32(a)));
}

static void
rows_vqneg_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 2 } }, out = { GEN_I32, 2 };
  lw_rows(rows, in, 1, out, 0, op_vqneg_s32);
}

static void
op_vqneg_s64(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s64(r, vqneg_s64(vld1_s64(a)));
}

static void
rows_vqneg_s64(size_t rows) {
  /* Count 1 rather than 0, because this op loads a one-lane vector with vld1_s64 instead of
     dereferencing a scalar. */
  const lw_field in[] = { { GEN_I64, 1 } }, out = { GEN_I64, 1 };
  lw_rows(rows, in, 1, out, 0, op_vqneg_s64);
}

static void
op_vqnegq_s8(const void *a, const void *b, void *r) {
  (void) b;
  /* Q-register forms load 16 bytes, so lane counts double relative to the 64-bit forms: 16 int8
     lanes here. */
  vst1q_s8(r, vqnegq_s8(vld1q_s8(a)));
}

static void
rows_vqnegq_s8(size_t rows) {
  const lw_field in[] = { { GEN_I8, 16 } }, out = { GEN_I8, 16 };
  lw_rows(rows, in, 1, out, 0, op_vqnegq_s8);
}

static void
op_vqnegq_s16(const void *a, const void *b, void *r) {
  (void) b;
  vst1q_s16(r, vqnegq_s16(vld1q_s16(a)));
}

static void
rows_vqnegq_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 8 } }, out = { GEN_I16, 8 };
  lw_rows(rows, in, 1, out, 0, op_vqnegq_s16);
}

static void
op_vqnegq_s32(const void *a, const void *b, void *r) {
  (void) b;
  vst1q_s32(r, vqnegq_s32(vld1q_s32(a)));
}

static void
rows_vqnegq_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 4 } }, out = { GEN_I32, 4 };
  lw_rows(rows, in, 1, out, 0, op_vqnegq_s32);
}

static void
op_vqnegq_s64(const void *a, const void *b, void *r) {
  (void) b;
  vst1q_s64(r, vqnegq_s64(vld1q_s64(a)));
}

static void
rows_vqnegq_s64(size_t rows) {
  /* Two int64 lanes make up the 16 bytes. */
  const lw_field in[] = { { GEN_I64, 2 } }, out = { GEN_I64, 2 };
  lw_rows(rows, in, 1, out, 0, op_vqnegq_s64);
}

/* Each name matches its intrinsic and is paired with that intrinsic's row generator; the third
   member is NULL throughout. */
static const gen_test tests[] = {
  { "vqnegb_s8", rows_vqnegb_s8, NULL },
  { "vqnegh_s16", rows_vqnegh_s16, NULL },
  { "vqnegs_s32", rows_vqnegs_s32, NULL },
  { "vqnegd_s64", rows_vqnegd_s64, NULL },
  { "vqneg_s8", rows_vqneg_s8, NULL },
  { "vqneg_s16", rows_vqneg_s16, NULL },
  { "vqneg_s32", rows_vqneg_s32, NULL },
  { "vqneg_s64", rows_vqneg_s64, NULL },
  { "vqnegq_s8", rows_vqnegq_s8, NULL },
  { "vqnegq_s16", rows_vqnegq_s16, NULL },
  { "vqnegq_s32", rows_vqnegq_s32, NULL },
  { "vqnegq_s64", rows_vqnegq_s64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qneg", tests, GEN_ARRAY_LEN(tests));
}
