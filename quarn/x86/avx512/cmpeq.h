/* Equality compares to masks: bit i is set where lane i of a equals lane i
 * of b (same bits).
 *
 * Each 128-bit quarter is compared into all-ones or zero lanes (the whole
 * vector where the compiler targets AVX-512BW) and the sign bits gathered
 * into the mask.  The k1 forms AND the result with k1. */
#if !defined(QUARN_X86_AVX512_CMPEQ_H)
#define QUARN_X86_AVX512_CMPEQ_H

#include "../sse4.1.h"
#include "cmp.h"
#include "mov_mask.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmpeq_epi8_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i8 = (a_.i8 == b_.i8);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmpeq_epi32_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i32 = (a_.i32 == b_.i32);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmpeq_epi64_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i64 = (a_.i64 == b_.i64);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmpeq_epi8_mask(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_mm512_movepi8_mask(
      quarn_x86_cmpeq_epi8_whole_(a, b));
#else
  return quarn_mm512_movepi8_mask(
      quarn_x86_quarters_epi_(quarn_mm_cmpeq_epi8, a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_cmpeq_epi32_mask(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_mm512_movepi32_mask(
      quarn_x86_cmpeq_epi32_whole_(a, b));
#else
  return quarn_mm512_movepi32_mask(
      quarn_x86_quarters_epi_(quarn_mm_cmpeq_epi32, a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_mask_cmpeq_epi32_mask(quarn__mmask16 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_cmpeq_epi32_mask(a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_cmpeq_epi64_mask(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_mm512_movepi64_mask(
      quarn_x86_cmpeq_epi64_whole_(a, b));
#else
  return quarn_mm512_movepi64_mask(
      quarn_x86_quarters_epi_(quarn_mm_cmpeq_epi64, a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_mask_cmpeq_epi64_mask(quarn__mmask8 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_cmpeq_epi64_mask(a, b);
}

/* Floating point: equal, false on NaN lanes (-0.0 equals +0.0); the
 * fixed-predicate forms of quarn_mm512_cmp_ps_mask / _pd_mask. */
QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_cmpeq_ps_mask(quarn__m512 a, quarn__m512 b) {
  return quarn_mm512_cmp_ps_mask(a, b, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_cmpeq_pd_mask(quarn__m512d a, quarn__m512d b) {
  return quarn_mm512_cmp_pd_mask(a, b, 0);
}

#endif /* !defined(QUARN_X86_AVX512_CMPEQ_H) */
