/* Masked moves against the real instructions, with masks over the whole
 * mask type (bits above the lane count set too).  Float lanes are compared
 * as bits: a move keeps NaN payloads and signed zeros. */
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/mov.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Each ref_ function runs a merge-masked or zero-masked move through the compiler's intrinsics,
   and each lib_ function runs the same move through the quarn_ calls; both read the same input
   slots and store the result vector into out. The cases table pairs each ref_ and lib_ function
   with the lane type and count of every slot, and names a fill function for each mask slot. main
   hands the table to verify_main. The fill_mask helpers write only lane 0 of a mask slot, cut by
   the cast to 8, 16 or 32 bits, the width of the mask argument the move takes. */
static void fill_mask8(verify_lanes *dst) { dst->u8[0] = (uint8_t) gen_mask(8); }
/* Feeds the 16-bit masks of the moves that have 16 lanes: the 256-bit epi16 forms and the 512-bit
   epi32 and ps forms, where every mask bit selects a lane. */
static void fill_mask16(verify_lanes *dst) { dst->u16[0] = (uint16_t) gen_mask(16); }
/* Only the 512-bit epi16 moves take a 32-bit mask, one bit for each of their 32 word lanes. */
static void fill_mask32(verify_lanes *dst) { dst->u32[0] = (uint32_t) gen_mask(32); }

/* In a merge-masked form, slot 0 is src, slot 1 holds the mask in its first byte and slot 2 is a,
   the same order as the VERIFY_IN entries of its case. Lanes whose mask bit is set take a, and the
   rest keep src. Eight 16-bit lanes use all 8 bits, so k = 0x0F takes lanes 0..3 from a and lanes
   4..7 from src. */
static void ref_mm_mask_mov_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_mov_epi16(_mm_loadu_si128((const __m128i *) &in[0]), in[1].u8[0], _mm_loadu_si128((const __m128i *) &in[2]))); }
/* Mirrors the reference argument for argument with quarn_ loads, move and store, so a difference
   in out can only come from the quarn_ side. */
static void lib_mm_mask_mov_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_mov_epi16(quarn_mm_loadu_epi8(&in[0]), in[1].u8[0], quarn_mm_loadu_epi8(&in[2]))); }
/* In a zero-masked form, slot 0 holds the mask and slot 1 is a. Lanes whose bit is clear come out
   as zero instead of keeping an old value, so there is no src slot. */
static void ref_mm_maskz_mov_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_mov_epi16(in[0].u8[0], _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maskz_mov_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_mov_epi16(in[0].u8[0], quarn_mm_loadu_epi8(&in[1]))); }
/* Four 32-bit lanes read only mask bits 0..3. With k = 0xF5, lanes 0 and 2 take a and lanes 1 and
   3 keep src. Bits 4..7 are set but change nothing in the real instruction, so the library result
   has to ignore them as well. */
static void ref_mm_mask_mov_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_mov_epi32(_mm_loadu_si128((const __m128i *) &in[0]), in[1].u8[0], _mm_loadu_si128((const __m128i *) &in[2]))); }
static void lib_mm_mask_mov_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_mov_epi32(quarn_mm_loadu_epi8(&in[0]), in[1].u8[0], quarn_mm_loadu_epi8(&in[2]))); }
static void ref_mm_maskz_mov_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_mov_epi32(in[0].u8[0], _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maskz_mov_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_mov_epi32(in[0].u8[0], quarn_mm_loadu_epi8(&in[1]))); }
/* Two 64-bit lanes leave six of the eight mask bits above the lane count, more unused bits than
   any other move here. With k = 0xFE, lane 0 keeps src and lane 1 takes a. */
