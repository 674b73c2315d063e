/* Arithmetic right shift of every 16-bit lane by one count: the sign fills
 * in, and any count above 15 (a negative int too, read unsigned) acts as
 * 15, giving -1 or 0 lanes. */
#if !defined(QUARN_X86_AVX512_SRAI_H)
#define QUARN_X86_AVX512_SRAI_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srai_epi16(quarn__m512i a, const int imm8) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  unsigned int shift = QUARN_STATIC_CAST(unsigned int, imm8);
  if (shift > 15) shift = 15;
  r_.i16 = a_.i16 >> QUARN_STATIC_CAST(int, shift);
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SRAI_H) */
