/* The all-ones vectors (no published counterpart) against their model:
 * 64 bytes of 0xFF, compared bit for bit. */
#include <immintrin.h>

#include "quarn/x86/avx512/setone.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* One model serves all three forms, since each must yield the same 64 bytes of 0xFF whatever its
   vector type; the input is ignored. */
static void model_setone(VERIFY_ARGS) { (void) in; memset(out, 0xFF, 64); }
static void lib_x_mm512_setone_si512(VERIFY_ARGS) { (void) in; quarn_mm512_storeu_si512(out, quarn_x_mm512_setone_si512()); }
static void lib_x_mm512_setone_ps(VERIFY_ARGS) { (void) in; quarn_mm512_storeu_ps(out, quarn_x_mm512_setone_ps()); }
static void lib_x_mm512_setone_pd(VERIFY_ARGS) { (void) in; quarn_mm512_storeu_pd(out, quarn_x_mm512_setone_pd()); }

/* The outputs are read as integer lanes because all-ones is a NaN bit pattern at both float
   widths. The one-byte operand exists only so that each case has an input. */
static const verify_case cases[] = {
  { "x_mm512_setone_si512", model_setone, lib_x_mm512_setone_si512, { VERIFY_IN(unused, U8, 1) }, VERIFY_OUT(U32, 16), NULL, NULL },
  { "x_mm512_setone_ps", model_setone, lib_x_mm512_setone_ps, { VERIFY_IN(unused, U8, 1) }, VERIFY_OUT(U32, 16), NULL, NULL },
  { "x_mm512_setone_pd", model_setone, lib_x_mm512_setone_pd, { VERIFY_IN(unused, U8, 1) }, VERIFY_OUT(U64, 8), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/setone " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
