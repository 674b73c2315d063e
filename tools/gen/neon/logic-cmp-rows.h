/* Row helper shared by the generators of the bitwise, compare and bit
 * count families (eor, orr, bic, orn, mvn, the compares, clz, cls, cnt).
 *
 * A row holds one or two input lane arrays and the result.  Rows given by
 * the family itself come first (worked examples, whose expected lanes the
 * instruction computes like any other); then two edge rows whose lanes walk
 * the kind's edge list (the second operand offset against the first), then
 * random rows (gen_fill), the first of them carrying quiet NaNs when the
 * lanes are floats.  Arrays are printed with `shown` lanes, lanes past the
 * vector printed as 0. */
#if !defined(QUARN_TOOLS_GEN_NEON_LOGIC_CMP_ROWS_H)
#define QUARN_TOOLS_GEN_NEON_LOGIC_CMP_ROWS_H

#include "tools/gen/rows.h"

/* An operation on lane buffers: r = op(a, b) (b unused for one operand). */
typedef void (*lcr_op)(const void *a, const void *b, void *r);

/* Float compares: the first random rows carry quiet NaNs, lane after lane,
 * so that a compare answering true on a NaN fails.  Two operands: a NaN in
 * a alone, a negative one in b alone, the same NaN in both (equal bits are
 * still unordered).  One operand: a positive and a negative NaN. */
GEN_FUNC void
lcr_set_f_(gen_kind k, void *lanes, size_t i, double v) {
  float f = (float) v; /* NaN keeps its sign through the conversion */
  if (k == GEN_F32) memcpy((char *) lanes + 4 * i, &f, 4);
  else memcpy((char *) lanes + 8 * i, &v, 8);
}

GEN_FUNC int
lcr_is_nan_(gen_kind k, const void *lanes, size_t i) {
  float f;
  double d;
  if (k == GEN_F32) {
    memcpy(&f, (const char *) lanes + 4 * i, 4);
    return isnan(f);
  }
  memcpy(&d, (const char *) lanes + 8 * i, 8);
  return isnan(d);
}

/* Puts NaN case c (0, 1, 2) into lane i of a and b. */
GEN_FUNC void
lcr_nan_lane_(gen_kind k, int operands, size_t c, void *a, void *b, size_t i) {
  if (operands < 2) {
    lcr_set_f_(k, a, i, c == 0 ? NAN : -NAN);
    return;
  }
  if (c != 1) lcr_set_f_(k, a, i, NAN);
  if (c == 1) lcr_set_f_(k, b, i, -NAN);
  if (c == 2) lcr_set_f_(k, b, i, NAN);
  /* the other operand of a one-sided case is a number */
  if (c == 0 && lcr_is_nan_(k, b, i)) lcr_set_f_(k, b, i, 1.0);
  if (c == 1 && lcr_is_nan_(k, a, i)) lcr_set_f_(k, a, i, 1.0);
}

/* A fixed first row: lane arrays for a and b, `lanes` long. */
typedef struct {
  const void *a, *b;
  size_t lanes;
} lcr_fixed;

/* Rows of an operation with `operands` inputs of kind `in`, n lanes each,
 * and a result of kind `out`; all arrays printed with `shown` lanes.  Flags
 * for the random rows: LCR_ZERO_LANES makes every third lane of `a` 0 (the
 * compares with zero), LCR_EQUAL_LANES every third lane of `b` equal to
 * that of `a` (so equality shows in the compares). */
#define LCR_ZERO_LANES 1
#define LCR_EQUAL_LANES 2
GEN_FUNC void
lcr_rows(size_t rows, int operands, gen_kind in, gen_kind out, size_t n, size_t shown,
         const lcr_fixed *fixed, size_t fixed_count, int flags, lcr_op op) {
  size_t in_size = gen_kind_size(in);
  for (size_t row = 0; row < rows; row++) {
    uint64_t a[4] = { 0, 0, 0, 0 }, b[4] = { 0, 0, 0, 0 }, r[4] = { 0, 0, 0, 0 };
    if (row < fixed_count) {
      memcpy(a, fixed[row].a, fixed[row].lanes * in_size);
      if (operands > 1) memcpy(b, fixed[row].b, fixed[row].lanes * in_size);
    } else if (row < fixed_count + 2) {
      gen_fill_edges(in, a, n, (row - fixed_count) * n);
      gen_fill_edges(in, b, n, (row - fixed_count) * n + 3);
    } else {
      gen_fill(in, a, n);
      gen_fill(in, b, n);
      if (flags & LCR_ZERO_LANES)
        for (size_t i = gen_below(3); i < n; i += 3) memset((char *) a + i * in_size, 0, in_size);
      if (flags & LCR_EQUAL_LANES)
        for (size_t i = gen_below(3); i < n; i += 3)
          memcpy((char *) b + i * in_size, (char *) a + i * in_size, in_size);
      if (in == GEN_F32 || in == GEN_F64) {
        size_t cases = operands > 1 ? 3 : 2, first = (row - fixed_count - 2) * n;
        for (size_t i = 0; i < n && first + i < cases; i++)
          lcr_nan_lane_(in, operands, first + i, a, b, i);
      }
    }
    if (operands < 2) memset(b, 0, sizeof(b));
    gen_opaque(a);
    gen_opaque(b);
    op(a, b, r);
    gen_opaque(r);
    gen_row_begin();
    gen_field(in, a, shown);
    if (operands > 1) gen_field(in, b, shown);
    gen_field(out, r, shown);
    gen_row_end();
  }
}

/* Rows of a scalar operation r = op(a, b): the fixed pairs first (`fixed`
 * holds 2 * fixed_count values of kind `in`), then random pairs, every
 * third one equal. */
GEN_FUNC void
lcr_scalar_rows(size_t rows, gen_kind in, gen_kind out, const void *fixed, size_t fixed_count,
                lcr_op op) {
  size_t in_size = gen_kind_size(in);
  for (size_t row = 0; row < rows; row++) {
    uint64_t a = 0, b = 0, r = 0;
    if (row < fixed_count) {
      memcpy(&a, (const char *) fixed + 2 * row * in_size, in_size);
      memcpy(&b, (const char *) fixed + (2 * row + 1) * in_size, in_size);
    } else {
      gen_fill(in, &a, 1);
      gen_fill(in, &b, 1);
      if (row % 3 == 0) b = a;
    }
    gen_opaque(&a);
    gen_opaque(&b);
    op(&a, &b, &r);
    gen_opaque(&r);
    gen_row_begin();
    gen_field_scalar(in, &a);
    gen_field_scalar(in, &b);
    gen_field_scalar(out, &r);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_NEON_LOGIC_CMP_ROWS_H) */
