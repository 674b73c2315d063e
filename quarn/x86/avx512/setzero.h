/* All-zero 512-bit vectors: every bit clear, so float lanes are +0.0. */
#if !defined(QUARN_X86_AVX512_SETZERO_H)
#define QUARN_X86_AVX512_SETZERO_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_setzero_si512(void) {
  quarn__m512i_private r_;
  /* Clearing bytes rather than assigning one lane view zeroes every view of the private union at
     once, whatever lane width is read later. */
  memset(&r_, 0, sizeof(r_));
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_setzero_ps(void) {
  quarn__m512_private r_;
  memset(&r_, 0, sizeof(r_));
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_setzero_pd(void) {
  quarn__m512d_private r_;
  /* The double form uses the same byte clear, and its eight 64-bit lanes all read as zero. */
  memset(&r_, 0, sizeof(r_));
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SETZERO_H) */
