/* Unsigned-saturating packs of signed lanes, within each 128-bit lane: the
 * lane's 8 (or 4) narrowed values of a, then those of b.  Every negative
 * value gives 0, a value past the unsigned maximum gives the maximum; the
 * 128-bit pack runs on each quarter. */
#if !defined(QUARN_X86_AVX512_PACKUS_H)
#define QUARN_X86_AVX512_PACKUS_H

#include "../sse4.1.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packus_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_epi_(quarn_mm_packus_epi16, a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packus_epi32(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_epi_(quarn_mm_packus_epi32, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_PACKUS_H) */
