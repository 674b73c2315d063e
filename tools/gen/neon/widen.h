/* Row helpers shared by the generators of the widening, narrowing, long and
 * wide families (movl, movl_high, movn, movn_high, addl, addl_high, addw,
 * addw_high, subl, subw, subw_high).
 *
 * A row holds one or two inputs and the result.  The first two rows are
 * edge rows: lane j of an input takes the j-th entry of an edge list (for
 * two inputs, a list of pairs, so that e.g. INT32_MAX meets 1 in the same
 * lane); an input read only in its upper half gets its edges there and
 * random lanes below.  The remaining rows are random (gen_fill). */
#if !defined(QUARN_TOOLS_GEN_NEON_WIDEN_H)
#define QUARN_TOOLS_GEN_NEON_WIDEN_H

#include "tools/gen/rows.h"

/* Symbolic lane values, resolved for a lane kind by widen_value(). */
typedef enum {
  W_MIN, W_MAX, W_ZERO, W_ONE, W_NEG1, W_MINP1, W_MAXM1,
  W_SIGN,      /* only the top bit set: INT_MIN, or 128 for u8 */
  W_SIGNM1,    /* all bits below the top one: INT_MAX, or 127 for u8 */
  W_SIGNP1,
  /* for narrowing: values whose low half differs from their value */
  W_NSIGN,     /* the narrow lane's top bit: 128 in a 16-bit lane */
  W_NALL,      /* the narrow lane's bits all set: 255 in a 16-bit lane */
  W_NSIGN3,    /* 3 << (narrow width - 1): 384 in a 16-bit lane */
  W_NOVER5     /* (1 << narrow width) + 5: 65541 in a 32-bit lane */
} widen_sym;

GEN_FUNC unsigned
widen_bits(gen_kind k) {
  return (unsigned) gen_kind_size(k) * 8u;
}

GEN_FUNC int
widen_signed(gen_kind k) {
  return k == GEN_I8 || k == GEN_I16 || k == GEN_I32 || k == GEN_I64;
}

/* The bit pattern of a symbol in a lane of kind k (low bits of the result). */
GEN_FUNC uint64_t
widen_value(gen_kind k, widen_sym s) {
  unsigned bits = widen_bits(k), nbits = bits / 2;
  uint64_t all = bits == 64 ? UINT64_MAX : (UINT64_C(1) << bits) - 1;
  uint64_t top = UINT64_C(1) << (bits - 1);
  uint64_t min = widen_signed(k) ? top : 0, max = widen_signed(k) ? top - 1 : all;
  switch (s) {
    case W_MIN: return min;
    case W_MAX: return max;
    case W_ZERO: return 0;
    case W_ONE: return 1;
    case W_NEG1: return all;
    case W_MINP1: return min + 1;
    case W_MAXM1: return max - 1;
    case W_SIGN: return top;
    case W_SIGNM1: return top - 1;
    case W_SIGNP1: return top + 1;
    case W_NSIGN: return UINT64_C(1) << (nbits - 1);
    case W_NALL: return (UINT64_C(1) << nbits) - 1;
    case W_NSIGN3: return UINT64_C(3) << (nbits - 1);
    case W_NOVER5: return (UINT64_C(1) << nbits) + 5;
  }
  return 0;
}

/* How an input gets its lanes in the edge rows. */
typedef enum {
  WIDEN_RANDOM, /* always random */
  WIDEN_EDGES,  /* every lane from the edge list */
  WIDEN_HIGH    /* upper half from the edge list, lower half random */
} widen_fill;

typedef struct {
  gen_kind kind;
  size_t lanes;
  widen_fill fill;
} widen_field;

#define WIDEN_EDGE_ROWS 2

/* Runs `op(in0, in1, out)` (in1 unused when the test has one input) on
 * `rows` rows and prints them: the inputs in order, then the result.
 * `edges` holds `count` entries of `width` symbols (1 for one input, 2 for
 * a pair), column c belonging to input c. */
GEN_FUNC void
widen_rows(size_t rows, const widen_sym *edges, size_t count, size_t width,
           const widen_field *in, size_t nin, widen_field out,
           void (*op)(const void *in0, const void *in1, void *out)) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t buf[2][2], res[2]; /* 16 bytes each */
    for (size_t f = 0; f < nin; f++) {
      size_t size = gen_kind_size(in[f].kind), first = 0;
      gen_fill(in[f].kind, buf[f], in[f].lanes);
      if (row >= WIDEN_EDGE_ROWS || in[f].fill == WIDEN_RANDOM) continue;
      if (in[f].fill == WIDEN_HIGH) first = in[f].lanes / 2;
      for (size_t j = first; j < in[f].lanes; j++) {
        size_t active = in[f].lanes - first;
        /* consecutive entries; a row that would repeat the last one starts
         * one entry later, so two edge rows never print the same lanes */
        size_t e = (row * active + (j - first) + row * active / count) % count;
        uint64_t v = widen_value(in[f].kind, edges[e * width + (f < width ? f : 0)]);
        memcpy((unsigned char *) buf[f] + j * size, &v, size); /* little-endian */
      }
    }
    gen_opaque(buf);
    op(buf[0], buf[1], res);
    gen_opaque(res);
    gen_row_begin();
    for (size_t f = 0; f < nin; f++) gen_field(in[f].kind, buf[f], in[f].lanes);
    gen_field(out.kind, res, out.lanes);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_NEON_WIDEN_H) */
