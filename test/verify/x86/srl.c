/* Logical right shifts by a count vector, with the mask_ and maskz_ forms,
 * against the real instructions: only the low 64 bits count; counts past
 * the width give 0. */
#include "quarn/x86/avx512/srl.h"
#include "test/verify/x86/shift.h"

/* The count operand is in[1]. Both sides load its two 64-bit lanes, but the shift reads only the
   low one, so the random upper half must have no effect. A count of 16 or more, such as
   0x100000001, clears every word rather than shifting by the count's low bits. */
static void ref_mm512_srl_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srl_epi16(_mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_srl_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srl_epi16(quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }
/* For 32-bit lanes, a count of 31 keeps only the top bit (0x80000000 becomes 1), and 32 or more
   gives 0. */
static void ref_mm512_srl_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srl_epi32(_mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_srl_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srl_epi32(quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }
/* For 64-bit lanes, 64 is the first count that gives 0; a count of 63 moves the top bit down to
   bit 0. */
static void ref_mm512_srl_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srl_epi64(_mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_srl_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srl_epi64(quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }
/* The argument order differs from the table. src comes from in[2], and the mask is in[3]'s low
   64-bit lane, cut to 16 bits by the cast. Then come a from in[0] and the count from in[1]. Lanes
   with a clear mask bit keep src. */
static void ref_mm512_mask_srl_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mask_srl_epi32(_mm512_loadu_si512(&in[2]), (__mmask16) in[3].u64[0], _mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_mask_srl_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mask_srl_epi32(quarn_mm512_loadu_si512(&in[2]), (quarn__mmask16) in[3].u64[0], quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }
/* The zeroing form reads no src, and lanes with a clear mask bit become 0. in[2] is still
   generated but goes unused here, which keeps the mask at in[3] as in the mask form. */
static void ref_mm512_maskz_srl_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maskz_srl_epi32((__mmask16) in[3].u64[0], _mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_maskz_srl_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maskz_srl_epi32((quarn__mmask16) in[3].u64[0], quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }
/* Eight 64-bit lanes, so the cast keeps only the mask's low 8 bits. */
static void ref_mm512_mask_srl_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mask_srl_epi64(_mm512_loadu_si512(&in[2]), (__mmask8) in[3].u64[0], _mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_mask_srl_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mask_srl_epi64(quarn_mm512_loadu_si512(&in[2]), (quarn__mmask8) in[3].u64[0], quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }
static void ref_mm512_maskz_srl_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maskz_srl_epi64((__mmask8) in[3].u64[0], _mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_maskz_srl_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maskz_srl_epi64((quarn__mmask8) in[3].u64[0], quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }

/* The operand order here fixes each index of in: a, count, src, k. The count operand draws its
   values from shift_fill_vec and its edge counts from shift_vec_edges. Only the 16-bit case names
   avx512bw; the wider ones name avx512f. */
static const verify_case cases[] = {
  { "mm512_srl_epi16", ref_mm512_srl_epi16, lib_mm512_srl_epi16, { VERIFY_IN(a, U16, 32), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges) }, VERIFY_OUT(U16, 32), "avx512bw", NULL },
  { "mm512_srl_epi32", ref_mm512_srl_epi32, lib_mm512_srl_epi32, { VERIFY_IN(a, U32, 16), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_srl_epi64", ref_mm512_srl_epi64, lib_mm512_srl_epi64, { VERIFY_IN(a, U64, 8), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
  { "mm512_mask_srl_epi32", ref_mm512_mask_srl_epi32, lib_mm512_mask_srl_epi32, { VERIFY_IN(a, U32, 16), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges), VERIFY_IN(src, U32, 16), VERIFY_IN(k, M16, 1) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_maskz_srl_epi32", ref_mm512_maskz_srl_epi32, lib_mm512_maskz_srl_epi32, { VERIFY_IN(a, U32, 16), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges), VERIFY_IN(src, U32, 16), VERIFY_IN(k, M16, 1) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_mask_srl_epi64", ref_mm512_mask_srl_epi64, lib_mm512_mask_srl_epi64, { VERIFY_IN(a, U64, 8), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges), VERIFY_IN(src, U64, 8), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
  { "mm512_maskz_srl_epi64", ref_mm512_maskz_srl_epi64, lib_mm512_maskz_srl_epi64, { VERIFY_IN(a, U64, 8), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges), VERIFY_IN(src, U64, 8), VERIFY_IN(k, M8, 1) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/srl " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
