/* Rows of the unaligned 512-bit float store test: `r` is what the real
 * unaligned store wrote; plain numbers with two decimals in [-1000, 1000].
 *
 *   tools/gen/gen.sh x86 storeu [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/rows.h"

/* Row: a (16 quarn_float32), r (16 quarn_float32). */
static void
rows_mm512_storeu_ps(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    float a[16], r[16];
    for (size_t i = 0; i < 16; i++) a[i] = gen_f32_range(-1000, 1000);
    gen_opaque(a);
    _mm512_storeu_ps(r, _mm512_loadu_ps(a));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f32(a, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_storeu_ps", rows_mm512_storeu_ps, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "storeu", tests, GEN_ARRAY_LEN(tests));
}
