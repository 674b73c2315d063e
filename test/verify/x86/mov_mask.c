/* Lane sign bits to masks (movepi*_mask) against the real instructions,
 * native and portable paths alike.  (The movemask gathers under the native
 * 128-bit forms are checked with their layers in layers.c.) */
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/mov_mask.h"
#include "test/verify/verify.h"

/* Each pair loads one input vector and writes the mask of its lane sign bits into out, the ref_
   function through the intrinsic and the lib_ function through quarn_. The mask goes into the lane
   of out whose width matches the mask type, so every bit of that type is compared, including the
   bits above the lane count. The cases table pairs each function with its input lane type and its
   one-lane output, and main runs the table through verify_main. */
static void ref_mm_movepi8_mask(VERIFY_ARGS) { out->u16[0] = _mm_movepi8_mask(_mm_loadu_si128((const __m128i *) in)); }
static void lib_mm_movepi8_mask(VERIFY_ARGS) { out->u16[0] = quarn_mm_movepi8_mask(quarn_mm_loadu_epi8(in)); }
/* Eight 16-bit lanes fill the byte. Lanes {-1, 2, -3, 4, 0, 0, 0, -32768} are negative at 0, 2 and
   7, giving mask 0x85. */
static void ref_mm_movepi16_mask(VERIFY_ARGS) { out->u8[0] = _mm_movepi16_mask(_mm_loadu_si128((const __m128i *) in)); }
static void lib_mm_movepi16_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm_movepi16_mask(quarn_mm_loadu_epi8(in)); }
/* Four 32-bit lanes set only bits 0..3, and the real instruction leaves bits 4..7 zero. The whole
   byte is compared, so a library result with any of those bits set would differ. */
static void ref_mm_movepi32_mask(VERIFY_ARGS) { out->u8[0] = _mm_movepi32_mask(_mm_loadu_si128((const __m128i *) in)); }
static void lib_mm_movepi32_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm_movepi32_mask(quarn_mm_loadu_epi8(in)); }
/* Two lanes give a value in 0..3; for example, lanes {-5, 7} give 0x01. Bits 2..7 of the byte are
   compared as zeros. */
static void ref_mm_movepi64_mask(VERIFY_ARGS) { out->u8[0] = _mm_movepi64_mask(_mm_loadu_si128((const __m128i *) in)); }
static void lib_mm_movepi64_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm_movepi64_mask(quarn_mm_loadu_epi8(in)); }
/* Thirty-two byte lanes need the whole u32, and the sign of byte 31 lands in bit 31. */
static void ref_mm256_movepi8_mask(VERIFY_ARGS) { out->u32[0] = _mm256_movepi8_mask(_mm256_loadu_si256((const __m256i *) in)); }
static void lib_mm256_movepi8_mask(VERIFY_ARGS) { out->u32[0] = quarn_mm256_movepi8_mask(quarn_mm256_loadu_epi8(in)); }
/* Sixteen word lanes fill the u16 exactly. */
static void ref_mm256_movepi16_mask(VERIFY_ARGS) { out->u16[0] = _mm256_movepi16_mask(_mm256_loadu_si256((const __m256i *) in)); }
static void lib_mm256_movepi16_mask(VERIFY_ARGS) { out->u16[0] = quarn_mm256_movepi16_mask(quarn_mm256_loadu_epi8(in)); }
static void ref_mm256_movepi32_mask(VERIFY_ARGS) { out->u8[0] = _mm256_movepi32_mask(_mm256_loadu_si256((const __m256i *) in)); }
static void lib_mm256_movepi32_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm256_movepi32_mask(quarn_mm256_loadu_epi8(in)); }
static void ref_mm256_movepi64_mask(VERIFY_ARGS) { out->u8[0] = _mm256_movepi64_mask(_mm256_loadu_si256((const __m256i *) in)); }
static void lib_mm256_movepi64_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm256_movepi64_mask(quarn_mm256_loadu_epi8(in)); }
/* Sixty-four byte lanes fill the u64, so the sign of byte 63 lands in the top bit. */
static void ref_mm512_movepi8_mask(VERIFY_ARGS) { out->u64[0] = _mm512_movepi8_mask(_mm512_loadu_si512(in)); }
static void lib_mm512_movepi8_mask(VERIFY_ARGS) { out->u64[0] = quarn_mm512_movepi8_mask(quarn_mm512_loadu_si512(in)); }
static void ref_mm512_movepi16_mask(VERIFY_ARGS) { out->u32[0] = _mm512_movepi16_mask(_mm512_loadu_si512(in)); }
static void lib_mm512_movepi16_mask(VERIFY_ARGS) { out->u32[0] = quarn_mm512_movepi16_mask(quarn_mm512_loadu_si512(in)); }
static void ref_mm512_movepi32_mask(VERIFY_ARGS) { out->u16[0] = _mm512_movepi32_mask(_mm512_loadu_si512(in)); }
static void lib_mm512_movepi32_mask(VERIFY_ARGS) { out->u16[0] = quarn_mm512_movepi32_mask(quarn_mm512_loadu_si512(in)); }
/* Eight 64-bit lanes use the whole byte, with no unused bits. */
static void ref_mm512_movepi64_mask(VERIFY_ARGS) { out->u8[0] = _mm512_movepi64_mask(_mm512_loadu_si512(in)); }
static void lib_mm512_movepi64_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm512_movepi64_mask(quarn_mm512_loadu_si512(in)); }

