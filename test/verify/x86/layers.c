/* The SSE, SSE2 and AVX2 layer functions that the AVX-512 families build
 * on and that have no test program of their own: the sign-bit gathers
 * (read from the bits, so -0.0 and negative NaNs count as negative; the
 * 256-bit byte gather fills bit 31), and the low 16-bit multiply. */
#include <immintrin.h>

#include "quarn/x86/avx2.h"
#include "test/verify/verify.h"

static void ref_mm_movemask_ps(VERIFY_ARGS) { out->i32[0] = _mm_movemask_ps(_mm_loadu_ps(in->f32)); }
static void lib_mm_movemask_ps(VERIFY_ARGS) { out->i32[0] = quarn_mm_movemask_ps(quarn_mm_loadu_ps(in->f32)); }
static void ref_mm_movemask_epi8(VERIFY_ARGS) { out->i32[0] = _mm_movemask_epi8(_mm_loadu_si128((const __m128i *) in)); }
static void lib_mm_movemask_epi8(VERIFY_ARGS) { out->i32[0] = quarn_mm_movemask_epi8(quarn_mm_loadu_epi8(in)); }
static void ref_mm_movemask_pd(VERIFY_ARGS) { out->i32[0] = _mm_movemask_pd(_mm_loadu_pd(in->f64)); }
static void lib_mm_movemask_pd(VERIFY_ARGS) { out->i32[0] = quarn_mm_movemask_pd(quarn_mm_loadu_pd(in->f64)); }
static void ref_mm256_movemask_epi8(VERIFY_ARGS) { out->i32[0] = _mm256_movemask_epi8(_mm256_loadu_si256((const __m256i *) in)); }
static void lib_mm256_movemask_epi8(VERIFY_ARGS) { out->i32[0] = quarn_mm256_movemask_epi8(quarn_mm256_loadu_epi8(in)); }
static void ref_mm_mullo_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mullo_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_mullo_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mullo_epi16(quarn_mm_loadu_epi16(&in[0]), quarn_mm_loadu_epi16(&in[1]))); }

static const verify_case cases[] = {
  { "mm_movemask_ps", ref_mm_movemask_ps, lib_mm_movemask_ps, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "mm_movemask_epi8", ref_mm_movemask_epi8, lib_mm_movemask_epi8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "mm_movemask_pd", ref_mm_movemask_pd, lib_mm_movemask_pd, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "mm256_movemask_epi8", ref_mm256_movemask_epi8, lib_mm256_movemask_epi8, { VERIFY_IN(a, I8, 32) }, VERIFY_OUT(I32, 1), "avx2", NULL },
  { "mm_mullo_epi16", ref_mm_mullo_epi16, lib_mm_mullo_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/layers " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
