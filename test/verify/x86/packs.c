/* Signed-saturating packs against the real instructions. */
#include <immintrin.h>

#include "quarn/x86/avx512/packs.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Operand a is in[0] and b is in[1]. Each 128-bit block of the result takes a's eight words
   saturated to bytes, then b's eight, so 300 becomes 127 and -200 becomes -128. The lib has to
   keep that per-block interleave rather than packing all of a and then all of b. */
static void ref_mm512_packs_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_packs_epi16(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_packs_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_packs_epi16(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
/* Same layout with 32-bit lanes saturated to 16 bits: 70000 becomes 32767 and -40000 becomes
   -32768. */
static void ref_mm512_packs_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_packs_epi32(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_packs_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_packs_epi32(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }

static const verify_case cases[] = {
  { "mm512_packs_epi16", ref_mm512_packs_epi16, lib_mm512_packs_epi16,
    { VERIFY_IN(a, I16, 32), VERIFY_IN(b, I16, 32) }, VERIFY_OUT(I8, 64), "avx512bw", NULL },
  { "mm512_packs_epi32", ref_mm512_packs_epi32, lib_mm512_packs_epi32,
    { VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/packs " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
