/* Arithmetic right shift of each 16-bit lane by its own count, read
 * unsigned: the sign fills in, and a count above 15 acts as 15 in that
 * lane only.  The 512-bit form shifts each 128-bit quarter, or the whole
 * vector where the compiler targets AVX-512BW. */
#if !defined(QUARN_X86_AVX512_SRAV_H)
#define QUARN_X86_AVX512_SRAV_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_srav_epi16_quarter_(quarn__m128i a, quarn__m128i count) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), count_ = quarn__m128i_to_private(count), c_, r_;
  c_.i16 = (count_.u16 > 15);
  c_.u16 = (count_.u16 & ~c_.u16) | (15 & c_.u16);
  r_.i16 = a_.i16 >> c_.i16;
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srav_epi16_whole_(quarn__m512i a, quarn__m512i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), count_ = quarn__m512i_to_private(count), c_, r_;
  c_.i16 = (count_.u16 > 15);
  c_.u16 = (count_.u16 & ~c_.u16) | (15 & c_.u16);
  r_.i16 = a_.i16 >> c_.i16;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srav_epi16(quarn__m512i a, quarn__m512i count) {
  return quarn_x86_quarters_or_whole_epi_(quarn_x86_srav_epi16_quarter_, quarn_x86_srav_epi16_whole_, a, count);
}

#endif /* !defined(QUARN_X86_AVX512_SRAV_H) */
