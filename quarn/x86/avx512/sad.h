/* Sum of absolute byte differences: each 64-bit lane holds the sum over its
 * 8 unsigned bytes of |a - b| (at most 2040), zero-extended. */
#if !defined(QUARN_X86_AVX512_SAD_H)
#define QUARN_X86_AVX512_SAD_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_sad_epu8_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_X86_SAD_LANES(r_, a_, b_);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_sad_epu8(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_sad_epu8_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_sad_epu8, a, b);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_SAD_H) */
