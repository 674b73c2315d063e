/* Square roots against the real instructions, bit for bit (any NaN
 * matching any NaN): signed zeros, denormals, infinities, negative lanes;
 * the mask_ forms with random masks over the whole mask type. */
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/sqrt.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

static void ref_mm512_sqrt_ps(VERIFY_ARGS) { _mm512_storeu_ps(out->f32, _mm512_sqrt_ps(_mm512_loadu_ps(in->f32))); }
static void lib_mm512_sqrt_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_mm512_sqrt_ps(quarn_mm512_loadu_ps(in->f32))); }
static void ref_mm512_mask_sqrt_ps(VERIFY_ARGS) { _mm512_storeu_ps(out->f32, _mm512_mask_sqrt_ps(_mm512_loadu_ps(in[0].f32), in[1].u16[0], _mm512_loadu_ps(in[2].f32))); }
static void lib_mm512_mask_sqrt_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_mm512_mask_sqrt_ps(quarn_mm512_loadu_ps(in[0].f32), in[1].u16[0], quarn_mm512_loadu_ps(in[2].f32))); }
static void ref_mm512_sqrt_pd(VERIFY_ARGS) { _mm512_storeu_pd(out->f64, _mm512_sqrt_pd(_mm512_loadu_pd(in->f64))); }
static void lib_mm512_sqrt_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_mm512_sqrt_pd(quarn_mm512_loadu_pd(in->f64))); }
static void ref_mm512_mask_sqrt_pd(VERIFY_ARGS) { _mm512_storeu_pd(out->f64, _mm512_mask_sqrt_pd(_mm512_loadu_pd(in[0].f64), in[1].u8[0], _mm512_loadu_pd(in[2].f64))); }
static void lib_mm512_mask_sqrt_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_mm512_mask_sqrt_pd(quarn_mm512_loadu_pd(in[0].f64), in[1].u8[0], quarn_mm512_loadu_pd(in[2].f64))); }

static const verify_case cases[] = {
  { "mm512_sqrt_ps", ref_mm512_sqrt_ps, lib_mm512_sqrt_ps, { VERIFY_IN(a, F32, 16) }, VERIFY_OUT(F32, 16), "avx512f", NULL },
  { "mm512_mask_sqrt_ps", ref_mm512_mask_sqrt_ps, lib_mm512_mask_sqrt_ps, { VERIFY_IN(src, F32, 16), VERIFY_IN(k, M16, 1), VERIFY_IN(a, F32, 16) }, VERIFY_OUT(F32, 16), "avx512f", NULL },
  { "mm512_sqrt_pd", ref_mm512_sqrt_pd, lib_mm512_sqrt_pd, { VERIFY_IN(a, F64, 8) }, VERIFY_OUT(F64, 8), "avx512f", NULL },
  { "mm512_mask_sqrt_pd", ref_mm512_mask_sqrt_pd, lib_mm512_mask_sqrt_pd, { VERIFY_IN(src, F64, 8), VERIFY_IN(k, M8, 1), VERIFY_IN(a, F64, 8) }, VERIFY_OUT(F64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/sqrt " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
