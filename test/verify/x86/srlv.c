/* Per-lane logical right shifts, with the masked 128-bit forms, against
 * the real instructions (counts at and past the width, and huge unsigned
 * counts, give 0). */
#include "quarn/x86/avx512/srlv.h"
#include "test/verify/x86/shift.h"

/* Each 128- and 256-bit pair reads the same two inputs: in[0] holds a and in[1] holds the per-lane
   counts b. The reference loads through __m128i or __m256i casts, while the library uses its byte
   loads, which fetch the same bits whatever the lane width. Each lane shifts by its own count: a
   16-bit lane 0x8000 gives 0x0001 for a count of 15 and 0 for a count of 16. */
static void ref_mm_srlv_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_srlv_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_srlv_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_srlv_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
static void ref_mm256_srlv_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_srlv_epi16(_mm256_loadu_si256((const __m256i *) &in[0]), _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_srlv_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_srlv_epi16(quarn_mm256_loadu_epi8(&in[0]), quarn_mm256_loadu_epi8(&in[1]))); }
/* _mm512_loadu_si512 takes an untyped pointer, so the 512-bit wrappers pass &in[0] and &in[1]
   without casts. */
static void ref_mm512_srlv_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srlv_epi16(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_srlv_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srlv_epi16(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
static void ref_mm512_srlv_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srlv_epi32(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_srlv_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srlv_epi32(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
static void ref_mm512_srlv_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srlv_epi64(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_srlv_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srlv_epi64(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
/* The masked forms take (src, k, a, b): src is in[2] and the mask is the first byte of in[3],
   which matches the table's input order a, b, src, k. With eight 16-bit lanes, all eight mask bits
   pick lanes, and a clear bit keeps that lane from src. */
static void ref_mm_mask_srlv_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_srlv_epi16(_mm_loadu_si128((const __m128i *) &in[2]), in[3].u8[0], _mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_mask_srlv_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_srlv_epi16(quarn_mm_loadu_epi8(&in[2]), in[3].u8[0], quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* The zero-masking wrapper writes 0 where the mask bit is clear and never reads in[2]. The table
   still supplies src, so the masked and zero-masked rows share one input layout. */
static void ref_mm_maskz_srlv_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_srlv_epi16(in[3].u8[0], _mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maskz_srlv_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_srlv_epi16(in[3].u8[0], quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* There are only four 32-bit lanes here, so only the low four mask bits choose lanes and the
   instruction ignores the upper four; the library must ignore them too to match. For k = 0x05,
   lanes 0 and 2 are shifted and lanes 1 and 3 come from src. */
static void ref_mm_mask_srlv_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_srlv_epi32(_mm_loadu_si128((const __m128i *) &in[2]), in[3].u8[0], _mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_mask_srlv_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_srlv_epi32(quarn_mm_loadu_epi8(&in[2]), in[3].u8[0], quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* With k = 0x05, the zero-masked result keeps shifted lanes 0 and 2 and sets lanes 1 and 3 to 0. */
static void ref_mm_maskz_srlv_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_srlv_epi32(in[3].u8[0], _mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maskz_srlv_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_srlv_epi32(in[3].u8[0], quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* With two 64-bit lanes, only mask bits 0 and 1 count, so any k with the same low two bits gives
   the same result. */
static void ref_mm_mask_srlv_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_srlv_epi64(_mm_loadu_si128((const __m128i *) &in[2]), in[3].u8[0], _mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_mask_srlv_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_srlv_epi64(quarn_mm_loadu_epi8(&in[2]), in[3].u8[0], quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
static void ref_mm_maskz_srlv_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_srlv_epi64(in[3].u8[0], _mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maskz_srlv_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_srlv_epi64(in[3].u8[0], quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }

/* Each target's path on its own, whichever this build takes: the 128-bit
 * block on every quarter (SSE2, AArch64) and the 256-bit block on 32-bit
 * lane pairs on each half (AVX2 without AVX-512BW). */
static void lib_mm512_srlv_epi16_quarters(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_x86_quarters_epi_(quarn_mm_srlv_epi16, quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
/* Both forms are compared with ref_mm512_srlv_epi16 rather than with each other. Each has to match
   the instruction even on a build whose own dispatch takes a different path. */
static void lib_mm512_srlv_epi16_pairs(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_x86_halves512_epi_(quarn_x86_srlv_epi16_pairs_, quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }

/* Counts use width-specific fillers and edge lists from shift.h, while a, src and k use VERIFY_IN
   with no custom filler. The quarters and pairs rows reuse the plain 512-bit row's reference,
   inputs and feature string, so all three are measured against the same instruction. The 128- and
   256-bit 16-bit rows add avx512vl to avx512bw, as those encodings need both. */
static const verify_case cases[] = {
  { "mm_srlv_epi16", ref_mm_srlv_epi16, lib_mm_srlv_epi16, { VERIFY_IN(a, U16, 8), VERIFY_IN_FILL_EDGES(b, U16, 8, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(U16, 8), "avx512bw avx512vl", NULL },
  { "mm256_srlv_epi16", ref_mm256_srlv_epi16, lib_mm256_srlv_epi16, { VERIFY_IN(a, U16, 16), VERIFY_IN_FILL_EDGES(b, U16, 16, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(U16, 16), "avx512bw avx512vl", NULL },
  { "mm512_srlv_epi16", ref_mm512_srlv_epi16, lib_mm512_srlv_epi16, { VERIFY_IN(a, U16, 32), VERIFY_IN_FILL_EDGES(b, U16, 32, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(U16, 32), "avx512bw", NULL },
  { "mm512_srlv_epi16 quarters", ref_mm512_srlv_epi16, lib_mm512_srlv_epi16_quarters, { VERIFY_IN(a, U16, 32), VERIFY_IN_FILL_EDGES(b, U16, 32, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(U16, 32), "avx512bw", NULL },
  { "mm512_srlv_epi16 pairs", ref_mm512_srlv_epi16, lib_mm512_srlv_epi16_pairs, { VERIFY_IN(a, U16, 32), VERIFY_IN_FILL_EDGES(b, U16, 32, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(U16, 32), "avx512bw", NULL },
  { "mm512_srlv_epi32", ref_mm512_srlv_epi32, lib_mm512_srlv_epi32, { VERIFY_IN(a, U32, 16), VERIFY_IN_FILL_EDGES(b, U32, 16, shift_fill_lanes32, shift_lane32_edges) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_srlv_epi64", ref_mm512_srlv_epi64, lib_mm512_srlv_epi64, { VERIFY_IN(a, U64, 8), VERIFY_IN_FILL_EDGES(b, U64, 8, shift_fill_lanes64, shift_lane64_edges) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
  { "mm_mask_srlv_epi16", ref_mm_mask_srlv_epi16, lib_mm_mask_srlv_epi16, { VERIFY_IN(a, U16, 8), VERIFY_IN_FILL_EDGES(b, U16, 8, shift_fill_lanes16, shift_lane16_edges), VERIFY_IN(src, U16, 8), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U16, 8), "avx512bw avx512vl", NULL },
  { "mm_maskz_srlv_epi16", ref_mm_maskz_srlv_epi16, lib_mm_maskz_srlv_epi16, { VERIFY_IN(a, U16, 8), VERIFY_IN_FILL_EDGES(b, U16, 8, shift_fill_lanes16, shift_lane16_edges), VERIFY_IN(src, U16, 8), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U16, 8), "avx512bw avx512vl", NULL },
  { "mm_mask_srlv_epi32", ref_mm_mask_srlv_epi32, lib_mm_mask_srlv_epi32, { VERIFY_IN(a, U32, 4), VERIFY_IN_FILL_EDGES(b, U32, 4, shift_fill_lanes32, shift_lane32_edges), VERIFY_IN(src, U32, 4), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U32, 4), "avx512f avx512vl", NULL },
  { "mm_maskz_srlv_epi32", ref_mm_maskz_srlv_epi32, lib_mm_maskz_srlv_epi32, { VERIFY_IN(a, U32, 4), VERIFY_IN_FILL_EDGES(b, U32, 4, shift_fill_lanes32, shift_lane32_edges), VERIFY_IN(src, U32, 4), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U32, 4), "avx512f avx512vl", NULL },
  { "mm_mask_srlv_epi64", ref_mm_mask_srlv_epi64, lib_mm_mask_srlv_epi64, { VERIFY_IN(a, U64, 2), VERIFY_IN_FILL_EDGES(b, U64, 2, shift_fill_lanes64, shift_lane64_edges), VERIFY_IN(src, U64, 2), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U64, 2), "avx512f avx512vl", NULL },
  { "mm_maskz_srlv_epi64", ref_mm_maskz_srlv_epi64, lib_mm_maskz_srlv_epi64, { VERIFY_IN(a, U64, 2), VERIFY_IN_FILL_EDGES(b, U64, 2, shift_fill_lanes64, shift_lane64_edges), VERIFY_IN(src, U64, 2), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U64, 2), "avx512f avx512vl", NULL },
};

int
main(int argc, char **argv) {
  /* The suite name is joined to VERIFY_BUILD by literal concatenation, so VERIFY_BUILD must expand
     to a string literal. */
  return verify_main(argc, argv, "x86/srlv " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
