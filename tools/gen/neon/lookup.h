/* Row helpers shared by the generators and differential checks of the
 * table lookups (tbl, tbx, qtbl).
 *
 * Index bytes are mostly in range; about one in ten is past the table's
 * end (the first byte past it, the one after, 0x7F, 0x80, 0xFF or another
 * byte past it).  Row 0 walks the boundaries: the last byte of the table,
 * the first byte past it, 0, 0x80 (INT8_MIN in a signed index), 0xFF (-1),
 * the second byte past the end, 0x7F and 1. */
#if !defined(QUARN_TOOLS_GEN_NEON_LOOKUP_H)
#define QUARN_TOOLS_GEN_NEON_LOOKUP_H

#include "tools/gen/rows.h"

GEN_FUNC uint8_t
lookup_index(unsigned n, size_t row, size_t lane) {
  const unsigned edges[] = { n - 1u, n, 0, 0x80, 0xFF, n + 1u, 0x7F, 1 };
  const unsigned past[] = { n, n + 1u, 0x7F, 0x80, 0xFF, 0 };
  if (row == 0) return (uint8_t) edges[lane % GEN_ARRAY_LEN(edges)];
  if (gen_below(10) != 0) return (uint8_t) gen_below(n);
  size_t pick = gen_below(GEN_ARRAY_LEN(past));
  if (pick == GEN_ARRAY_LEN(past) - 1) return (uint8_t) (n + gen_below(256 - n));
  return (uint8_t) past[pick];
}

/* Row pieces: a table of k vectors of w bytes ("{ ... }" for one vector,
 * "{ { ... }, { ... } }" for several), and plain byte fields. */
GEN_FUNC void
lookup_field_table(gen_kind kind, const uint8_t *t, unsigned k, unsigned w) {
  char lit[GEN_LITERAL_MAX];
  if (k == 1) {
    gen_field(kind, t, w);
    return;
  }
  gen_field_begin_();
  fputs("{ ", stdout);
  for (unsigned v = 0; v < k; v++) {
    fputs("{ ", stdout);
    for (unsigned i = 0; i < w; i++) {
      gen_format(lit, kind, t + v * w + i);
      printf("%s%s", lit, i + 1 < w ? ", " : " }");
    }
    fputs(v + 1 < k ? ", " : " }", stdout);
  }
}

/* One test: table of k vectors of w bytes, `lanes` index bytes, with or
 * without a fallback (tbx); elements signed or not; index signed or not. */
typedef struct {
  unsigned k, w, lanes;
  int fallback, is_signed, signed_index;
  void (*op)(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r);
} lookup_test;

/* Field order: tbx a, b (table), c (index), r; tbl a (table), b (index), r;
 * qtbl t, idx, r. */
GEN_FUNC void
lookup_rows(const lookup_test *t, size_t rows) {
  gen_kind elem = t->is_signed ? GEN_I8 : GEN_U8;
  gen_kind index = t->signed_index ? GEN_I8 : GEN_U8;
  unsigned n = t->k * t->w;
  for (size_t row = 0; row < rows; row++) {
    uint8_t table[64], a[16], idx[16], r[16];
    gen_fill(GEN_U8, table, n);
    gen_fill(GEN_U8, a, t->lanes);
    for (unsigned i = 0; i < t->lanes; i++) idx[i] = lookup_index(n, row, i);
    gen_opaque(table);
    gen_opaque(a);
    gen_opaque(idx);
    t->op(table, a, idx, r);
    gen_opaque(r);
    gen_row_begin();
    if (t->fallback) gen_field(elem, a, t->lanes);
    lookup_field_table(elem, table, t->k, t->w);
    gen_field(index, idx, t->lanes);
    gen_field(elem, r, t->lanes);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_NEON_LOOKUP_H) */
