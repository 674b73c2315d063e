/* Square roots against the real instructions, bit for bit (any NaN
 * matching any NaN): signed zeros, denormals, infinities, negative lanes;
 * the mask_ forms with random masks over the whole mask type.  Then: the
 * roots of negative lanes leave errno alone (no libm call that sets it). */
#include <errno.h>
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/sqrt.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

static void ref_mm512_sqrt_ps(VERIFY_ARGS) { _mm512_storeu_ps(out->f32, _mm512_sqrt_ps(_mm512_loadu_ps(in->f32))); }
static void lib_mm512_sqrt_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_mm512_sqrt_ps(quarn_mm512_loadu_ps(in->f32))); }
/* Operands follow the table: in[0] is src, in[1] holds the mask in its low 16 bits, and in[2] is
   a. Lanes whose mask bit is clear take src instead of the root. */
static void ref_mm512_mask_sqrt_ps(VERIFY_ARGS) { _mm512_storeu_ps(out->f32, _mm512_mask_sqrt_ps(_mm512_loadu_ps(in[0].f32), in[1].u16[0], _mm512_loadu_ps(in[2].f32))); }
static void lib_mm512_mask_sqrt_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_mm512_mask_sqrt_ps(quarn_mm512_loadu_ps(in[0].f32), in[1].u16[0], quarn_mm512_loadu_ps(in[2].f32))); }
static void ref_mm512_sqrt_pd(VERIFY_ARGS) { _mm512_storeu_pd(out->f64, _mm512_sqrt_pd(_mm512_loadu_pd(in->f64))); }
static void lib_mm512_sqrt_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_mm512_sqrt_pd(quarn_mm512_loadu_pd(in->f64))); }
/* The double form has eight lanes, so its mask is the low byte of in[1]. */
static void ref_mm512_mask_sqrt_pd(VERIFY_ARGS) { _mm512_storeu_pd(out->f64, _mm512_mask_sqrt_pd(_mm512_loadu_pd(in[0].f64), in[1].u8[0], _mm512_loadu_pd(in[2].f64))); }
static void lib_mm512_mask_sqrt_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_mm512_mask_sqrt_pd(quarn_mm512_loadu_pd(in[0].f64), in[1].u8[0], quarn_mm512_loadu_pd(in[2].f64))); }

static const verify_case cases[] = {
  { "mm512_sqrt_ps", ref_mm512_sqrt_ps, lib_mm512_sqrt_ps, { VERIFY_IN(a, F32, 16) }, VERIFY_OUT(F32, 16), "avx512f", NULL },
  { "mm512_mask_sqrt_ps", ref_mm512_mask_sqrt_ps, lib_mm512_mask_sqrt_ps, { VERIFY_IN(src, F32, 16), VERIFY_IN(k, M16, 1), VERIFY_IN(a, F32, 16) }, VERIFY_OUT(F32, 16), "avx512f", NULL },
  { "mm512_sqrt_pd", ref_mm512_sqrt_pd, lib_mm512_sqrt_pd, { VERIFY_IN(a, F64, 8) }, VERIFY_OUT(F64, 8), "avx512f", NULL },
  { "mm512_mask_sqrt_pd", ref_mm512_mask_sqrt_pd, lib_mm512_mask_sqrt_pd, { VERIFY_IN(src, F64, 8), VERIFY_IN(k, M8, 1), VERIFY_IN(a, F64, 8) }, VERIFY_OUT(F64, 8), "avx512f", NULL },
};

/* Returns 1 when the square roots of negative lanes come out NaN in lane 0 and errno is still 0.
   Otherwise it prints the failure and returns 0. */
static int
errno_kept(void) {
  /* Volatile reads keep the inputs from being known at compile time, so the roots are computed
     when the program runs. */
  volatile float neg32 = -4.0f;
  volatile double neg64 = -4.0;
  float in32[16], out32[16];
  double in64[8], out64[8];

  for (int i = 0; i < 16; i++) in32[i] = neg32;
  for (int i = 0; i < 8; i++) in64[i] = neg64;
  /* Cleared just before the two calls, so any nonzero errno afterwards was set by them. */
  errno = 0;
  quarn_mm512_storeu_ps(out32, quarn_mm512_sqrt_ps(quarn_mm512_loadu_ps(in32)));
  quarn_mm512_storeu_pd(out64, quarn_mm512_sqrt_pd(quarn_mm512_loadu_pd(in64)));
  /* x == x is false only for NaN, so this fails if either lane 0 holds a number; sqrt(-4) must
     give NaN. */
  if (errno != 0 || out32[0] == out32[0] || out64[0] == out64[0]) {
    fprintf(VERIFY_REPORT, "verify x86/sqrt: FAIL: negative lanes gave errno %d, lane 0 %g and %g\n", errno,
            QUARN_STATIC_CAST(double, out32[0]), out64[0]);
    return 0;
  }
  fprintf(VERIFY_REPORT, "verify x86/sqrt: negative lanes give NaN and leave errno 0\n");
  return 1;
}

int
main(int argc, char **argv) {
  /* A verify_main status above 1 is returned at once. Otherwise the errno check also runs, and its
     failure turns a status of 0 into 1. */
  int status = verify_main(argc, argv, "x86/sqrt " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
  if (status > 1) return status;
  return errno_kept() ? status : 1;
}
