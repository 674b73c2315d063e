/* Stores (storeu and store families) against the real instructions: each
 * store writes a loaded vector to one byte past a 64-byte boundary (the
 * aligned store to the boundary itself) inside a buffer that starts out
 * filled with the same pattern for both, and the whole buffer is compared:
 * a store must write its bytes unchanged (float lanes as bits) and nothing
 * else. */
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/store.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Offsets into the result buffer (aligned to 64). */
#define MISALIGNED(out) ((void *) ((out)->u8 + 1))

static void ref_mm_storeu_si128(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) MISALIGNED(out), _mm_loadu_si128((const __m128i *) in)); }
static void lib_mm_storeu_si128(VERIFY_ARGS) { quarn_mm_storeu_si128(MISALIGNED(out), quarn_mm_loadu_epi32(in)); }
static void ref_mm_storeu_ps(VERIFY_ARGS) { _mm_storeu_ps((float *) MISALIGNED(out), _mm_loadu_ps(in->f32)); }
static void lib_mm_storeu_ps(VERIFY_ARGS) { quarn_mm_storeu_ps((quarn_float32 *) MISALIGNED(out), quarn_mm_loadu_ps(in->f32)); }
static void ref_mm_storeu_pd(VERIFY_ARGS) { _mm_storeu_pd((double *) MISALIGNED(out), _mm_loadu_pd(in->f64)); }
static void lib_mm_storeu_pd(VERIFY_ARGS) { quarn_mm_storeu_pd((quarn_float64 *) MISALIGNED(out), quarn_mm_loadu_pd(in->f64)); }
static void ref_mm256_storeu_si256(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) MISALIGNED(out), _mm256_loadu_si256((const __m256i *) in)); }
static void lib_mm256_storeu_si256(VERIFY_ARGS) { quarn_mm256_storeu_si256(MISALIGNED(out), quarn_mm256_loadu_epi32(in)); }
static void ref_mm512_storeu_si512(VERIFY_ARGS) { _mm512_storeu_si512(MISALIGNED(out), _mm512_loadu_si512(in)); }
static void lib_mm512_storeu_si512(VERIFY_ARGS) { quarn_mm512_storeu_si512(MISALIGNED(out), quarn_mm512_loadu_si512(in)); }
static void ref_mm512_storeu_ps(VERIFY_ARGS) { _mm512_storeu_ps(MISALIGNED(out), _mm512_loadu_ps(in)); }
static void lib_mm512_storeu_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(MISALIGNED(out), quarn_mm512_loadu_ps(in)); }
static void ref_mm512_storeu_pd(VERIFY_ARGS) { _mm512_storeu_pd(MISALIGNED(out), _mm512_loadu_pd(in)); }
static void lib_mm512_storeu_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(MISALIGNED(out), quarn_mm512_loadu_pd(in)); }
static void ref_mm512_store_ps(VERIFY_ARGS) { _mm512_store_ps(out, _mm512_loadu_ps(in)); }
static void lib_mm512_store_ps(VERIFY_ARGS) { quarn_mm512_store_ps(out, quarn_mm512_loadu_ps(in)); }

/* The result is the buffer's first 72 bytes seen as bytes: the misaligned
 * result and its neighbours; the rest of the buffer is compared too. */
static const verify_case cases[] = {
  { "mm_storeu_si128", ref_mm_storeu_si128, lib_mm_storeu_si128, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U8, 72), NULL, NULL },
  { "mm_storeu_ps", ref_mm_storeu_ps, lib_mm_storeu_ps, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U8, 72), NULL, NULL },
  { "mm_storeu_pd", ref_mm_storeu_pd, lib_mm_storeu_pd, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U8, 72), NULL, NULL },
  { "mm256_storeu_si256", ref_mm256_storeu_si256, lib_mm256_storeu_si256, { VERIFY_IN(a, I64, 4) }, VERIFY_OUT(U8, 72), "avx", NULL },
  { "mm512_storeu_si512", ref_mm512_storeu_si512, lib_mm512_storeu_si512, { VERIFY_IN(a, I8, 64) }, VERIFY_OUT(U8, 72), "avx512f", NULL },
  { "mm512_storeu_ps", ref_mm512_storeu_ps, lib_mm512_storeu_ps, { VERIFY_IN(a, F32, 16) }, VERIFY_OUT(U8, 72), "avx512f", NULL },
  { "mm512_storeu_pd", ref_mm512_storeu_pd, lib_mm512_storeu_pd, { VERIFY_IN(a, F64, 8) }, VERIFY_OUT(U8, 72), "avx512f", NULL },
  { "mm512_store_ps", ref_mm512_store_ps, lib_mm512_store_ps, { VERIFY_IN(a, F32, 16) }, VERIFY_OUT(U8, 72), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/storeu " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
