/* Byte compares a < b to masks, signed (epi8) and unsigned (epu8): bit i
 * is set where the relation holds for byte i.
 *
 * Each 128-bit quarter is compared into all-ones or zero bytes and the
 * sign bits gathered; unsigned, a < b is NOT (a >= b).  Where the compiler
 * targets AVX-512BW the whole vector is compared at once. */
#if !defined(QUARN_X86_AVX512_CMPLT_H)
#define QUARN_X86_AVX512_CMPLT_H

#include "cmp.h"
#include "mov_mask.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmplt_epi8_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i8 = (a_.i8 < b_.i8);
  return quarn__m512i_from_private(r_);
}

/* a >= b unsigned, on one quarter and on the whole vector (SSE2 has no
 * unsigned compare: the compilers make it max(a, b) == a there). */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_cmpge_epu8_quarter_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i8 = (a_.u8 >= b_.u8);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmpge_epu8_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i8 = (a_.u8 >= b_.u8);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmplt_epi8_mask(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_mm512_movepi8_mask(
      quarn_x86_cmplt_epi8_whole_(a, b));
#else
  return quarn_mm512_movepi8_mask(
      quarn_x86_quarters_epi_(quarn_mm_cmplt_epi8, a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmplt_epu8_mask(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return ~quarn_mm512_movepi8_mask(
      quarn_x86_cmpge_epu8_whole_(a, b));
#else
  return ~quarn_mm512_movepi8_mask(
      quarn_x86_quarters_epi_(quarn_x86_cmpge_epu8_quarter_, a, b));
#endif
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
