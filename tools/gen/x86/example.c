/* Example generator: rows of two tests, to copy when starting a family.
 * gen-flags: (none beyond the defaults of gen.sh)
 *
 *   tools/gen/gen.sh x86 example                      all tests, seed 1
 *   tools/gen/gen.sh x86 example mm512_cmpeq_epi8_mask --seed 7 --rows 12
 *
 * Each test function draws its inputs (edge rows first, then random ones),
 * runs the real instruction on them from memory and prints one row per
 * input: the fields in the order of the test's row record. */
#include <immintrin.h>

#include "tools/gen/rows.h"

/* Row: a (64 int8_t), b (64 int8_t), r (quarn__mmask64). */
static void
rows_mm512_cmpeq_epi8_mask(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int8_t a[64], b[64];
    if (row < 2) {
      /* edge rows: every edge value against itself and its neighbour */
      gen_fill_edges(GEN_I8, a, 64, 0);
      gen_fill_edges(GEN_I8, b, 64, row);
    } else {
      gen_fill(GEN_I8, a, 64);
      gen_fill(GEN_I8, b, 64);
      for (size_t i = 0; i < 64; i++)
        if (gen_below(2)) b[i] = a[i]; /* about half the lanes equal */
    }
    gen_opaque(a);
    gen_opaque(b);
    __mmask64 r = _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(a), _mm512_loadu_si512(b));
    gen_row_begin();
    gen_field_i8(a, 64);
    gen_field_i8(b, 64);
    gen_field_mask(r, 64);
    gen_row_end();
  }
}

/* Row: a (16 quarn_float32), r (16 quarn_float32): square roots, with
 * edge rows (signed zeros, denormals, negatives, NaN, infinities) first. */
static void
rows_mm512_sqrt_ps(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    float a[16], r[16];
    if (row < 2) gen_fill_edges(GEN_F32, a, 16, row * 16);
    else gen_fill(GEN_F32, a, 16);
    gen_opaque(a);
    _mm512_storeu_ps(r, _mm512_sqrt_ps(_mm512_loadu_ps(a)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f32(a, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_cmpeq_epi8_mask", rows_mm512_cmpeq_epi8_mask, "avx512f avx512bw" },
  { "mm512_sqrt_ps", rows_mm512_sqrt_ps, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "example", tests, GEN_ARRAY_LEN(tests));
}
