/* Rounded, scaled high half of the signed 16-bit product: bits 15..30 of
 * (a * b + 0x4000).  Nothing saturates: -32768 * -32768 wraps to -32768. */
#if !defined(QUARN_X86_AVX512_MULHRS_H)
#define QUARN_X86_AVX512_MULHRS_H

#include "../ssse3.h"
#include "quarters.h"

/* The lane loop 256 bits at a time. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_mulhrs256_epi16_(quarn__m256i a, quarn__m256i b) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  int16_t a16[16], b16[16], r16[16];
  memcpy(a16, &a_, sizeof(a16));
  memcpy(b16, &b_, sizeof(b16));
  quarn_x86_mulhrs_epi16_lanes_(r16, a16, b16, 16);
  memcpy(&r_, r16, sizeof(r_));
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhrs_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_or_halves_epi_(quarn_mm_mulhrs_epi16, quarn_x86_mulhrs256_epi16_, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_MULHRS_H) */
