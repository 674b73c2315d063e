/* Rows of the floating-point compare tests: the predicate forms
 * (mm512_cmp_ps_mask, row i under predicate i; mm512_cmp_pd_mask under
 * predicates 18, 30, 21, 31, 6, 17, 28 and 29) and the cmpeq/cmplt
 * shorthands, whose rows feed the cmpeq and cmplt tests.
 *
 *   tools/gen/gen.sh x86 cmp [test ...] [--seed N] [--rows N]
 *
 * Lanes are two-decimal values in [-1000, 1000].  The predicate rows add
 * equal lanes, -0.0 facing 0.0 and NaNs (in a, in b, in both), so each
 * predicate meets ordered, equal and unordered inputs.  Equal lanes appear
 * in the float cmpeq rows and in the cmplt rows; the double cmpeq rows have
 * none, so their masks are 0. */
#include <immintrin.h>
#include <math.h>

#include "tools/gen/rows.h"

/* Lane kinds of a predicate row, by lane: random pair, equal pair,
 * -0.0 / 0.0, NaN in a, NaN in b, NaN in both. */
enum { PAIR, EQUAL, ZEROS, NAN_A, NAN_B, NAN_BOTH };

static void
fill_ps(float *a, float *b, size_t n, int special, int equal) {
  for (size_t i = 0; i < n; i++) {
    a[i] = gen_f32_range(-1000, 1000);
    b[i] = gen_f32_range(-1000, 1000);
    int kind = special ? (int) gen_below(6) : (equal && gen_below(3) == 0) ? EQUAL : PAIR;
    switch (kind) {
      case EQUAL: b[i] = a[i]; break;
      case ZEROS: a[i] = -0.0f; b[i] = 0.0f; break;
      case NAN_A: a[i] = NAN; break;
      case NAN_B: b[i] = NAN; break;
      case NAN_BOTH: a[i] = b[i] = NAN; break;
      default: break;
    }
  }
}

static void
fill_pd(double *a, double *b, size_t n, int special, int equal) {
  for (size_t i = 0; i < n; i++) {
    a[i] = gen_f64_range(-1000, 1000);
    b[i] = gen_f64_range(-1000, 1000);
    int kind = special ? (int) gen_below(6) : (equal && gen_below(3) == 0) ? EQUAL : PAIR;
    switch (kind) {
      case EQUAL: b[i] = a[i]; break;
      case ZEROS: a[i] = -0.0; b[i] = 0.0; break;
      case NAN_A: a[i] = NAN; break;
      case NAN_B: b[i] = NAN; break;
      case NAN_BOTH: a[i] = b[i] = NAN; break;
      default: if (a[i] == b[i]) b[i] += 0.01; break;
    }
  }
}

#define PS_SWITCH_(p) case p: return _mm512_cmp_ps_mask(a, b, p);
static __mmask16
cmp_ps(__m512 a, __m512 b, int imm8) {
  switch (imm8) {
    PS_SWITCH_(0) PS_SWITCH_(1) PS_SWITCH_(2) PS_SWITCH_(3) PS_SWITCH_(4) PS_SWITCH_(5)
    PS_SWITCH_(6) PS_SWITCH_(7) PS_SWITCH_(8) PS_SWITCH_(9) PS_SWITCH_(10) PS_SWITCH_(11)
    PS_SWITCH_(12) PS_SWITCH_(13) PS_SWITCH_(14) PS_SWITCH_(15) PS_SWITCH_(16) PS_SWITCH_(17)
    PS_SWITCH_(18) PS_SWITCH_(19) PS_SWITCH_(20) PS_SWITCH_(21) PS_SWITCH_(22) PS_SWITCH_(23)
    PS_SWITCH_(24) PS_SWITCH_(25) PS_SWITCH_(26) PS_SWITCH_(27) PS_SWITCH_(28) PS_SWITCH_(29)
    PS_SWITCH_(30) PS_SWITCH_(31)
  }
  abort();
}
#undef PS_SWITCH_

