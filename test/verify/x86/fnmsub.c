/* -(a*b) - c with one rounding against the real instruction, bit for bit
 * (any NaN matching any NaN): random bit patterns reach denormals, huge
 * products and cancellations where a separate multiply and add would round
 * twice. */
#include <immintrin.h>

#include "quarn/x86/avx512/fnmsub.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* The 256-bit float vectors have no library load or store: bytes in and
 * out. */
static quarn__m256 load256_ps(const verify_lanes *p) { quarn__m256 v; memcpy(&v, p, sizeof(v)); return v; }
/* memcpy copies the 32 bytes with no alignment or type requirement on the verify_lanes buffer, so
   the library vector gets the input lanes bit for bit. */
static quarn__m256d load256_pd(const verify_lanes *p) { quarn__m256d v; memcpy(&v, p, sizeof(v)); return v; }
/* Stores copy the vector's bytes back the same way, into the first 32 bytes of the output. */
static void store256_ps(verify_lanes *p, quarn__m256 v) { memcpy(p, &v, sizeof(v)); }
static void store256_pd(verify_lanes *p, quarn__m256d v) { memcpy(p, &v, sizeof(v)); }

/* The reference runs the FMA instruction itself. Its case lists fma rather than an AVX-512
   feature, since the 256-bit form is part of FMA. */
static void ref_mm256_fnmsub_ps(VERIFY_ARGS) { _mm256_storeu_ps(out->f32, _mm256_fnmsub_ps(_mm256_loadu_ps(in[0].f32), _mm256_loadu_ps(in[1].f32), _mm256_loadu_ps(in[2].f32))); }
static void lib_mm256_fnmsub_ps(VERIFY_ARGS) { store256_ps(out, quarn_mm256_fnmsub_ps(load256_ps(&in[0]), load256_ps(&in[1]), load256_ps(&in[2]))); }
/* Doubles: four 64-bit lanes in the same 32 bytes, read and written through the same memcpy
   helpers on the library side. */
static void ref_mm256_fnmsub_pd(VERIFY_ARGS) { _mm256_storeu_pd(out->f64, _mm256_fnmsub_pd(_mm256_loadu_pd(in[0].f64), _mm256_loadu_pd(in[1].f64), _mm256_loadu_pd(in[2].f64))); }
static void lib_mm256_fnmsub_pd(VERIFY_ARGS) { store256_pd(out, quarn_mm256_fnmsub_pd(load256_pd(&in[0]), load256_pd(&in[1]), load256_pd(&in[2]))); }
/* At 512 bits both sides load and store through their own 512-bit routines, so the memcpy helpers
   are not involved. */
static void ref_mm512_fnmsub_ps(VERIFY_ARGS) { _mm512_storeu_ps(out->f32, _mm512_fnmsub_ps(_mm512_loadu_ps(in[0].f32), _mm512_loadu_ps(in[1].f32), _mm512_loadu_ps(in[2].f32))); }
static void lib_mm512_fnmsub_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_mm512_fnmsub_ps(quarn_mm512_loadu_ps(in[0].f32), quarn_mm512_loadu_ps(in[1].f32), quarn_mm512_loadu_ps(in[2].f32))); }
static void ref_mm512_fnmsub_pd(VERIFY_ARGS) { _mm512_storeu_pd(out->f64, _mm512_fnmsub_pd(_mm512_loadu_pd(in[0].f64), _mm512_loadu_pd(in[1].f64), _mm512_loadu_pd(in[2].f64))); }
static void lib_mm512_fnmsub_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_mm512_fnmsub_pd(quarn_mm512_loadu_pd(in[0].f64), quarn_mm512_loadu_pd(in[1].f64), quarn_mm512_loadu_pd(in[2].f64))); }

/* All three operands share the lane type and width of the result. The 256-bit rows need fma and
   the 512-bit rows need avx512f. */
static const verify_case cases[] = {
  { "mm256_fnmsub_ps", ref_mm256_fnmsub_ps, lib_mm256_fnmsub_ps, { VERIFY_IN(a, F32, 8), VERIFY_IN(b, F32, 8), VERIFY_IN(c, F32, 8) }, VERIFY_OUT(F32, 8), "fma", NULL },
  { "mm256_fnmsub_pd", ref_mm256_fnmsub_pd, lib_mm256_fnmsub_pd, { VERIFY_IN(a, F64, 4), VERIFY_IN(b, F64, 4), VERIFY_IN(c, F64, 4) }, VERIFY_OUT(F64, 4), "fma", NULL },
  { "mm512_fnmsub_ps", ref_mm512_fnmsub_ps, lib_mm512_fnmsub_ps, { VERIFY_IN(a, F32, 16), VERIFY_IN(b, F32, 16), VERIFY_IN(c, F32, 16) }, VERIFY_OUT(F32, 16), "avx512f", NULL },
  { "mm512_fnmsub_pd", ref_mm512_fnmsub_pd, lib_mm512_fnmsub_pd, { VERIFY_IN(a, F64, 8), VERIFY_IN(b, F64, 8), VERIFY_IN(c, F64, 8) }, VERIFY_OUT(F64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/fnmsub " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
