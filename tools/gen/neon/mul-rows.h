/* Row helper shared by the generators of the multiply families (mul_n,
 * mla_n, mull, mull_high, mull_n, mlal, mlal_high, mlal_n, mlsl, mlsl_high,
 * mlsl_n, dot, dot_lane, and the roundings).
 *
 * A row holds the inputs in order (vectors of N lanes or one scalar each)
 * and then the result.  Rows given by value come first (mul_rows_fixed);
 * then two edge rows take every lane from the edge list of
 * the input's kind, each input starting at a different entry, so limits
 * meet each other; the other rows are random: gen_fill for integers, two
 * decimals in [-1000, 1000] for floats (NaN and infinities come from the
 * edge rows). */
#if !defined(QUARN_TOOLS_GEN_NEON_MUL_ROWS_H)
#define QUARN_TOOLS_GEN_NEON_MUL_ROWS_H

#include "tools/gen/rows.h"

typedef struct {
  gen_kind kind;
  size_t lanes; /* 1 for a scalar */
  int scalar;   /* printed as a plain value, not a lane list */
} mul_field;

#define MUL_EDGE_ROWS 2
#define MUL_MAX_IN 4

GEN_FUNC void
mul_fill(gen_kind k, void *dst, size_t n) {
  for (size_t i = 0; i < n; i++) {
    if (k == GEN_F32) {
      float f = gen_f32_range(-1000, 1000);
      memcpy((unsigned char *) dst + i * 4, &f, 4);
    } else if (k == GEN_F64) {
      double d = gen_f64_range(-1000, 1000);
      memcpy((unsigned char *) dst + i * 8, &d, 8);
    } else {
      gen_fill(k, (unsigned char *) dst + i * gen_kind_size(k), 1);
    }
  }
}

/* A row given by value: the lanes of every input, in order. */
typedef struct {
  const void *in[MUL_MAX_IN];
} mul_fixed;

/* Runs `op(in, out)` on `rows` rows and prints them; the `nfixed` rows of
 * `fixed` come first, ahead of the edge rows. */
GEN_FUNC void
mul_rows_fixed(size_t rows, const mul_field *in, size_t nin, mul_field out,
               const mul_fixed *fixed, size_t nfixed, void (*op)(void *const *in, void *out)) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t buf[MUL_MAX_IN][2], res[2]; /* 16 bytes each */
    void *ptr[MUL_MAX_IN];
    for (size_t f = 0; f < nin; f++) {
      ptr[f] = buf[f];
      if (row < nfixed)
        memcpy(buf[f], fixed[row].in[f], in[f].lanes * gen_kind_size(in[f].kind));
      else if (row - nfixed < MUL_EDGE_ROWS)
        gen_fill_edges(in[f].kind, buf[f], in[f].lanes, (row - nfixed) * in[f].lanes + 3 * f);
      else
        mul_fill(in[f].kind, buf[f], in[f].lanes);
    }
    gen_opaque(buf);
    op(ptr, res);
    gen_opaque(res);
    gen_row_begin();
    for (size_t f = 0; f < nin; f++) {
      if (in[f].scalar) gen_field_scalar(in[f].kind, buf[f]);
      else gen_field(in[f].kind, buf[f], in[f].lanes);
    }
    gen_field(out.kind, res, out.lanes);
    gen_row_end();
  }
}

GEN_FUNC void
mul_rows(size_t rows, const mul_field *in, size_t nin, mul_field out,
         void (*op)(void *const *in, void *out)) {
  mul_rows_fixed(rows, in, nin, out, NULL, 0, op);
}

#endif /* !defined(QUARN_TOOLS_GEN_NEON_MUL_ROWS_H) */
