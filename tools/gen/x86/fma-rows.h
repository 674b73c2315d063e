/* Rows shared by the fused multiply-add generators (fmadd, fmsub, fnmadd,
 * fnmsub): a, b, c and the instruction's r as lane arrays; inputs are
 * values with two decimals.  Row 0 of each test is a hand-picked case. */
#if !defined(QUARN_TOOLS_GEN_X86_FMA_ROWS_H)
#define QUARN_TOOLS_GEN_X86_FMA_ROWS_H

#include <immintrin.h>

#include "tools/gen/rows.h"

enum { FMA_FMADD, FMA_FMSUB, FMA_FNMADD, FMA_FNMSUB };

static __m512
fma_run_ps(int op, __m512 a, __m512 b, __m512 c) {
  switch (op) {
    case FMA_FMADD: return _mm512_fmadd_ps(a, b, c);
    case FMA_FMSUB: return _mm512_fmsub_ps(a, b, c);
    case FMA_FNMADD: return _mm512_fnmadd_ps(a, b, c);
    default: return _mm512_fnmsub_ps(a, b, c);
  }
}

static __m512d
fma_run_pd(int op, __m512d a, __m512d b, __m512d c) {
  switch (op) {
    case FMA_FMADD: return _mm512_fmadd_pd(a, b, c);
    case FMA_FMSUB: return _mm512_fmsub_pd(a, b, c);
    case FMA_FNMADD: return _mm512_fnmadd_pd(a, b, c);
    default: return _mm512_fnmsub_pd(a, b, c);
  }
}

/* Row 0 per form: fmadd and fmsub one rounding of a product just above 1
 * (a separate multiply and add would give 0), fnmadd a*b equal to c
 * (+0.0), fnmsub +0.0 * 1 - +0.0 (-0.0). */
static void
fma_first_row(int op, double *a, double *b, double *c, int is_pd) {
  double eps = is_pd ? 1.0 / 134217728.0 : 1.0 / 4096.0; /* 2^-27, 2^-12 */
  switch (op) {
    case FMA_FMADD: *a = *b = 1.0 + eps; *c = -(1.0 + 2.0 * eps); break;
    case FMA_FMSUB: *a = *b = 1.0 + eps; *c = 1.0 + 2.0 * eps; break;
    case FMA_FNMADD: *a = 2.5; *b = 4.0; *c = 10.0; break;
    default: *a = 0.0; *b = 1.0; *c = 0.0; break;
  }
}

static void
fma_rows_ps(size_t rows, int op) {
  for (size_t row = 0; row < rows; row++) {
    float a[16], b[16], c[16], r[16];
    for (size_t i = 0; i < 16; i++) {
      if (row == 0) {
        double x, y, z;
        fma_first_row(op, &x, &y, &z, 0);
        a[i] = (float) x, b[i] = (float) y, c[i] = (float) z;
      } else {
        a[i] = gen_f32_range(-1000, 1000);
        b[i] = gen_f32_range(-1000, 1000);
        c[i] = gen_f32_range(-1000, 1000);
      }
    }
    gen_opaque(a);
    gen_opaque(b);
    gen_opaque(c);
    _mm512_storeu_ps(r, fma_run_ps(op, _mm512_loadu_ps(a), _mm512_loadu_ps(b), _mm512_loadu_ps(c)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f32(a, 16);
    gen_field_f32(b, 16);
    gen_field_f32(c, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static void
fma_rows_pd(size_t rows, int op) {
  for (size_t row = 0; row < rows; row++) {
    double a[8], b[8], c[8], r[8];
    for (size_t i = 0; i < 8; i++) {
      if (row == 0) {
        fma_first_row(op, &a[i], &b[i], &c[i], 1);
      } else {
        a[i] = gen_f64_range(-1000, 1000);
        b[i] = gen_f64_range(-1000, 1000);
        c[i] = gen_f64_range(-1000, 1000);
      }
    }
    gen_opaque(a);
    gen_opaque(b);
    gen_opaque(c);
    _mm512_storeu_pd(r, fma_run_pd(op, _mm512_loadu_pd(a), _mm512_loadu_pd(b), _mm512_loadu_pd(c)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f64(a, 8);
    gen_field_f64(b, 8);
    gen_field_f64(c, 8);
    gen_field_f64(r, 8);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_X86_FMA_ROWS_H) */
