/* Leading-zero count of each 32-bit lane read unsigned: 32 for 0, 0 for a
 * negative lane.  The count is the SSE2 layer's block; masked forms
 * blend 32-bit lanes. */
#if !defined(QUARN_X86_AVX512_LZCNT_H)
#define QUARN_X86_AVX512_LZCNT_H

#include "mov.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_lzcnt_epi32(quarn__m128i a) {
  return quarn_x86_lzcnt_epi32_(a);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mask_lzcnt_epi32(quarn__m128i src, quarn__mmask8 k, quarn__m128i a) {
  return quarn_mm_mask_mov_epi32(src, k, quarn_mm_lzcnt_epi32(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maskz_lzcnt_epi32(quarn__mmask8 k, quarn__m128i a) {
  return quarn_mm_maskz_mov_epi32(k, quarn_mm_lzcnt_epi32(a));
}

#endif /* !defined(QUARN_X86_AVX512_LZCNT_H) */
