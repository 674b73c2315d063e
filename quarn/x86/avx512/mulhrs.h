/* Rounded, scaled high half of the signed 16-bit product: bits 15..30 of
 * (a * b + 0x4000).  Nothing saturates: -32768 * -32768 wraps to -32768. */
#if !defined(QUARN_X86_AVX512_MULHRS_H)
#define QUARN_X86_AVX512_MULHRS_H

#include "../ssse3.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhrs_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_epi_(quarn_mm_mulhrs_epi16, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_MULHRS_H) */
