/* Rows of the saturating absolute values vqabs<b|h|s|d>_<t>, vqabs_<t>,
 * vqabsq_<t>: a, r (one value or N lanes each).  Scalar rows start with the
 * minimum of the type, which gives the maximum.
 *
 *   tools/gen/gen.sh neon qabs [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* Scalar op: b is unused but kept so the op has the three-pointer shape that lw_rows calls, and a
   and r each point at one int8_t. Saturation makes -128 give 127, where plain negation in int8
   would wrap back to -128. */
static void
op_vqabsb_s8(const void *a, const void *b, void *r) {
  (void) b;
  *(int8_t *) r = vqabsb_s8(*(const int8_t *) a);
}

static void
rows_vqabsb_s8(size_t rows) {
  /* A lane count of 0 goes with an op that reads and writes a single int8_t, so each field here is
     one value, not a vector. */
  const lw_field in[] = { { GEN_I8, 0 } }, out = { GEN_I8, 0 };
  /* One input field and flags 0; the two-operand multiply files pass LW_SAME_FIRST here instead. */
  lw_rows(rows, in, 1, out, 0, op_vqabsb_s8);
}

/* Same shape at 16 bits: -32768 gives 32767, and -5 gives 5. */
static void
op_vqabsh_s16(const void *a, const void *b, void *r) {
  (void) b;
  *(int16_t *) r = vqabsh_s16(*(const int16_t *) a);
}

static void
rows_vqabsh_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 0 } }, out = { GEN_I16, 0 };
  lw_rows(rows, in, 1, out, 0, op_vqabsh_s16);
}

static void
op_vqabss_s32(const void *a, const void *b, void *r) {
  (void) b;
  *(int32_t *) r = vqabss_s32(*(const int32_t *) a);
}

static void
rows_vqabss_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 0 } }, out = { GEN_I32, 0 };
  lw_rows(rows, in, 1, out, 0, op_vqabss_s32);
}

/* At 64 bits the minimum -2^63 saturates to 2^63 - 1. */
static void
op_vqabsd_s64(const void *a, const void *b, void *r) {
  (void) b;
  *(int64_t *) r = vqabsd_s64(*(const int64_t *) a);
}

static void
rows_vqabsd_s64(size_t rows) {
  const lw_field in[] = { { GEN_I64, 0 } }, out = { GEN_I64, 0 };
  lw_rows(rows, in, 1, out, 0, op_vqabsd_s64);
}

/* Vector op: vld1_s8 reads 8 int8 lanes (one 64-bit register) from a, and vst1_s8 writes 8 lanes
   back to r. */
static void
op_vqabs_s8(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s8(r, vqabs_s8(vld1_s8(a)));
}

static void
rows_vqabs_s8(size_t rows) {
  /* Count 8 must match the 8 lanes loaded and stored by op_vqabs_s8, in both the input field and
     the output field. */
  const lw_field in[] = { { GEN_I8, 8 } }, out = { GEN_I8, 8 };
  lw_rows(rows, in, 1, out, 0, op_vqabs_s8);
}

static void
op_vqabs_s16(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s16(r, vqabs_s16(vld1_s16(a)));
}

static void
rows_vqabs_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 4 } }, out = { GEN_I16, 4 };
  lw_rows(rows, in, 1, out, 0, op_vqabs_s16);
}

static void
op_vqabs_s32(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s32(r, vqabs_s32(vld1_s32(a)));
}

static void
rows_vqabs_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 2 } }, out = { GEN_I32, 2 };
  lw_rows(rows, in, 1, out, 0, op_vqabs_s32);
}

static void
op_vqabs_s64(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s64(r, vqabs_s64(vld1_s64(a)));
}

static void
rows_vqabs_s64(size_t rows) {
  /* The 64-bit vector form has a single lane, but its count is 1, not 0, because the op goes
     through vld1_s64 and vst1_s64 rather than a scalar dereference. */
  const lw_field in[] = { { GEN_I64, 1 } }, out = { GEN_I64, 1 };
  lw_rows(rows, in, 1, out, 0, op_vqabs_s64);
}

/* The q forms use 128-bit registers, so each lane count doubles: 16 int8 lanes here. */
static void
op_vqabsq_s8(const void *a, const void *b, void *r) {
  (void) b;
  vst1q_s8(r, vqabsq_s8(vld1q_s8(a)));
}

static void
rows_vqabsq_s8(size_t rows) {
  const lw_field in[] = { { GEN_I8, 16 } }, out = { GEN_I8, 16 };
  lw_rows(rows, in, 1, out, 0, op_vqabsq_s8);
}

static void
op_vqabsq_s16(const void *a, const void *b, void *r) {
  (void) b;
  vst1q_s16(r, vqabsq_s16(vld1q_s16(a)));
}

static void
rows_vqabsq_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 8 } }, out = { GEN_I16, 8 };
  lw_rows(rows, in, 1, out, 0, op_vqabsq_s16);
}

static void
op_vqabsq_s32(const void *a, const void *b, void *r) {
  (void) b;
  vst1q_s32(r, vqabsq_s32(vld1q_s32(a)));
}

static void
rows_vqabsq_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 4 } }, out = { GEN_I32, 4 };
  lw_rows(rows, in, 1, out, 0, op_vqabsq_s32);
}

static void
op_vqabsq_s64(const void *a, const void *b, void *r) {
  (void) b;
  vst1q_s64(r, vqabsq_s64(vld1q_s64(a)));
}

static void
rows_vqabsq_s64(size_t rows) {
  const lw_field in[] = { { GEN_I64, 2 } }, out = { GEN_I64, 2 };
  lw_rows(rows, in, 1, out, 0, op_vqabsq_s64);
}

/* Each entry pairs the test name with its row generator; the third member is NULL in every entry. */
static const gen_test tests[] = {
  { "vqabsb_s8", rows_vqabsb_s8, NULL },
  { "vqabsh_s16", rows_vqabsh_s16, NULL },
  { "vqabss_s32", rows_vqabss_s32, NULL },
  { "vqabsd_s64", rows_vqabsd_s64, NULL },
  { "vqabs_s8", rows_vqabs_s8, NULL },
  { "vqabs_s16", rows_vqabs_s16, NULL },
  { "vqabs_s32", rows_vqabs_s32, NULL },
  { "vqabs_s64", rows_vqabs_s64, NULL },
  { "vqabsq_s8", rows_vqabsq_s8, NULL },
  { "vqabsq_s16", rows_vqabsq_s16, NULL },
  { "vqabsq_s32", rows_vqabsq_s32, NULL },
  { "vqabsq_s64", rows_vqabsq_s64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qabs", tests, GEN_ARRAY_LEN(tests));
}
