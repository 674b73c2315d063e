/* Bit tests against the real instructions: every lane size, plain and
 * with k1, mask bits compared exactly (bit 63 of the byte form included). */
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/test.h"
#include "test/verify/verify.h"

/* Each reference/library pair takes the same inputs in the same order and writes the mask into
   lane 0 of the out field whose width equals the mask's bit count, so the verifier sees exactly
   the mask. Here in[0] and in[1] are a and b, and bit i is set when byte i of a AND byte i of b is
   nonzero. */
static void ref_mm512_test_epi8_mask(VERIFY_ARGS) { out->u64[0] = _mm512_test_epi8_mask(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1])); }
static void lib_mm512_test_epi8_mask(VERIFY_ARGS) { out->u64[0] = quarn_mm512_test_epi8_mask(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1])); }
/* In the masked form in[0] carries k1, read as a 64-bit value, and the vectors move to in[1] and
   in[2], matching the k1, a, b order of its case entry. A result bit can be set only where the k1
   bit is also set. */
static void ref_mm512_mask_test_epi8_mask(VERIFY_ARGS) { out->u64[0] = _mm512_mask_test_epi8_mask(in[0].u64[0], _mm512_loadu_si512(&in[1]), _mm512_loadu_si512(&in[2])); }
static void lib_mm512_mask_test_epi8_mask(VERIFY_ARGS) { out->u64[0] = quarn_mm512_mask_test_epi8_mask(in[0].u64[0], quarn_mm512_loadu_si512(&in[1]), quarn_mm512_loadu_si512(&in[2])); }
/* Thirty-two 16-bit lanes give a 32-bit mask, so it goes to u32[0]. */
static void ref_mm512_test_epi16_mask(VERIFY_ARGS) { out->u32[0] = _mm512_test_epi16_mask(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1])); }
static void lib_mm512_test_epi16_mask(VERIFY_ARGS) { out->u32[0] = quarn_mm512_test_epi16_mask(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1])); }
/* k1 is read through u32[0], so only its low 32 bits reach the call, one per word lane. */
static void ref_mm512_mask_test_epi16_mask(VERIFY_ARGS) { out->u32[0] = _mm512_mask_test_epi16_mask(in[0].u32[0], _mm512_loadu_si512(&in[1]), _mm512_loadu_si512(&in[2])); }
static void lib_mm512_mask_test_epi16_mask(VERIFY_ARGS) { out->u32[0] = quarn_mm512_mask_test_epi16_mask(in[0].u32[0], quarn_mm512_loadu_si512(&in[1]), quarn_mm512_loadu_si512(&in[2])); }
/* Sixteen 32-bit lanes give a 16-bit mask in u16[0]. */
static void ref_mm512_test_epi32_mask(VERIFY_ARGS) { out->u16[0] = _mm512_test_epi32_mask(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1])); }
static void lib_mm512_test_epi32_mask(VERIFY_ARGS) { out->u16[0] = quarn_mm512_test_epi32_mask(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1])); }
static void ref_mm512_mask_test_epi32_mask(VERIFY_ARGS) { out->u16[0] = _mm512_mask_test_epi32_mask(in[0].u16[0], _mm512_loadu_si512(&in[1]), _mm512_loadu_si512(&in[2])); }
static void lib_mm512_mask_test_epi32_mask(VERIFY_ARGS) { out->u16[0] = quarn_mm512_mask_test_epi32_mask(in[0].u16[0], quarn_mm512_loadu_si512(&in[1]), quarn_mm512_loadu_si512(&in[2])); }
/* Eight 64-bit lanes give an 8-bit mask in u8[0]. For example, lanes holding 1 and 2 share no set
   bit, so that lane's mask bit is 0. */
static void ref_mm512_test_epi64_mask(VERIFY_ARGS) { out->u8[0] = _mm512_test_epi64_mask(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1])); }
static void lib_mm512_test_epi64_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm512_test_epi64_mask(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1])); }
/* k1 comes from the low byte of in[0]. With a k1 of 0x0f, the upper four result bits are 0
   whatever the vectors hold. */
static void ref_mm512_mask_test_epi64_mask(VERIFY_ARGS) { out->u8[0] = _mm512_mask_test_epi64_mask(in[0].u8[0], _mm512_loadu_si512(&in[1]), _mm512_loadu_si512(&in[2])); }
static void lib_mm512_mask_test_epi64_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm512_mask_test_epi64_mask(in[0].u8[0], quarn_mm512_loadu_si512(&in[1]), quarn_mm512_loadu_si512(&in[2])); }

/* Each entry's VERIFY_IN list follows the in[] order its functions read, and its VERIFY_OUT kind
   matches the out field they write (M64 with u64, M32 with u32, M16 with u16, M8 with u8). The
   byte and word forms name "avx512bw" and the dword and qword forms name "avx512f", the extensions
   those real instructions belong to. */
static const verify_case cases[] = {
  { "mm512_test_epi8_mask", ref_mm512_test_epi8_mask, lib_mm512_test_epi8_mask, { VERIFY_IN(a, I8, 64), VERIFY_IN(b, I8, 64) }, VERIFY_OUT(M64, 1), "avx512bw", NULL },
  { "mm512_mask_test_epi8_mask", ref_mm512_mask_test_epi8_mask, lib_mm512_mask_test_epi8_mask, { VERIFY_IN(k1, M64, 1), VERIFY_IN(a, I8, 64), VERIFY_IN(b, I8, 64) }, VERIFY_OUT(M64, 1), "avx512bw", NULL },
  { "mm512_test_epi16_mask", ref_mm512_test_epi16_mask, lib_mm512_test_epi16_mask, { VERIFY_IN(a, I16, 32), VERIFY_IN(b, I16, 32) }, VERIFY_OUT(M32, 1), "avx512bw", NULL },
  { "mm512_mask_test_epi16_mask", ref_mm512_mask_test_epi16_mask, lib_mm512_mask_test_epi16_mask, { VERIFY_IN(k1, M32, 1), VERIFY_IN(a, I16, 32), VERIFY_IN(b, I16, 32) }, VERIFY_OUT(M32, 1), "avx512bw", NULL },
  { "mm512_test_epi32_mask", ref_mm512_test_epi32_mask, lib_mm512_test_epi32_mask, { VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16) }, VERIFY_OUT(M16, 1), "avx512f", NULL },
  { "mm512_mask_test_epi32_mask", ref_mm512_mask_test_epi32_mask, lib_mm512_mask_test_epi32_mask, { VERIFY_IN(k1, M16, 1), VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16) }, VERIFY_OUT(M16, 1), "avx512f", NULL },
  { "mm512_test_epi64_mask", ref_mm512_test_epi64_mask, lib_mm512_test_epi64_mask, { VERIFY_IN(a, I64, 8), VERIFY_IN(b, I64, 8) }, VERIFY_OUT(M8, 1), "avx512f", NULL },
  { "mm512_mask_test_epi64_mask", ref_mm512_mask_test_epi64_mask, lib_mm512_mask_test_epi64_mask, { VERIFY_IN(k1, M8, 1), VERIFY_IN(a, I64, 8), VERIFY_IN(b, I64, 8) }, VERIFY_OUT(M8, 1), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  /* The label joins "x86/test " and VERIFY_BUILD by literal concatenation, and the case count is
     taken from the table itself through GEN_ARRAY_LEN. */
  return verify_main(argc, argv, "x86/test " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
