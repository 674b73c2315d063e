/* Groups of four against the real set4: operand dcba holds the arguments
 * d, c, b, a in call order; the result is compared bit for bit. */
#include <immintrin.h>

#include "quarn/x86/avx512/set4.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* set4 takes d, c, b, a and puts a in element 0 through d in element 3, repeating every four
   elements. dcba is passed in index order, so with dcba = {10, 20, 30, 40} the stored lanes read
   40, 30, 20, 10, and that pattern appears four times. */
static void ref_mm512_set4_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_set4_epi32(in->i32[0], in->i32[1], in->i32[2], in->i32[3])); }
static void lib_mm512_set4_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_set4_epi32(in->i32[0], in->i32[1], in->i32[2], in->i32[3])); }
/* With 64-bit elements the group of four fills 256 bits and repeats once: {10, 20, 30, 40} stores
   40, 30, 20, 10, 40, 30, 20, 10. */
static void ref_mm512_set4_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_set4_epi64(in->i64[0], in->i64[1], in->i64[2], in->i64[3])); }
static void lib_mm512_set4_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_set4_epi64(in->i64[0], in->i64[1], in->i64[2], in->i64[3])); }
/* The float forms follow the same argument order and are checked as raw bits through the U32 and
   U64 output lanes. */
static void ref_mm512_set4_ps(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_set4_ps(in->f32[0], in->f32[1], in->f32[2], in->f32[3])); }
static void lib_mm512_set4_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn_mm512_set4_ps(in->f32[0], in->f32[1], in->f32[2], in->f32[3])); }
static void ref_mm512_set4_pd(VERIFY_ARGS) { _mm512_storeu_pd(out, _mm512_set4_pd(in->f64[0], in->f64[1], in->f64[2], in->f64[3])); }
static void lib_mm512_set4_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out, quarn_mm512_set4_pd(in->f64[0], in->f64[1], in->f64[2], in->f64[3])); }

static const verify_case cases[] = {
  { "mm512_set4_epi32", ref_mm512_set4_epi32, lib_mm512_set4_epi32, { VERIFY_IN(dcba, I32, 4) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_set4_epi64", ref_mm512_set4_epi64, lib_mm512_set4_epi64, { VERIFY_IN(dcba, I64, 4) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
  { "mm512_set4_ps", ref_mm512_set4_ps, lib_mm512_set4_ps, { VERIFY_IN(dcba, F32, 4) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_set4_pd", ref_mm512_set4_pd, lib_mm512_set4_pd, { VERIFY_IN(dcba, F64, 4) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/set4 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
