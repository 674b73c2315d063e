/* Row helper of the lane-wise one- and two-operand generators (neg, hadd,
 * hsub, rhadd, maxnm, minnm and the saturating families): a row holds the
 * inputs (one or two vectors, or a vector and a scalar) and the result.
 *
 * The first rows (two, or four for vectors of one or two lanes) are edge
 * rows: input 0 walks the lane kind's edge list and
 * input 1 walks it one step behind, so edge values meet themselves and
 * their neighbours.  With LW_NAN_ROWS, float rows 0 to 2 put a quiet NaN in
 * every lane of `a`, of `b`, and of both (the other lanes random), row 3
 * pairs signed zeros, and the edge rows follow.  Random float inputs are made quiet: the
 * library treats every NaN as quiet. */
#if !defined(QUARN_TOOLS_GEN_NEON_LANEWISE_H)
#define QUARN_TOOLS_GEN_NEON_LANEWISE_H

#include "tools/gen/rows.h"

typedef struct {
  gen_kind kind;
  size_t lanes; /* 0: a scalar */
} lw_field;

#define LW_EDGE_ROWS 2
#define LW_NAN_ROWS 1
/* the first edge row gives every input the same lanes, the minimum (entry
 * 3 of a signed kind's edge list) among them, so the minimum meets itself */
#define LW_SAME_FIRST 2

/* Sets the quiet bit of every NaN lane. */
GEN_FUNC void
lw_quiet(gen_kind k, void *lanes, size_t n) {
  for (size_t i = 0; i < n; i++) {
    if (k == GEN_F32) {
      float f;
      uint32_t bits;
      memcpy(&f, (char *) lanes + 4 * i, 4);
      if (f == f) continue;
      memcpy(&bits, &f, 4);
      bits |= UINT32_C(0x00400000);
      memcpy((char *) lanes + 4 * i, &bits, 4);
    } else if (k == GEN_F64) {
      double d;
      uint64_t bits;
      memcpy(&d, (char *) lanes + 8 * i, 8);
      if (d == d) continue;
      memcpy(&bits, &d, 8);
      bits |= UINT64_C(0x0008000000000000);
      memcpy((char *) lanes + 8 * i, &bits, 8);
    }
  }
}

GEN_FUNC void
lw_fill_nan(gen_kind k, void *lanes, size_t n) {
  for (size_t i = 0; i < n; i++) {
    if (k == GEN_F32) {
      float f = NAN;
      memcpy((char *) lanes + 4 * i, &f, 4);
    } else {
      double d = NAN;
      memcpy((char *) lanes + 8 * i, &d, 8);
    }
  }
}

GEN_FUNC void
lw_fill_zeros(gen_kind k, void *lanes, size_t n, size_t start) {
  for (size_t i = 0; i < n; i++) {
    int neg = (int) ((start + i) & 1);
    if (k == GEN_F32) {
      float f = neg ? -0.0f : 0.0f;
      memcpy((char *) lanes + 4 * i, &f, 4);
    } else {
      double d = neg ? -0.0 : 0.0;
      memcpy((char *) lanes + 8 * i, &d, 8);
    }
  }
}

/* Runs op(in0, in1, out) on `rows` rows and prints them: the inputs in
 * order, then the result. */
GEN_FUNC void
lw_rows(size_t rows, const lw_field *in, size_t nin, lw_field out, int flags,
        void (*op)(const void *in0, const void *in1, void *out)) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t buf[2][2], res[2]; /* 16 bytes each */
    memset(buf, 0, sizeof(buf));
    for (size_t f = 0; f < nin; f++) {
      size_t n = in[f].lanes ? in[f].lanes : 1;
      int is_float = in[f].kind == GEN_F32 || in[f].kind == GEN_F64;
      size_t edge_row = row;
      if ((flags & LW_NAN_ROWS) && is_float) edge_row = row - 4; /* wraps past the NaN rows */
      if ((flags & LW_NAN_ROWS) && is_float && row < 4) {
        gen_fill(in[f].kind, buf[f], n);
        if (row == 3) lw_fill_zeros(in[f].kind, buf[f], n, f);
        else if (row == 2 || row == f) lw_fill_nan(in[f].kind, buf[f], n);
      } else if (edge_row < (n <= 2 ? 2 * LW_EDGE_ROWS : LW_EDGE_ROWS)) {
        /* a scalar starts at the edge list's fourth entry: the minimum of
         * a signed kind */
        int same = (flags & LW_SAME_FIRST) && edge_row == 0;
        size_t step = same ? 0 : f, start = edge_row * n + step;
        /* a vector too short to reach the minimum starts at it */
        if (same && n < 4) start = 3;
        gen_fill_edges(in[f].kind, buf[f], n, in[f].lanes ? start : edge_row + 3 + step);
      } else {
        gen_fill(in[f].kind, buf[f], n);
      }
      lw_quiet(in[f].kind, buf[f], n);
    }
    gen_opaque(buf);
    op(buf[0], buf[1], res);
    gen_opaque(res);
    gen_row_begin();
    for (size_t f = 0; f < nin; f++) {
      if (in[f].lanes) gen_field(in[f].kind, buf[f], in[f].lanes);
      else gen_field_scalar(in[f].kind, buf[f]);
    }
    if (out.lanes) gen_field(out.kind, res, out.lanes);
    else gen_field_scalar(out.kind, res);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_NEON_LANEWISE_H) */
