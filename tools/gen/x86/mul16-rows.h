/* Rows of the 16-bit multiply tests (high, rounded high and low halves):
 * a, b, r, 32 x int16_t each.  Row 0 pairs the family's edge lists lane by
 * lane; the other rows are random lanes with the edges of the kind mixed
 * in. */
#if !defined(QUARN_TOOLS_GEN_X86_MUL16_ROWS_H)
#define QUARN_TOOLS_GEN_X86_MUL16_ROWS_H

#include <immintrin.h>

#include "tools/gen/rows.h"

GEN_FUNC void
mul16_rows(size_t rows, const int16_t *edge_a, const int16_t *edge_b, size_t edge_count,
           __m512i (*mul)(__m512i, __m512i)) {
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], b[32], r[32];
    if (row == 0) {
      gen_fill_from(GEN_I16, a, 32, edge_a, edge_count, 0);
      gen_fill_from(GEN_I16, b, 32, edge_b, edge_count, 0);
    } else {
      gen_fill(GEN_I16, a, 32);
      gen_fill(GEN_I16, b, 32);
    }
    gen_opaque(a);
    gen_opaque(b);
    _mm512_storeu_si512(r, mul(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i16(b, 32);
    gen_field_i16(r, 32);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_X86_MUL16_ROWS_H) */
