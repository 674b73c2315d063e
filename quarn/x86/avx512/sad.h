/* Sum of absolute byte differences: each 64-bit lane holds the sum over its
 * 8 unsigned bytes of |a - b| (at most 2040), zero-extended. */
#if !defined(QUARN_X86_AVX512_SAD_H)
#define QUARN_X86_AVX512_SAD_H

#include "quarters.h"

/* The whole vector takes its distances by compare and select: GCC builds
 * the vector maximum and minimum of a 512-bit vector as two 256-bit
 * halves. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_sad_epu8_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_, gt_;
  gt_.i8 = a_.u8 > b_.u8;
  r_.u8 = ((a_.u8 - b_.u8) & gt_.u8) | ((b_.u8 - a_.u8) & ~gt_.u8);
  QUARN_X86_SAD_SUMS(r_);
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
