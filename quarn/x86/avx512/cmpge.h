/* Byte compares a >= b to masks, signed (epi8) and unsigned (epu8): bit i
 * is set where the relation holds for byte i: the complement of a < b. */
#if !defined(QUARN_X86_AVX512_CMPGE_H)
#define QUARN_X86_AVX512_CMPGE_H

#include "cmplt.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmpge_epi8_mask(quarn__m512i a, quarn__m512i b) {
  return ~quarn_mm512_cmplt_epi8_mask(a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmpge_epu8_mask(quarn__m512i a, quarn__m512i b) {
  return ~quarn_mm512_cmplt_epu8_mask(a, b);
}

#endif /* !defined(QUARN_X86_AVX512_CMPGE_H) */
