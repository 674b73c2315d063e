/* Low-half interleaves within 128-bit lanes against the real instructions. */
#include <immintrin.h>

#include "quarn/x86/avx512/unpacklo.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* In each of the four 128-bit lanes, the result alternates the low eight bytes of a and b, a
   first. Output bytes 0 to 15 are a0 b0 a1 b1 … a7 b7, and bytes 16 to 31 restart from a16 b16, so
   no byte crosses a lane boundary. */
static void ref_mm512_unpacklo_epi8(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_unpacklo_epi8(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_unpacklo_epi8(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_unpacklo_epi8(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
/* The 16-bit form does the same with words, taking four from each input per lane. That gives a0 b0
   a1 b1 a2 b2 a3 b3 as 16-bit elements, then a8 b8 to start the next lane. */
static void ref_mm512_unpacklo_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_unpacklo_epi16(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_unpacklo_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_unpacklo_epi16(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }

/* Both cases name "avx512bw", the extension that holds the 512-bit byte and word unpacks. Outputs
   are compared in the element width of the operation. */
static const verify_case cases[] = {
  { "mm512_unpacklo_epi8", ref_mm512_unpacklo_epi8, lib_mm512_unpacklo_epi8,
    { VERIFY_IN(a, I8, 64), VERIFY_IN(b, I8, 64) }, VERIFY_OUT(I8, 64), "avx512bw", NULL },
  { "mm512_unpacklo_epi16", ref_mm512_unpacklo_epi16, lib_mm512_unpacklo_epi16,
    { VERIFY_IN(a, I16, 32), VERIFY_IN(b, I16, 32) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/unpacklo " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
