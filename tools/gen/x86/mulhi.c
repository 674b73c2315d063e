/* Rows of the mulhi test: high halves of signed 16-bit products.  Row 0 holds
 * the edge products (-32768 * -32768, -32768 * 32767, 32767 * 32767,
 * -1 * 1, -1 * -1, 300 * 300); the rest are random.
 *
 *   tools/gen/gen.sh x86 mulhi [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/gen.h"

static const int16_t mulhi_edge_a[] = { INT16_MIN, INT16_MIN, INT16_MAX, -1, -1, 300, 16384, 1 };
static const int16_t mulhi_edge_b[] = { INT16_MIN, INT16_MAX, INT16_MAX, 1, -1, 300, 1, 1 };

/* Row: a, b, r (32 lanes each). */
static void
rows_mm512_mulhi_epi16(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], b[32], r[32];
    if (row == 0) {
      gen_fill_from(GEN_I16, a, 32, mulhi_edge_a, GEN_ARRAY_LEN(mulhi_edge_a), 0);
      gen_fill_from(GEN_I16, b, 32, mulhi_edge_b, GEN_ARRAY_LEN(mulhi_edge_b), 0);
    } else {
      gen_fill(GEN_I16, a, 32);
      gen_fill(GEN_I16, b, 32);
    }
    gen_opaque(a);
    gen_opaque(b);
    _mm512_storeu_si512(r, _mm512_mulhi_epi16(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i16(b, 32);
    gen_field_i16(r, 32);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_mulhi_epi16", rows_mm512_mulhi_epi16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "mulhi", tests, GEN_ARRAY_LEN(tests));
}