static void ref_mm_mask_mov_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_mov_epi64(_mm_loadu_si128((const __m128i *) &in[0]), in[1].u8[0], _mm_loadu_si128((const __m128i *) &in[2]))); }
static void lib_mm_mask_mov_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_mov_epi64(quarn_mm_loadu_epi8(&in[0]), in[1].u8[0], quarn_mm_loadu_epi8(&in[2]))); }
static void ref_mm_maskz_mov_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_mov_epi64(in[0].u8[0], _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maskz_mov_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_mov_epi64(in[0].u8[0], quarn_mm_loadu_epi8(&in[1]))); }
/* At 256 bits there are 16 lanes of 16 bits, so the mask comes from the first u16 of slot 1, and
   each of its bits selects a lane. */
static void ref_mm256_mask_mov_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_mask_mov_epi16(_mm256_loadu_si256((const __m256i *) &in[0]), in[1].u16[0], _mm256_loadu_si256((const __m256i *) &in[2]))); }
static void lib_mm256_mask_mov_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_mask_mov_epi16(quarn_mm256_loadu_epi8(&in[0]), in[1].u16[0], quarn_mm256_loadu_epi8(&in[2]))); }
static void ref_mm256_maskz_mov_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_maskz_mov_epi16(in[0].u16[0], _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_maskz_mov_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_maskz_mov_epi16(in[0].u16[0], quarn_mm256_loadu_epi8(&in[1]))); }
/* Eight 32-bit lanes fill a 256-bit vector, so the whole mask byte is used here, unlike in the
   128-bit epi32 move. */
static void ref_mm256_mask_mov_epi32(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_mask_mov_epi32(_mm256_loadu_si256((const __m256i *) &in[0]), in[1].u8[0], _mm256_loadu_si256((const __m256i *) &in[2]))); }
static void lib_mm256_mask_mov_epi32(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_mask_mov_epi32(quarn_mm256_loadu_epi8(&in[0]), in[1].u8[0], quarn_mm256_loadu_epi8(&in[2]))); }
static void ref_mm256_maskz_mov_epi32(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_maskz_mov_epi32(in[0].u8[0], _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_maskz_mov_epi32(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_maskz_mov_epi32(in[0].u8[0], quarn_mm256_loadu_epi8(&in[1]))); }
/* Four 64-bit lanes read bits 0..3 only. With k = 0x3C, set bits 2 and 3 take a into lanes 2 and
   3, and set bits 4 and 5 have no effect, so lanes 0 and 1 keep src. */
static void ref_mm256_mask_mov_epi64(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_mask_mov_epi64(_mm256_loadu_si256((const __m256i *) &in[0]), in[1].u8[0], _mm256_loadu_si256((const __m256i *) &in[2]))); }
static void lib_mm256_mask_mov_epi64(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_mask_mov_epi64(quarn_mm256_loadu_epi8(&in[0]), in[1].u8[0], quarn_mm256_loadu_epi8(&in[2]))); }
static void ref_mm256_maskz_mov_epi64(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_maskz_mov_epi64(in[0].u8[0], _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_maskz_mov_epi64(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_maskz_mov_epi64(in[0].u8[0], quarn_mm256_loadu_epi8(&in[1]))); }
/* The 512-bit loads and stores take void pointers, so these forms need no casts. The 32 word lanes
   use the full u32 mask from slot 1. */
static void ref_mm512_mask_mov_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mask_mov_epi16(_mm512_loadu_si512(&in[0]), in[1].u32[0], _mm512_loadu_si512(&in[2]))); }
static void lib_mm512_mask_mov_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mask_mov_epi16(quarn_mm512_loadu_si512(&in[0]), in[1].u32[0], quarn_mm512_loadu_si512(&in[2]))); }
static void ref_mm512_maskz_mov_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maskz_mov_epi16(in[0].u32[0], _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_maskz_mov_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maskz_mov_epi16(in[0].u32[0], quarn_mm512_loadu_si512(&in[1]))); }
/* Sixteen 32-bit lanes take the u16 mask, with bit i picking lane i. For example, k = 0x8001 takes
   a only into lanes 0 and 15. */
