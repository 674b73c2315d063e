/* Low-half interleave within each 128-bit lane: a[0], b[0], a[1], b[1] ...
 * from the low 8 bytes (or four 16-bit lanes) of each 128-bit lane of a and
 * b; the high halves are ignored. */
#if !defined(QUARN_X86_AVX512_UNPACKLO_H)
#define QUARN_X86_AVX512_UNPACKLO_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_unpacklo_epi8(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_epi_(quarn_mm_unpacklo_epi8, a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_unpacklo_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_epi_(quarn_mm_unpacklo_epi16, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_UNPACKLO_H) */
