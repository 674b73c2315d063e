/* mulhi_epi16: the upper 16 bits of each signed 16 x 16 product.  The full
 * product fits in 32 bits, so nothing saturates: -32768 squared gives
 * 16384.  The 128-bit multiply on each quarter. */
#if !defined(QUARN_X86_AVX512_MULHI_H)
#define QUARN_X86_AVX512_MULHI_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhi_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_epi_(quarn_mm_mulhi_epi16, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_MULHI_H) */
