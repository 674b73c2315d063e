/* Rows of the SSE3 tests.
 *
 *   tools/gen/gen.sh x86 sse3 [test ...] [--seed N] [--rows N]
 *
 * The deinterleaves are the library's own (no instruction): their rows
 * come from the scalar model below.  Everything else runs the instruction.
 * Inputs are finite values with two decimals (integers: any lane value);
 * row 0 of some tests is a hand-picked case (the first 16-bit deinterleave,
 * the double deinterleaves, the hsub_ps order of operands).  Vector fields
 * are printed as the test's own 128-bit set helpers, highest lane first. */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

/* Generates rows for the SSE3 tests and for the library's deinterleaves. The deinterleave rows
   come from the byte-copying scalar model, and no instruction runs for them. The other rows load
   the inputs, run the intrinsic and store its result, passing inputs and result through
   gen_opaque. The fill helpers draw every float and double from [-1000, 1000]. The test table maps
   each name to its row function and required CPU feature, with NULL for the deinterleaves. */
static void
fill_f32(float *dst, size_t n) {
  for (size_t i = 0; i < n; i++) dst[i] = gen_f32_range(-1000, 1000);
}

static void
fill_f64(double *dst, size_t n) {
  for (size_t i = 0; i < n; i++) dst[i] = gen_f64_range(-1000, 1000);
}

/* Scalar model of the deinterleaves: the even (odd = 1) lanes of a, then
 * those of b, over n lanes of `size` bytes. */
static void
deinterleave(const void *a, const void *b, void *r, size_t n, size_t size, size_t odd) {
  /* Example: n = 4, odd = 0 gives r = a0, a2, b0, b2, and odd = 1 gives a1, a3, b1, b3; n must be
     even, and copying `size` bytes keeps the model free of lane types. */
  for (size_t i = 0; i < n / 2; i++) {
    memcpy((char *) r + i * size, (const char *) a + (2 * i + odd) * size, size);
    /* The lanes from b fill the upper half of r, starting at lane n / 2. */
    memcpy((char *) r + (n / 2 + i) * size, (const char *) b + (2 * i + odd) * size, size);
  }
}

static void
rows_deinterleave_epi16(size_t rows, size_t odd) {
  /* These fixed inputs are used only for row 0 of the even form; the odd form draws row 0 at
     random. */
  static const int16_t a0[8] = { -21262, -27496, 1829, 1406, 23866, -9078, -20232, -6581 };
  static const int16_t b0[8] = { -22365, 30750, -18380, 19916, 20867, -24, -27548, 22045 };
  for (size_t row = 0; row < rows; row++) {
    int16_t a[8], b[8], r[8];
    if (row == 0 && !odd) {
      memcpy(a, a0, sizeof(a));
      memcpy(b, b0, sizeof(b));
    } else {
      gen_fill(GEN_I16, a, 8);
      gen_fill(GEN_I16, b, 8);
    }
    /* The result comes from the model alone, so the inputs are not passed through gen_opaque here. */
    deinterleave(a, b, r, 8, sizeof(r[0]), odd);
    gen_row_begin();
    gen_field_i16(a, 8);
    gen_field_i16(b, 8);
    gen_field_i16(r, 8);
    gen_row_end();
  }
}

static void rows_x_mm_deinterleaveeven_epi16(size_t rows) { rows_deinterleave_epi16(rows, 0); }
static void rows_x_mm_deinterleaveodd_epi16(size_t rows) { rows_deinterleave_epi16(rows, 1); }

static void
rows_deinterleave_epi32(size_t rows, size_t odd) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[4], b[4], r[4];
    gen_fill(GEN_I32, a, 4);
    gen_fill(GEN_I32, b, 4);
    deinterleave(a, b, r, 4, sizeof(r[0]), odd);
    gen_row_begin();
    gen_field_i32(a, 4);
    gen_field_i32(b, 4);
    gen_field_i32(r, 4);
    gen_row_end();
  }
}

static void rows_x_mm_deinterleaveeven_epi32(size_t rows) { rows_deinterleave_epi32(rows, 0); }
static void rows_x_mm_deinterleaveodd_epi32(size_t rows) { rows_deinterleave_epi32(rows, 1); }

static void
rows_deinterleave_ps(size_t rows, size_t odd) {
  for (size_t row = 0; row < rows; row++) {
    float a[4], b[4], r[4];
    fill_f32(a, 4);
    fill_f32(b, 4);
    deinterleave(a, b, r, 4, sizeof(r[0]), odd);
    gen_row_begin();
    gen_field_f32(a, 4);
    gen_field_f32(b, 4);
    gen_field_f32(r, 4);
    gen_row_end();
  }
}

static void rows_x_mm_deinterleaveeven_ps(size_t rows) { rows_deinterleave_ps(rows, 0); }
static void rows_x_mm_deinterleaveodd_ps(size_t rows) { rows_deinterleave_ps(rows, 1); }

