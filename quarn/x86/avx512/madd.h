/* 16-bit multiply-add: lane i of the 32-bit result is
 * a[2i] * b[2i] + a[2i+1] * b[2i+1], products exact, the sum wrapping (only
 * two -32768 * -32768 products overflow, to INT32_MIN).  Masked forms blend
 * 32-bit lanes. */
#if !defined(QUARN_X86_AVX512_MADD_H)
#define QUARN_X86_AVX512_MADD_H

#include "../avx2.h"
#include "mov.h"
#include "quarters.h"

/* The whole vector: each 32-bit lane's two words sign-extended in place
 * and multiplied in 32 bits, the sum wrapping. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_madd_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_MADD_I16(r_, a_, b_, QUARN_EVEN_OF_32, QUARN_ODD_OF_32);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_madd_epi16(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_madd_epi16_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_madd_epi16, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mask_madd_epi16(quarn__m128i src, quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_mask_mov_epi32(src, k, quarn_mm_madd_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maskz_madd_epi16(quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_maskz_mov_epi32(k, quarn_mm_madd_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_mask_madd_epi16(quarn__m256i src, quarn__mmask8 k, quarn__m256i a, quarn__m256i b) {
  return quarn_mm256_mask_mov_epi32(src, k, quarn_mm256_madd_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_maskz_madd_epi16(quarn__mmask8 k, quarn__m256i a, quarn__m256i b) {
  return quarn_mm256_maskz_mov_epi32(k, quarn_mm256_madd_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mask_madd_epi16(quarn__m512i src, quarn__mmask16 k, quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_mask_mov_epi32(src, k, quarn_mm512_madd_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_maskz_madd_epi16(quarn__mmask16 k, quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_maskz_mov_epi32(k, quarn_mm512_madd_epi16(a, b));
}

#endif /* !defined(QUARN_X86_AVX512_MADD_H) */