/* The feature strings follow the instruction sets: 8- and 16-bit sign masks belong to AVX-512BW,
   32- and 64-bit ones to AVX-512DQ, with VL added for the 128- and 256-bit widths. Each output is
   one lane of the mask's type. */
static const verify_case cases[] = {
  { "mm_movepi8_mask", ref_mm_movepi8_mask, lib_mm_movepi8_mask, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U16, 1), "avx512bw avx512vl", NULL },
  { "mm_movepi16_mask", ref_mm_movepi16_mask, lib_mm_movepi16_mask, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U8, 1), "avx512bw avx512vl", NULL },
  { "mm_movepi32_mask", ref_mm_movepi32_mask, lib_mm_movepi32_mask, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm_movepi64_mask", ref_mm_movepi64_mask, lib_mm_movepi64_mask, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm256_movepi8_mask", ref_mm256_movepi8_mask, lib_mm256_movepi8_mask, { VERIFY_IN(a, I8, 32) }, VERIFY_OUT(U32, 1), "avx512bw avx512vl", NULL },
  { "mm256_movepi16_mask", ref_mm256_movepi16_mask, lib_mm256_movepi16_mask, { VERIFY_IN(a, I16, 16) }, VERIFY_OUT(U16, 1), "avx512bw avx512vl", NULL },
  { "mm256_movepi32_mask", ref_mm256_movepi32_mask, lib_mm256_movepi32_mask, { VERIFY_IN(a, I32, 8) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm256_movepi64_mask", ref_mm256_movepi64_mask, lib_mm256_movepi64_mask, { VERIFY_IN(a, I64, 4) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm512_movepi8_mask", ref_mm512_movepi8_mask, lib_mm512_movepi8_mask, { VERIFY_IN(a, I8, 64) }, VERIFY_OUT(U64, 1), "avx512bw", NULL },
  { "mm512_movepi16_mask", ref_mm512_movepi16_mask, lib_mm512_movepi16_mask, { VERIFY_IN(a, I16, 32) }, VERIFY_OUT(U32, 1), "avx512bw", NULL },
  { "mm512_movepi32_mask", ref_mm512_movepi32_mask, lib_mm512_movepi32_mask, { VERIFY_IN(a, I32, 16) }, VERIFY_OUT(U16, 1), "avx512dq", NULL },
  { "mm512_movepi64_mask", ref_mm512_movepi64_mask, lib_mm512_movepi64_mask, { VERIFY_IN(a, I64, 8) }, VERIFY_OUT(U8, 1), "avx512dq", NULL },
};

/* Runs the table through verify_main under the name x86/mov_mask joined to VERIFY_BUILD, and
   returns its result as the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/mov_mask " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
