/* Rows of the fused multiply-add tests.
 *
 *   tools/gen/gen.sh x86 fmadd [test ...] [--seed N] [--rows N]
 *
 * The masked forms: row 0 a mask of 0 (mask_: a unchanged; maskz: all
 * +0.0), row 1 every lane bit set; then random masks.  The mask_ rows hold
 * an 8-bit mask, so lanes 8 to 15 always keep a. */
#include "tools/gen/x86/fma-rows.h"

static void rows_mm512_fmadd_ps(size_t rows) { fma_rows_ps(rows, FMA_FMADD); }
static void rows_mm512_fmadd_pd(size_t rows) { fma_rows_pd(rows, FMA_FMADD); }

static void
rows_masked(size_t rows, int zero) {
  for (size_t row = 0; row < rows; row++) {
    float a[16], b[16], c[16], r[16];
    unsigned bits = zero ? 16 : 8;
    uint64_t k = row == 0 ? 0 : row == 1 ? (UINT64_C(1) << bits) - 1 : gen_mask(bits);
    for (size_t i = 0; i < 16; i++) {
      a[i] = gen_f32_range(-1000, 1000);
      b[i] = gen_f32_range(-1000, 1000);
      c[i] = gen_f32_range(-1000, 1000);
    }
    gen_opaque(a);
    gen_opaque(b);
    gen_opaque(c);
    __m512 va = _mm512_loadu_ps(a), vb = _mm512_loadu_ps(b), vc = _mm512_loadu_ps(c);
    _mm512_storeu_ps(r, zero ? _mm512_maskz_fmadd_ps((__mmask16) k, va, vb, vc)
                             : _mm512_mask_fmadd_ps(va, (__mmask16) k, vb, vc));
    gen_opaque(r);
    gen_row_begin();
    if (zero) gen_field_mask(k, bits);
    gen_field_f32(a, 16);
    if (!zero) gen_field_mask(k, bits);
    gen_field_f32(b, 16);
    gen_field_f32(c, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static void rows_mm512_mask_fmadd_ps(size_t rows) { rows_masked(rows, 0); }
static void rows_mm512_maskz_fmadd_ps(size_t rows) { rows_masked(rows, 1); }

static const gen_test tests[] = {
  { "mm512_fmadd_ps", rows_mm512_fmadd_ps, "avx512f" },
  { "mm512_mask_fmadd_ps", rows_mm512_mask_fmadd_ps, "avx512f" },
  { "mm512_maskz_fmadd_ps", rows_mm512_maskz_fmadd_ps, "avx512f" },
  { "mm512_fmadd_pd", rows_mm512_fmadd_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "fmadd", tests, GEN_ARRAY_LEN(tests));
}