static void
rows_deinterleave_pd(size_t rows, size_t odd) {
  /* Indexed by [odd][operand]: first[0] gives a = { -213.92, -523.36 }, b = { 418.53, -506.43 }
     and an even result of { -213.92, 418.53 }. */
  static const double first[2][2][2] = {
    { { -213.92, -523.36 }, { 418.53, -506.43 } },
    { { 240.55, 268.44 }, { 124.13, -764.47 } },
  };
  for (size_t row = 0; row < rows; row++) {
    double a[2], b[2], r[2];
    if (row == 0) {
      memcpy(a, first[odd][0], sizeof(a));
      memcpy(b, first[odd][1], sizeof(b));
    } else {
      fill_f64(a, 2);
      fill_f64(b, 2);
    }
    deinterleave(a, b, r, 2, sizeof(r[0]), odd);
    gen_row_begin();
    gen_field_f64(a, 2);
    gen_field_f64(b, 2);
    gen_field_f64(r, 2);
    gen_row_end();
  }
}

static void rows_x_mm_deinterleaveeven_pd(size_t rows) { rows_deinterleave_pd(rows, 0); }
static void rows_x_mm_deinterleaveodd_pd(size_t rows) { rows_deinterleave_pd(rows, 1); }

/* Two-operand double instructions: a, b, r as vectors. */
enum { ADDSUB, HADD, HSUB };

static void
rows_binary_pd(size_t rows, int op) {
  for (size_t row = 0; row < rows; row++) {
    double a[2], b[2], r[2];
    fill_f64(a, 2);
    fill_f64(b, 2);
    gen_opaque(a);
    gen_opaque(b);
    __m128d va = _mm_loadu_pd(a), vb = _mm_loadu_pd(b);
    /* Any op other than ADDSUB or HADD runs hsub. */
    _mm_storeu_pd(r, op == ADDSUB ? _mm_addsub_pd(va, vb) : op == HADD ? _mm_hadd_pd(va, vb) : _mm_hsub_pd(va, vb));
    gen_opaque(r);
    gen_row_begin();
    gen_field_vector("test_x86_mm_set_pd", GEN_F64, a, 2);
    gen_field_vector("test_x86_mm_set_pd", GEN_F64, b, 2);
    gen_field_vector("test_x86_mm_set_pd", GEN_F64, r, 2);
    gen_row_end();
  }
}

static void
rows_binary_ps(size_t rows, int op) {
  /* hsub_ps gives a0-a1, a2-a3, b0-b1, b2-b3, so this row yields 2, 6, 0, -2, and each result
     shows which operand was subtracted from which. */
  static const float hsub_a0[4] = { 5, 3, 10, 4 }, hsub_b0[4] = { 1, 1, 0, 2 };
  for (size_t row = 0; row < rows; row++) {
    float a[4], b[4], r[4];
    /* The fixed row applies only to HSUB; ADDSUB and HADD start with random inputs. */
    if (row == 0 && op == HSUB) {
      memcpy(a, hsub_a0, sizeof(a));
      memcpy(b, hsub_b0, sizeof(b));
    } else {
      fill_f32(a, 4);
      fill_f32(b, 4);
    }
    gen_opaque(a);
    gen_opaque(b);
    __m128 va = _mm_loadu_ps(a), vb = _mm_loadu_ps(b);
    _mm_storeu_ps(r, op == ADDSUB ? _mm_addsub_ps(va, vb) : op == HADD ? _mm_hadd_ps(va, vb) : _mm_hsub_ps(va, vb));
    gen_opaque(r);
    gen_row_begin();
    gen_field_vector("test_x86_mm_set_ps", GEN_F32, a, 4);
    gen_field_vector("test_x86_mm_set_ps", GEN_F32, b, 4);
    gen_field_vector("test_x86_mm_set_ps", GEN_F32, r, 4);
    gen_row_end();
  }
}

static void rows_mm_addsub_pd(size_t rows) { rows_binary_pd(rows, ADDSUB); }
static void rows_mm_addsub_ps(size_t rows) { rows_binary_ps(rows, ADDSUB); }
static void rows_mm_hadd_pd(size_t rows) { rows_binary_pd(rows, HADD); }
static void rows_mm_hadd_ps(size_t rows) { rows_binary_ps(rows, HADD); }
static void rows_mm_hsub_pd(size_t rows) { rows_binary_pd(rows, HSUB); }
static void rows_mm_hsub_ps(size_t rows) { rows_binary_ps(rows, HSUB); }

