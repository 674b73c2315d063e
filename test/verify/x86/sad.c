/* Sums of absolute byte differences against the real instruction. */
#include <immintrin.h>

#include "quarn/x86/avx512/sad.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Each 64-bit result lane sums |a - b| over its eight bytes, so it never exceeds 8 * 255 = 2040
   and its upper bits stay zero. Bytes of all 0 against all 255 give 2040 in every lane. */
static void ref_mm512_sad_epu8(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_sad_epu8(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_sad_epu8(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_sad_epu8(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }

static const verify_case cases[] = {
  { "mm512_sad_epu8", ref_mm512_sad_epu8, lib_mm512_sad_epu8,
    { VERIFY_IN(a, U8, 64), VERIFY_IN(b, U8, 64) }, VERIFY_OUT(U64, 8), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/sad " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
