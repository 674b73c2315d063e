/* Row helpers shared by the generators of the across-vector reductions
 * (addv, addlv, maxv, minv).  A row is `a` (the lanes, followed by zeros
 * where the test declares more elements than the vector has) and `r` (the
 * scalar result).
 *
 * Integer rows: row 0 walks the edge list of the lane type; row 1 holds
 * every lane at one extreme (the largest value for sums, so they wrap or
 * show they cannot; the start value of a maximum or minimum, so the extreme
 * lane is returned even when it equals it); the rest are random.
 *
 * Float rows of sums: all lanes -0.0 (the sum from +0 is +0), an infinity,
 * a NaN, for four lanes a row whose result depends on the summation order,
 * then values with two decimals.  The library sums strictly in lane order,
 * so `r` is that sum taken with the FPU's own scalar additions in lane order
 * (the across-vector instruction pairs the lanes: for four lanes it can
 * round differently).
 *
 * Float rows of maxima and minima: a NaN in lane 0, in the last lane, in
 * both, equal lanes, alternating -0.0 and +0.0, all infinities of the start
 * value's sign, then values with two decimals; `r` is the instruction's. */
#if !defined(QUARN_TOOLS_GEN_NEON_ACROSS_H)
#define QUARN_TOOLS_GEN_NEON_ACROSS_H

#include "tools/gen/rows.h"

typedef enum { ACROSS_SUM, ACROSS_MAX, ACROSS_MIN } across_family;

/* One test: lane kind and count of `a`, elements declared for `a` in the
 * table, result kind, and the instruction on the lanes at `a`. */
typedef struct {
  gen_kind kind;
  size_t lanes, declared;
  gen_kind result;
  void (*op)(const void *a, void *r);
} across_test;

GEN_FUNC void
across_set(gen_kind k, void *a, size_t i, double v) {
  if (k == GEN_F32) ((float *) a)[i] = (float) v;
  else ((double *) a)[i] = v;
}

GEN_FUNC void
across_float_row(across_family fam, const across_test *t, size_t row, void *a) {
  size_t n = t->lanes;
  for (size_t i = 0; i < n; i++)
    across_set(t->kind, a, i, t->kind == GEN_F32 ? gen_f32_range(-1000, 1000)
                                                 : gen_f64_range(-1000, 1000));
  if (fam == ACROSS_SUM) {
    switch (row) {
      case 0: for (size_t i = 0; i < n; i++) across_set(t->kind, a, i, -0.0); break;
      case 1: across_set(t->kind, a, 0, INFINITY); break;
      case 2: across_set(t->kind, a, n - 1, NAN); break;
      case 3:
        if (n == 4) { /* 2^24 + 1 + 1 - 2^24: 0 in lane order, 2 or 1 paired */
          across_set(t->kind, a, 0, 16777216.0);
          across_set(t->kind, a, 1, 1.0);
          across_set(t->kind, a, 2, 1.0);
          across_set(t->kind, a, 3, -16777216.0);
        }
        break;
      default: break;
    }
    return;
  }
  double start = fam == ACROSS_MAX ? -INFINITY : INFINITY;
  switch (row) {
    case 0: across_set(t->kind, a, 0, NAN); break;
    case 1: across_set(t->kind, a, n - 1, NAN); break;
    case 2: across_set(t->kind, a, 0, NAN); across_set(t->kind, a, n - 1, NAN); break;
    case 3: {
      double v = t->kind == GEN_F32 ? (double) ((float *) a)[0] : ((double *) a)[0];
      for (size_t i = 1; i < n; i++) across_set(t->kind, a, i, v);
      break;
    }
    case 4: for (size_t i = 0; i < n; i++) across_set(t->kind, a, i, i % 2 ? 0.0 : -0.0); break;
    case 5: for (size_t i = 0; i < n; i++) across_set(t->kind, a, i, start); break;
    default: break;
  }
}

/* The lane-order float sum from +0, one FPU addition per lane. */
GEN_FUNC void
across_float_sum(const across_test *t, const void *a, void *r) {
  if (t->kind == GEN_F32) {
    volatile float s = 0.0f;
    for (size_t i = 0; i < t->lanes; i++) s = s + ((const float *) a)[i];
    *(float *) r = s;
  } else {
    volatile double s = 0.0;
    for (size_t i = 0; i < t->lanes; i++) s = s + ((const double *) a)[i];
    *(double *) r = s;
  }
}

/* The extreme value of lane kind k: the largest for sums and minima, the
 * smallest for maxima. */
GEN_FUNC void
across_extreme(across_family fam, gen_kind k, void *lane) {
  size_t size = gen_kind_size(k);
  int is_signed = k == GEN_I8 || k == GEN_I16 || k == GEN_I32 || k == GEN_I64;
  uint64_t top = UINT64_C(1) << (size * 8 - 1), all = top | (top - 1);
  uint64_t v = fam == ACROSS_MAX ? (is_signed ? top : 0) : (is_signed ? top - 1 : all);
  memcpy(lane, &v, size); /* little-endian: the low bytes */
}

GEN_FUNC void
across_rows(across_family fam, const across_test *t, size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t a[8] = { 0 }, r = 0; /* 64 bytes: every declared `a` fits */
    int is_float = t->kind == GEN_F32 || t->kind == GEN_F64;
    size_t size = gen_kind_size(t->kind);
    if (is_float) {
      across_float_row(fam, t, row, a);
    } else if (row == 0) {
      gen_fill_edges(t->kind, a, t->lanes, 0);
    } else if (row == 1) {
      for (size_t i = 0; i < t->lanes; i++)
        across_extreme(fam, t->kind, (unsigned char *) a + i * size);
    } else {
      gen_fill(t->kind, a, t->lanes);
    }
    gen_opaque(a);
    if (is_float && fam == ACROSS_SUM) across_float_sum(t, a, &r);
    else t->op(a, &r);
    gen_opaque(&r);
    gen_row_begin();
    gen_field(t->kind, a, t->declared);
    gen_field_scalar(t->result, &r);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_NEON_ACROSS_H) */