static void
rows_mm_lddqu_si128(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    /* buf[0] is never filled; only bytes 1 to 16 are loaded and printed. */
    int8_t buf[17], r[16];
    gen_fill(GEN_I8, buf + 1, 16);
    gen_opaque(buf);
    /* read from an odd address, as the test's aligned rows do not */
    _mm_storeu_si128((__m128i *) r, _mm_lddqu_si128((const __m128i *) (buf + 1)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_vector("test_x86_mm_set_epi8", GEN_I8, buf + 1, 16);
    gen_field_vector("test_x86_mm_set_epi8", GEN_I8, r, 16);
    gen_row_end();
  }
}

static void
rows_mm_loaddup_pd(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    double buf[2], r[2];
    /* Only buf[1] is filled, because loaddup reads one double and copies it into both lanes. */
    buf[1] = gen_f64_range(-1000, 1000);
    gen_opaque(buf);
    /* 8 bytes past a 16-byte boundary */
    _mm_storeu_pd(r, _mm_loaddup_pd(&buf[1]));
    gen_opaque(r);
    gen_row_begin();
    /* The input is printed as one scalar, and the result as both lanes. */
    gen_field_scalar(GEN_F64, &buf[1]);
    gen_field_vector("test_x86_mm_set_pd", GEN_F64, r, 2);
    gen_row_end();
  }
}

static void
rows_mm_movedup_pd(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    double a[2], r[2];
    fill_f64(a, 2);
    gen_opaque(a);
    /* movedup copies the low lane of a into both lanes of r. */
    _mm_storeu_pd(r, _mm_movedup_pd(_mm_loadu_pd(a)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_vector("test_x86_mm_set_pd", GEN_F64, a, 2);
    gen_field_vector("test_x86_mm_set_pd", GEN_F64, r, 2);
    gen_row_end();
  }
}

static void
rows_movdup_ps(size_t rows, int high) {
  for (size_t row = 0; row < rows; row++) {
    float a[4], r[4];
    fill_f32(a, 4);
    gen_opaque(a);
    __m128 va = _mm_loadu_ps(a);
    /* For a = a0, a1, a2, a3, movehdup gives a1, a1, a3, a3 and moveldup gives a0, a0, a2, a2. */
    _mm_storeu_ps(r, high ? _mm_movehdup_ps(va) : _mm_moveldup_ps(va));
    gen_opaque(r);
    gen_row_begin();
    gen_field_vector("test_x86_mm_set_ps", GEN_F32, a, 4);
    gen_field_vector("test_x86_mm_set_ps", GEN_F32, r, 4);
    gen_row_end();
  }
}

static void rows_mm_movehdup_ps(size_t rows) { rows_movdup_ps(rows, 1); }
static void rows_mm_moveldup_ps(size_t rows) { rows_movdup_ps(rows, 0); }

/* A NULL feature marks the deinterleaves, whose rows run no instruction. */
static const gen_test tests[] = {
  { "x_mm_deinterleaveeven_epi16", rows_x_mm_deinterleaveeven_epi16, NULL },
  { "x_mm_deinterleaveodd_epi16", rows_x_mm_deinterleaveodd_epi16, NULL },
  { "x_mm_deinterleaveeven_epi32", rows_x_mm_deinterleaveeven_epi32, NULL },
  { "x_mm_deinterleaveodd_epi32", rows_x_mm_deinterleaveodd_epi32, NULL },
  { "x_mm_deinterleaveeven_ps", rows_x_mm_deinterleaveeven_ps, NULL },
  { "x_mm_deinterleaveodd_ps", rows_x_mm_deinterleaveodd_ps, NULL },
  { "x_mm_deinterleaveeven_pd", rows_x_mm_deinterleaveeven_pd, NULL },
  { "x_mm_deinterleaveodd_pd", rows_x_mm_deinterleaveodd_pd, NULL },
  { "mm_addsub_pd", rows_mm_addsub_pd, "sse3" },
  { "mm_addsub_ps", rows_mm_addsub_ps, "sse3" },
  { "mm_hadd_pd", rows_mm_hadd_pd, "sse3" },
  { "mm_hadd_ps", rows_mm_hadd_ps, "sse3" },
  { "mm_hsub_pd", rows_mm_hsub_pd, "sse3" },
  { "mm_hsub_ps", rows_mm_hsub_ps, "sse3" },
  { "mm_lddqu_si128", rows_mm_lddqu_si128, "sse3" },
  { "mm_loaddup_pd", rows_mm_loaddup_pd, "sse3" },
  { "mm_movedup_pd", rows_mm_movedup_pd, "sse3" },
  { "mm_movehdup_ps", rows_mm_movehdup_ps, "sse3" },
  { "mm_moveldup_ps", rows_mm_moveldup_ps, "sse3" },
};

int
main(int argc, char **argv) {
  /* gen_main runs the tests named on the command line from this table. */
  return gen_main(argc, argv, "x86", "sse3", tests, GEN_ARRAY_LEN(tests));
}
