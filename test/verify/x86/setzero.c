/* All-zero vectors against the real setzero, bit for bit (+0.0, never
 * -0.0).  The operand only drives the harness's input loop. */
#include <immintrin.h>

#include "quarn/x86/avx512/setzero.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Neither side reads in; both only store the constant, so any mismatch lies in the lib's zero
   vector itself. */
static void ref_mm512_setzero_si512(VERIFY_ARGS) { (void) in; _mm512_storeu_si512(out, _mm512_setzero_si512()); }
static void lib_mm512_setzero_si512(VERIFY_ARGS) { (void) in; quarn_mm512_storeu_si512(out, quarn_mm512_setzero_si512()); }
/* The ps result is compared through U32 lanes, so a lane holding -0.0 (0x80000000) fails where a
   float comparison would call it equal to +0.0. */
static void ref_mm512_setzero_ps(VERIFY_ARGS) { (void) in; _mm512_storeu_ps(out, _mm512_setzero_ps()); }
static void lib_mm512_setzero_ps(VERIFY_ARGS) { (void) in; quarn_mm512_storeu_ps(out, quarn_mm512_setzero_ps()); }
/* Doubles likewise, through U64 lanes, where -0.0 is 0x8000000000000000. */
static void ref_mm512_setzero_pd(VERIFY_ARGS) { (void) in; _mm512_storeu_pd(out, _mm512_setzero_pd()); }
static void lib_mm512_setzero_pd(VERIFY_ARGS) { (void) in; quarn_mm512_storeu_pd(out, quarn_mm512_setzero_pd()); }

static const verify_case cases[] = {
  { "mm512_setzero_si512", ref_mm512_setzero_si512, lib_mm512_setzero_si512, { VERIFY_IN(unused, U8, 1) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_setzero_ps", ref_mm512_setzero_ps, lib_mm512_setzero_ps, { VERIFY_IN(unused, U8, 1) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_setzero_pd", ref_mm512_setzero_pd, lib_mm512_setzero_pd, { VERIFY_IN(unused, U8, 1) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/setzero " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
