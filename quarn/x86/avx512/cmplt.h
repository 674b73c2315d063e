/* Byte compares a < b to masks, signed (epi8) and unsigned (epu8): bit i
 * is set where the relation holds for byte i.
 *
 * Each 128-bit quarter is compared into all-ones or zero bytes and the
 * sign bits gathered.  SSE2 has only signed compares and unsigned maximum:
 * a < b unsigned is NOT (max(a, b) == a). */
#if !defined(QUARN_X86_AVX512_CMPLT_H)
#define QUARN_X86_AVX512_CMPLT_H

#include "cmp.h"
#include "cmpge.h"
#include "mov_mask.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmplt_epi8_mask(quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_movepi8_mask(quarn_x86_quarters_epi_(quarn_mm_cmplt_epi8, a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmplt_epu8_mask(quarn__m512i a, quarn__m512i b) {
  return ~quarn_mm512_cmpge_epu8_mask(a, b);
}

/* Floating point: less than, false on NaN lanes (-0.0 equals +0.0); the
 * fixed-predicate forms of quarn_mm512_cmp_ps_mask / _pd_mask. */
QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_cmplt_ps_mask(quarn__m512 a, quarn__m512 b) {
  return quarn_mm512_cmp_ps_mask(a, b, 1);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_cmplt_pd_mask(quarn__m512d a, quarn__m512d b) {
  return quarn_mm512_cmp_pd_mask(a, b, 1);
}

#endif /* !defined(QUARN_X86_AVX512_CMPLT_H) */
