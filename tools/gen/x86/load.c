/* Rows of the aligned 512-bit load test: `r` is what the real aligned load
 * read from the 64-byte-aligned `a`.
 *
 *   tools/gen/gen.sh x86 load [--seed N] [--rows N]
 *
 * The first two rows hold the 32-bit edge values. */
#include <immintrin.h>

#include "tools/gen/rows.h"

/* Row: a (16 int32_t, aligned to 64), r (16 int32_t). */
static void
rows_mm512_load_si512(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[16] __attribute__((__aligned__(64))), r[16];
    if (row < 2) gen_fill_edges(GEN_I32, a, 16, row * 16);
    else gen_fill(GEN_I32, a, 16);
    gen_opaque(a);
    _mm512_storeu_si512(r, _mm512_load_si512(a));
    gen_opaque(r);
    gen_row_begin();
    gen_field_i32(a, 16);
    gen_field_i32(r, 16);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_load_si512", rows_mm512_load_si512, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "load", tests, GEN_ARRAY_LEN(tests));
}
