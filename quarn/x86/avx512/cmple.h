/* Byte compares a <= b to masks, signed (epi8) and unsigned (epu8): bit i
 * is set where the relation holds for byte i.
 *
 * Each 128-bit quarter is compared into all-ones or zero bytes and the
 * sign bits gathered; signed, a <= b is NOT (a > b), which SSE2 has, and
 * unsigned b >= a (cmplt.h).  Where the compiler targets AVX-512BW the
 * whole vector is compared at once. */
#if !defined(QUARN_X86_AVX512_CMPLE_H)
#define QUARN_X86_AVX512_CMPLE_H

#include "cmplt.h"
#include "mov_mask.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmpgt_epi8_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i8 = (a_.i8 > b_.i8);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmple_epi8_mask(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return ~quarn_mm512_movepi8_mask(
      quarn_x86_cmpgt_epi8_whole_(a, b));
#else
  return ~quarn_mm512_movepi8_mask(
      quarn_x86_quarters_epi_(quarn_mm_cmpgt_epi8, a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmple_epu8_mask(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_mm512_movepi8_mask(
      quarn_x86_cmpge_epu8_whole_(b, a));
#else
  return quarn_mm512_movepi8_mask(
      quarn_x86_quarters_epi_(quarn_x86_cmpge_epu8_quarter_, b, a));
#endif
}

#endif /* !defined(QUARN_X86_AVX512_CMPLE_H) */
