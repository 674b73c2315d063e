/* Rows of the saturating pack tests, shared by the signed and unsigned
 * packs: a, b (16- or 32-bit source lanes), r (the narrowed lanes).
 * Row 0 walks the family's edge list (the bounds and the values just past
 * them); row 1 is in range, a = 0, 1, 2 ... and b = 64, 65 ..., which shows
 * the order within each 128-bit lane; the other rows draw from a window
 * that puts some lanes inside the bounds and some outside, with a quarter
 * of arbitrary lanes. */
#if !defined(QUARN_TOOLS_GEN_X86_PACK_ROWS_H)
#define QUARN_TOOLS_GEN_X86_PACK_ROWS_H

#include <immintrin.h>

#include "tools/gen/rows.h"

typedef struct {
  gen_kind src, res;                /* GEN_I16 or GEN_I32; the narrow kind */
  size_t lanes;                     /* source lanes per operand */
  const void *edges;                /* row 0 values, of kind src */
  size_t edge_count;
  int32_t window_lo;                /* random lanes: window_lo + [0, window) */
  uint32_t window;
  __m512i (*pack)(__m512i, __m512i);
} pack_test;

GEN_FUNC void
pack_fill(const pack_test *t, void *v, size_t row, size_t base) {
  size_t size = gen_kind_size(t->src);
  for (size_t i = 0; i < t->lanes; i++) {
    unsigned char *lane = (unsigned char *) v + i * size;
    int32_t x;
    if (row == 0) {
      memcpy(lane, (const unsigned char *) t->edges + ((i + base) % t->edge_count) * size, size);
      continue;
    }
    if (row == 1) {
      x = (int32_t) (base + i);
    } else if (gen_below(4) == 0) {
      gen_fill(t->src, lane, 1);
      continue;
    } else {
      x = (int32_t) gen_below(t->window) + t->window_lo;
    }
    if (t->src == GEN_I16) {
      int16_t x16 = (int16_t) x;
      memcpy(lane, &x16, size);
    } else {
      memcpy(lane, &x, size);
    }
  }
  gen_opaque(v);
}

GEN_FUNC void
pack_rows(const pack_test *t, size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[16], b[16], r[16]; /* 64 bytes each, whatever the lane kind */
    pack_fill(t, a, row, 0);
    pack_fill(t, b, row, row == 0 ? 5 : 64);
    _mm512_storeu_si512(r, t->pack(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field(t->src, a, t->lanes);
    gen_field(t->src, b, t->lanes);
    gen_field(t->res, r, 2 * t->lanes);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_X86_PACK_ROWS_H) */