#define PD_SWITCH_(p) case p: return _mm512_cmp_pd_mask(a, b, p);
static __mmask8
cmp_pd(__m512d a, __m512d b, int imm8) {
  switch (imm8) {
    PD_SWITCH_(6) PD_SWITCH_(17) PD_SWITCH_(18) PD_SWITCH_(21) PD_SWITCH_(28) PD_SWITCH_(29)
    PD_SWITCH_(30) PD_SWITCH_(31)
  }
  abort();
}
#undef PD_SWITCH_

static void
rows_cmp_ps(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    float a[16], b[16];
    int imm8 = (int) (row % 32);
    fill_ps(a, b, 16, 1, 0);
    gen_opaque(a);
    gen_opaque(b);
    uint16_t r = cmp_ps(_mm512_loadu_ps(a), _mm512_loadu_ps(b), imm8);
    gen_row_begin();
    gen_field(GEN_F32, a, 16);
    gen_field(GEN_F32, b, 16);
    gen_field_int(imm8);
    gen_field_scalar(GEN_M16, &r);
    gen_row_end();
  }
}

static void
rows_cmp_pd(size_t rows) {
  static const int predicates[] = { 18, 30, 21, 31, 6, 17, 28, 29 };
  for (size_t row = 0; row < rows; row++) {
    double a[8], b[8];
    int imm8 = predicates[row % GEN_ARRAY_LEN(predicates)];
    fill_pd(a, b, 8, 1, 0);
    gen_opaque(a);
    gen_opaque(b);
    uint8_t r = cmp_pd(_mm512_loadu_pd(a), _mm512_loadu_pd(b), imm8);
    gen_row_begin();
    gen_field(GEN_F64, a, 8);
    gen_field(GEN_F64, b, 8);
    gen_field_int(imm8);
    gen_field_scalar(GEN_M8, &r);
    gen_row_end();
  }
}

static void
rows_shorthand_ps(size_t rows, int lt) {
  for (size_t row = 0; row < rows; row++) {
    float a[16], b[16];
    fill_ps(a, b, 16, 0, 1);
    gen_opaque(a);
    gen_opaque(b);
    __m512 va = _mm512_loadu_ps(a), vb = _mm512_loadu_ps(b);
    uint16_t r = lt ? _mm512_cmplt_ps_mask(va, vb) : _mm512_cmpeq_ps_mask(va, vb);
    gen_row_begin();
    gen_field(GEN_F32, a, 16);
    gen_field(GEN_F32, b, 16);
    gen_field_scalar(GEN_M16, &r);
    gen_row_end();
  }
}

static void
rows_shorthand_pd(size_t rows, int lt) {
  for (size_t row = 0; row < rows; row++) {
    double a[8], b[8];
    fill_pd(a, b, 8, 0, lt);
    gen_opaque(a);
    gen_opaque(b);
    __m512d va = _mm512_loadu_pd(a), vb = _mm512_loadu_pd(b);
    uint8_t r = lt ? _mm512_cmplt_pd_mask(va, vb) : _mm512_cmpeq_pd_mask(va, vb);
    gen_row_begin();
    gen_field(GEN_F64, a, 8);
    gen_field(GEN_F64, b, 8);
    gen_field_scalar(GEN_M8, &r);
    gen_row_end();
  }
}

static void rows_cmpeq_ps(size_t rows) { rows_shorthand_ps(rows, 0); }
static void rows_cmpeq_pd(size_t rows) { rows_shorthand_pd(rows, 0); }
static void rows_cmplt_ps(size_t rows) { rows_shorthand_ps(rows, 1); }
static void rows_cmplt_pd(size_t rows) { rows_shorthand_pd(rows, 1); }

static const gen_test tests[] = {
  { "mm512_cmp_ps_mask", rows_cmp_ps, "avx512f" },
  { "mm512_cmp_pd_mask", rows_cmp_pd, "avx512f" },
  { "mm512_cmpeq_ps_mask", rows_cmpeq_ps, "avx512f" },
  { "mm512_cmpeq_pd_mask", rows_cmpeq_pd, "avx512f" },
  { "mm512_cmplt_ps_mask", rows_cmplt_ps, "avx512f" },
  { "mm512_cmplt_pd_mask", rows_cmplt_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "cmp", tests, GEN_ARRAY_LEN(tests));
}
