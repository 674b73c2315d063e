/* Sum of absolute byte differences: each 64-bit lane holds the sum over its
 * 8 unsigned bytes of |a - b| (at most 2040), zero-extended. */
#if !defined(QUARN_X86_AVX512_SAD_H)
#define QUARN_X86_AVX512_SAD_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_sad_epu8(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_epi_(quarn_mm_sad_epu8, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_SAD_H) */