static void ref_mm512_mask_mov_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mask_mov_epi32(_mm512_loadu_si512(&in[0]), in[1].u16[0], _mm512_loadu_si512(&in[2]))); }
static void lib_mm512_mask_mov_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mask_mov_epi32(quarn_mm512_loadu_si512(&in[0]), in[1].u16[0], quarn_mm512_loadu_si512(&in[2]))); }
static void ref_mm512_maskz_mov_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maskz_mov_epi32(in[0].u16[0], _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_maskz_mov_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maskz_mov_epi32(in[0].u16[0], quarn_mm512_loadu_si512(&in[1]))); }
/* Eight 64-bit lanes use the whole mask byte, so for this move no bit lies above the lane count. */
static void ref_mm512_mask_mov_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mask_mov_epi64(_mm512_loadu_si512(&in[0]), in[1].u8[0], _mm512_loadu_si512(&in[2]))); }
static void lib_mm512_mask_mov_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mask_mov_epi64(quarn_mm512_loadu_si512(&in[0]), in[1].u8[0], quarn_mm512_loadu_si512(&in[2]))); }
static void ref_mm512_maskz_mov_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maskz_mov_epi64(in[0].u8[0], _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_maskz_mov_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maskz_mov_epi64(in[0].u8[0], quarn_mm512_loadu_si512(&in[1]))); }
/* The float forms go through the ps load, move and store, so values travel as floats on both
   sides, but the case declares the output as U32 lanes. A float equality test would call two
   identical NaNs different and treat -0.0 as equal to +0.0. */
static void ref_mm512_mask_mov_ps(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_mask_mov_ps(_mm512_loadu_ps(&in[0]), in[1].u16[0], _mm512_loadu_ps(&in[2]))); }
static void lib_mm512_mask_mov_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn_mm512_mask_mov_ps(quarn_mm512_loadu_ps(&in[0]), in[1].u16[0], quarn_mm512_loadu_ps(&in[2]))); }
static void ref_mm512_maskz_mov_ps(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_maskz_mov_ps(in[0].u16[0], _mm512_loadu_ps(&in[1]))); }
static void lib_mm512_maskz_mov_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn_mm512_maskz_mov_ps(in[0].u16[0], quarn_mm512_loadu_ps(&in[1]))); }
/* The double form takes an 8-bit mask, one bit for each of its eight lanes, and its output is
   declared as U64 bit patterns. */
static void ref_mm512_mask_mov_pd(VERIFY_ARGS) { _mm512_storeu_pd(out, _mm512_mask_mov_pd(_mm512_loadu_pd(&in[0]), in[1].u8[0], _mm512_loadu_pd(&in[2]))); }
static void lib_mm512_mask_mov_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out, quarn_mm512_mask_mov_pd(quarn_mm512_loadu_pd(&in[0]), in[1].u8[0], quarn_mm512_loadu_pd(&in[2]))); }

/* Each entry gives, in order: the case name; the reference and library functions; the input slots
   in the order those functions index in[]; the output lane type and count; and the feature string.
   The feature string names the AVX-512 subsets behind the intrinsic: BW for 16-bit lanes, F for
   32- and 64-bit lanes, plus VL for the 128- and 256-bit widths. Each mask slot is one lane of the
   mask's own unsigned type and names the fill helper of that width. */
