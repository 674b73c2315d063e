/* Rows of the low-half interleave tests.  Row 0 is a = 0, 1, 2 ... and
 * b = 64, 65 ... (bytes) or 100, 101 ... (16-bit lanes), which shows the
 * order and that the high half of each 128-bit lane never appears; the
 * other rows are random lanes.
 *
 *   tools/gen/gen.sh x86 unpacklo [test ...] [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/rows.h"

/* Row: a, b, r (64 x int8_t each). */
static void
rows_mm512_unpacklo_epi8(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int8_t a[64], b[64], r[64];
    gen_fill(GEN_I8, a, 64);
    gen_fill(GEN_I8, b, 64);
    if (row == 0) {
      for (int i = 0; i < 64; i++) {
        a[i] = (int8_t) i;
        b[i] = (int8_t) (64 + i);
      }
    }
    gen_opaque(a);
    gen_opaque(b);
    _mm512_storeu_si512(r, _mm512_unpacklo_epi8(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i8(a, 64);
    gen_field_i8(b, 64);
    gen_field_i8(r, 64);
    gen_row_end();
  }
}

/* Row: a, b, r (32 x int16_t each). */
static void
rows_mm512_unpacklo_epi16(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], b[32], r[32];
    gen_fill(GEN_I16, a, 32);
    gen_fill(GEN_I16, b, 32);
    if (row == 0) {
      for (int i = 0; i < 32; i++) {
        a[i] = (int16_t) i;
        b[i] = (int16_t) (100 + i);
      }
    }
    gen_opaque(a);
    gen_opaque(b);
    _mm512_storeu_si512(r, _mm512_unpacklo_epi16(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i16(b, 32);
    gen_field_i16(r, 32);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_unpacklo_epi8", rows_mm512_unpacklo_epi8, "avx512bw" },
  { "mm512_unpacklo_epi16", rows_mm512_unpacklo_epi16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "unpacklo", tests, GEN_ARRAY_LEN(tests));
}
