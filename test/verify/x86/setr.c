/* Reverse-order construction against the real setr: operand e holds the
 * arguments in call order; the result is compared bit for bit. */
#include <immintrin.h>

#include "quarn/x86/avx512/setr.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* setr takes element 0 first, so e[0] through e[15] pass in index order, the reverse of set, and
   element i of the result is e[i]. A lib that did set's placement instead would reverse every
   lane. */
static void ref_mm512_setr_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_setr_epi32(in->i32[0], in->i32[1], in->i32[2], in->i32[3], in->i32[4], in->i32[5], in->i32[6], in->i32[7], in->i32[8], in->i32[9], in->i32[10], in->i32[11], in->i32[12], in->i32[13], in->i32[14], in->i32[15])); }
static void lib_mm512_setr_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_setr_epi32(in->i32[0], in->i32[1], in->i32[2], in->i32[3], in->i32[4], in->i32[5], in->i32[6], in->i32[7], in->i32[8], in->i32[9], in->i32[10], in->i32[11], in->i32[12], in->i32[13], in->i32[14], in->i32[15])); }
/* Eight 64-bit elements in index order; e = {1, ..., 8} stores 1 through 8. */
static void ref_mm512_setr_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_setr_epi64(in->i64[0], in->i64[1], in->i64[2], in->i64[3], in->i64[4], in->i64[5], in->i64[6], in->i64[7])); }
static void lib_mm512_setr_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_setr_epi64(in->i64[0], in->i64[1], in->i64[2], in->i64[3], in->i64[4], in->i64[5], in->i64[6], in->i64[7])); }
/* Floats pass by value in index order; the U32 output view makes a changed NaN payload or a
   flipped zero sign a mismatch. */
static void ref_mm512_setr_ps(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_setr_ps(in->f32[0], in->f32[1], in->f32[2], in->f32[3], in->f32[4], in->f32[5], in->f32[6], in->f32[7], in->f32[8], in->f32[9], in->f32[10], in->f32[11], in->f32[12], in->f32[13], in->f32[14], in->f32[15])); }
static void lib_mm512_setr_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn_mm512_setr_ps(in->f32[0], in->f32[1], in->f32[2], in->f32[3], in->f32[4], in->f32[5], in->f32[6], in->f32[7], in->f32[8], in->f32[9], in->f32[10], in->f32[11], in->f32[12], in->f32[13], in->f32[14], in->f32[15])); }
/* Doubles in index order, compared through U64 lanes. */
static void ref_mm512_setr_pd(VERIFY_ARGS) { _mm512_storeu_pd(out, _mm512_setr_pd(in->f64[0], in->f64[1], in->f64[2], in->f64[3], in->f64[4], in->f64[5], in->f64[6], in->f64[7])); }
static void lib_mm512_setr_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out, quarn_mm512_setr_pd(in->f64[0], in->f64[1], in->f64[2], in->f64[3], in->f64[4], in->f64[5], in->f64[6], in->f64[7])); }

/* Each case has one operand e sized to the result. Integer results are read as signed lanes and
   float results as unsigned lanes of the same width. */
static const verify_case cases[] = {
  { "mm512_setr_epi32", ref_mm512_setr_epi32, lib_mm512_setr_epi32, { VERIFY_IN(e, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_setr_epi64", ref_mm512_setr_epi64, lib_mm512_setr_epi64, { VERIFY_IN(e, I64, 8) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
  { "mm512_setr_ps", ref_mm512_setr_ps, lib_mm512_setr_ps, { VERIFY_IN(e, F32, 16) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_setr_pd", ref_mm512_setr_pd, lib_mm512_setr_pd, { VERIFY_IN(e, F64, 8) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/setr " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