static const verify_case cases[] = {
  { "mm_mask_mov_epi16", ref_mm_mask_mov_epi16, lib_mm_mask_mov_epi16, { VERIFY_IN(src, I16, 8), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), "avx512bw avx512vl", NULL },
  { "mm_maskz_mov_epi16", ref_mm_maskz_mov_epi16, lib_mm_maskz_mov_epi16, { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), "avx512bw avx512vl", NULL },
  { "mm_mask_mov_epi32", ref_mm_mask_mov_epi32, lib_mm_mask_mov_epi32, { VERIFY_IN(src, I32, 4), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), "avx512f avx512vl", NULL },
  { "mm_maskz_mov_epi32", ref_mm_maskz_mov_epi32, lib_mm_maskz_mov_epi32, { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), "avx512f avx512vl", NULL },
  { "mm_mask_mov_epi64", ref_mm_mask_mov_epi64, lib_mm_mask_mov_epi64, { VERIFY_IN(src, I64, 2), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 2), "avx512f avx512vl", NULL },
  { "mm_maskz_mov_epi64", ref_mm_maskz_mov_epi64, lib_mm_maskz_mov_epi64, { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 2), "avx512f avx512vl", NULL },
  { "mm256_mask_mov_epi16", ref_mm256_mask_mov_epi16, lib_mm256_mask_mov_epi16, { VERIFY_IN(src, I16, 16), VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, I16, 16) }, VERIFY_OUT(I16, 16), "avx512bw avx512vl", NULL },
  { "mm256_maskz_mov_epi16", ref_mm256_maskz_mov_epi16, lib_mm256_maskz_mov_epi16, { VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, I16, 16) }, VERIFY_OUT(I16, 16), "avx512bw avx512vl", NULL },
  { "mm256_mask_mov_epi32", ref_mm256_mask_mov_epi32, lib_mm256_mask_mov_epi32, { VERIFY_IN(src, I32, 8), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I32, 8) }, VERIFY_OUT(I32, 8), "avx512f avx512vl", NULL },
  { "mm256_maskz_mov_epi32", ref_mm256_maskz_mov_epi32, lib_mm256_maskz_mov_epi32, { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I32, 8) }, VERIFY_OUT(I32, 8), "avx512f avx512vl", NULL },
  { "mm256_mask_mov_epi64", ref_mm256_mask_mov_epi64, lib_mm256_mask_mov_epi64, { VERIFY_IN(src, I64, 4), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I64, 4) }, VERIFY_OUT(I64, 4), "avx512f avx512vl", NULL },
  { "mm256_maskz_mov_epi64", ref_mm256_maskz_mov_epi64, lib_mm256_maskz_mov_epi64, { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I64, 4) }, VERIFY_OUT(I64, 4), "avx512f avx512vl", NULL },
  { "mm512_mask_mov_epi16", ref_mm512_mask_mov_epi16, lib_mm512_mask_mov_epi16, { VERIFY_IN(src, I16, 32), VERIFY_IN_FILL(k, U32, 1, fill_mask32), VERIFY_IN(a, I16, 32) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_maskz_mov_epi16", ref_mm512_maskz_mov_epi16, lib_mm512_maskz_mov_epi16, { VERIFY_IN_FILL(k, U32, 1, fill_mask32), VERIFY_IN(a, I16, 32) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_mask_mov_epi32", ref_mm512_mask_mov_epi32, lib_mm512_mask_mov_epi32, { VERIFY_IN(src, I32, 16), VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_maskz_mov_epi32", ref_mm512_maskz_mov_epi32, lib_mm512_maskz_mov_epi32, { VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_mask_mov_epi64", ref_mm512_mask_mov_epi64, lib_mm512_mask_mov_epi64, { VERIFY_IN(src, I64, 8), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I64, 8) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
  { "mm512_maskz_mov_epi64", ref_mm512_maskz_mov_epi64, lib_mm512_maskz_mov_epi64, { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, I64, 8) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
  { "mm512_mask_mov_ps", ref_mm512_mask_mov_ps, lib_mm512_mask_mov_ps, { VERIFY_IN(src, F32, 16), VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, F32, 16) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_maskz_mov_ps", ref_mm512_maskz_mov_ps, lib_mm512_maskz_mov_ps, { VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, F32, 16) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_mask_mov_pd", ref_mm512_mask_mov_pd, lib_mm512_mask_mov_pd, { VERIFY_IN(src, F64, 8), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, F64, 8) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

/* Runs the table through verify_main under the name x86/mov joined to VERIFY_BUILD by
   string-literal concatenation, with GEN_ARRAY_LEN giving the case count, and returns its result
   as the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/mov " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
