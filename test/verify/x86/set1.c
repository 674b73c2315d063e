/* Broadcasts against the real set1: operand a's first lane goes to every
 * lane; the result is compared bit for bit (float lanes as bits). */
#include <immintrin.h>

#include "quarn/x86/avx512/set1.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* The 128-bit form. The real store takes a __m128i pointer, hence the cast of out, and it writes
   only 16 bytes, which matches the 8 I16 output lanes; the lib store takes out as it is. */
static void ref_mm_set1_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_set1_epi16(in->i16[0])); }
static void lib_mm_set1_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_set1_epi16(in->i16[0])); }
/* Only the first element of a is generated (count 1); with a = 5, every one of the 16 stored lanes
   must read 5. */
static void ref_mm512_set1_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_set1_epi32(in->i32[0])); }
static void lib_mm512_set1_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_set1_epi32(in->i32[0])); }
/* The float is passed by value and broadcast. The output is read as U32 lanes, so a NaN's payload
   and the sign of a zero must survive into all 16 lanes. */
static void ref_mm512_set1_ps(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_set1_ps(in->f32[0])); }
static void lib_mm512_set1_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn_mm512_set1_ps(in->f32[0])); }
static void ref_mm512_set1_pd(VERIFY_ARGS) { _mm512_storeu_pd(out, _mm512_set1_pd(in->f64[0])); }
static void lib_mm512_set1_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out, quarn_mm512_set1_pd(in->f64[0])); }

static const verify_case cases[] = {
  { "mm_set1_epi16", ref_mm_set1_epi16, lib_mm_set1_epi16, { VERIFY_IN(a, I16, 1) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "mm512_set1_epi32", ref_mm512_set1_epi32, lib_mm512_set1_epi32, { VERIFY_IN(a, I32, 1) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_set1_ps", ref_mm512_set1_ps, lib_mm512_set1_ps, { VERIFY_IN(a, F32, 1) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_set1_pd", ref_mm512_set1_pd, lib_mm512_set1_pd, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/set1 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
