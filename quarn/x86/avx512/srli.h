/* Logical right shifts of every lane by one count: zeros come in, and a
 * count past the lane width minus 1 gives zero lanes.
 *
 * The whole count is compared (171 or 32809 give 0), never only its low
 * 8 bits, and no lane is ever shifted by its width or more.  One shift
 * over the whole vector: the compilers split it into 128-bit shifts on
 * SSE2 and use one wide shift where they can. */
#if !defined(QUARN_X86_AVX512_SRLI_H)
#define QUARN_X86_AVX512_SRLI_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srli_epi16(quarn__m512i a, const unsigned int imm8) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  QUARN_X86_SHIFT_IMM_LANES(r_, a_, >>, 16, imm8);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srli_epi32(quarn__m512i a, unsigned int imm8) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  QUARN_X86_SHIFT_IMM_LANES(r_, a_, >>, 32, imm8);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srli_epi64(quarn__m512i a, unsigned int imm8) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  QUARN_X86_SHIFT_IMM_LANES(r_, a_, >>, 64, imm8);
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SRLI_H) */
