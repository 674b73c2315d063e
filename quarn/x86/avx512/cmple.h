/* Byte compares a <= b to masks, signed (epi8) and unsigned (epu8): bit i
 * is set where the relation holds for byte i.
 *
 * Each 128-bit quarter is compared into all-ones or zero bytes and the
 * sign bits gathered.  SSE2 has only signed compares and unsigned minimum:
 * a <= b is NOT (a > b) signed, and min(a, b) == a unsigned. */
#if !defined(QUARN_X86_AVX512_CMPLE_H)
#define QUARN_X86_AVX512_CMPLE_H

#include "mov_mask.h"
#include "quarters.h"

/* min(a, b) == a on one quarter. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_cmple_epu8_quarter_(quarn__m128i a, quarn__m128i b) {
  return quarn_mm_cmpeq_epi8(quarn_mm_min_epu8(a, b), a);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmple_epi8_mask(quarn__m512i a, quarn__m512i b) {
  return ~quarn_mm512_movepi8_mask(quarn_x86_quarters_epi_(quarn_mm_cmpgt_epi8, a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmple_epu8_mask(quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_movepi8_mask(quarn_x86_quarters_epi_(quarn_x86_cmple_epu8_quarter_, a, b));
}

#endif /* !defined(QUARN_X86_AVX512_CMPLE_H) */
