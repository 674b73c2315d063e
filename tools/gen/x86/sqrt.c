/* Rows of the square-root tests, from the real instruction.
 *
 *   tools/gen/gen.sh x86 sqrt [test ...] [--seed N] [--rows N]
 *
 * The plain tests have 9 rows (--rows 9); row 0 holds 0.0, -0.0 and -62.84
 * (a NaN), then every row has values with two decimals, some negative.
 * The mask_ rows take an 8-bit mask (lanes 8 to 15 of the float test keep
 * src): row 0 a mask of 0 (src unchanged), row 1 clears the lanes where a
 * is negative; then random masks. */
#include <immintrin.h>

#include "tools/gen/rows.h"

static void
rows_mm512_sqrt_ps(size_t rows) {
  const float edges[] = { 0.0f, -0.0f, -62.84f };
  for (size_t row = 0; row < rows; row++) {
    float a[16], r[16];
    for (size_t i = 0; i < 16; i++) a[i] = (row == 0 && i < 3) ? edges[i] : gen_f32_range(-100, 1000);
    gen_opaque(a);
    _mm512_storeu_ps(r, _mm512_sqrt_ps(_mm512_loadu_ps(a)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f32(a, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static void
rows_mm512_sqrt_pd(size_t rows) {
  const double edges[] = { 0.0, -0.0, -62.84 };
  for (size_t row = 0; row < rows; row++) {
    double a[8], r[8];
    for (size_t i = 0; i < 8; i++) a[i] = (row == 0 && i < 3) ? edges[i] : gen_f64_range(-100, 1000);
    gen_opaque(a);
    _mm512_storeu_pd(r, _mm512_sqrt_pd(_mm512_loadu_pd(a)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f64(a, 8);
    gen_field_f64(r, 8);
    gen_row_end();
  }
}

static void
rows_mm512_mask_sqrt_ps(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    float src[16], a[16], r[16];
    uint64_t k = 0;
    for (size_t i = 0; i < 16; i++) {
      src[i] = gen_f32_range(-1000, 1000);
      a[i] = gen_f32_range(-100, 1000);
      if (i < 8 && a[i] >= 0) k |= UINT64_C(1) << i;
    }
    if (row == 0) k = 0;
    else if (row > 1) k = gen_mask(8);
    gen_opaque(src);
    gen_opaque(a);
    _mm512_storeu_ps(r, _mm512_mask_sqrt_ps(_mm512_loadu_ps(src), (__mmask16) k, _mm512_loadu_ps(a)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f32(src, 16);
    gen_field_mask(k, 8);
    gen_field_f32(a, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static void
rows_mm512_mask_sqrt_pd(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    double src[8], a[8], r[8];
    uint64_t k = 0;
    for (size_t i = 0; i < 8; i++) {
      src[i] = gen_f64_range(-1000, 1000);
      a[i] = gen_f64_range(-100, 1000);
      if (a[i] >= 0) k |= UINT64_C(1) << i;
    }
    if (row == 0) k = 0;
    else if (row > 1) k = gen_mask(8);
    gen_opaque(src);
    gen_opaque(a);
    _mm512_storeu_pd(r, _mm512_mask_sqrt_pd(_mm512_loadu_pd(src), (__mmask8) k, _mm512_loadu_pd(a)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f64(src, 8);
    gen_field_mask(k, 8);
    gen_field_f64(a, 8);
    gen_field_f64(r, 8);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_sqrt_ps", rows_mm512_sqrt_ps, "avx512f" },
  { "mm512_mask_sqrt_ps", rows_mm512_mask_sqrt_ps, "avx512f" },
  { "mm512_sqrt_pd", rows_mm512_sqrt_pd, "avx512f" },
  { "mm512_mask_sqrt_pd", rows_mm512_mask_sqrt_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "sqrt", tests, GEN_ARRAY_LEN(tests));
}
