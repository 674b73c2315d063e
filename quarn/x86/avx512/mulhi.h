/* mulhi_epi16: the upper 16 bits of each signed 16 x 16 product.  The full
 * product fits in 32 bits, so nothing saturates: -32768 squared gives
 * 16384.  The 128-bit multiply on each quarter, or where the compiler
 * targets AVX-512BW the lane loop on each 256-bit half. */
#if !defined(QUARN_X86_AVX512_MULHI_H)
#define QUARN_X86_AVX512_MULHI_H

#include "quarters.h"

/* The lane loop 256 bits at a time. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_mulhi256_epi16_(quarn__m256i a, quarn__m256i b) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  quarn_x86_lanes_epi16_(quarn_x86_mulhi_epi16_lanes_, &r_, &a_, &b_, 16);
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhi_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_or_halves_epi_(quarn_mm_mulhi_epi16, quarn_x86_mulhi256_epi16_, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_MULHI_H) */
