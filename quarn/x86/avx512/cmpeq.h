/* Equality compares to masks: bit i is set where lane i of a equals lane i
 * of b (same bits).
 *
 * The lanes are compared with the AVX2 equality compares on the two 256-bit
 * halves, giving all-ones or zero lanes, and the sign bits gathered into
 * the mask.  The k1 forms AND the result with k1. */
#if !defined(QUARN_X86_AVX512_CMPEQ_H)
#define QUARN_X86_AVX512_CMPEQ_H

#include "../avx2.h"
#include "mov_mask.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmpeq_epi8_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b);
  quarn__mmask64 r = 0;
  for (int i = 0; i < 2; i++) {
    /* unsigned before widening: bit 31 of the low half must not spill up */
    uint32_t t = QUARN_STATIC_CAST(uint32_t,
        quarn_mm256_movemask_epi8(quarn_mm256_cmpeq_epi8(a_.m256i[i], b_.m256i[i])));
    r |= QUARN_STATIC_CAST(quarn__mmask64, t) << (32 * i);
  }
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_cmpeq_epi32_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  for (int i = 0; i < 2; i++) {
    r_.m256i[i] = quarn_mm256_cmpeq_epi32(a_.m256i[i], b_.m256i[i]);
  }
  return quarn_mm512_movepi32_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_mask_cmpeq_epi32_mask(quarn__mmask16 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_cmpeq_epi32_mask(a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_cmpeq_epi64_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  for (int i = 0; i < 2; i++) {
    r_.m256i[i] = quarn_mm256_cmpeq_epi64(a_.m256i[i], b_.m256i[i]);
  }
  return quarn_mm512_movepi64_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_mask_cmpeq_epi64_mask(quarn__mmask8 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_cmpeq_epi64_mask(a, b);
}

/* Floating point: equal, false on NaN lanes (-0.0 equals +0.0); the
 * fixed-predicate forms of quarn_mm512_cmp_ps_mask / _pd_mask.  Compared a
 * 128-bit quarter at a time, which the compilers keep packed on SSE2. */
QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_cmpeq_ps_mask(quarn__m512 a, quarn__m512 b) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b);
  quarn__m512i_private r_;
  for (int q = 0; q < 4; q++) {
    r_.m128i_private[q].i32 = (a_.m128_private[q].f32 == b_.m128_private[q].f32);
  }
  return quarn_mm512_movepi32_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_cmpeq_pd_mask(quarn__m512d a, quarn__m512d b) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b);
  quarn__m512i_private r_;
  for (int q = 0; q < 4; q++) {
    r_.m128i_private[q].i64 = (a_.m128d_private[q].f64 == b_.m128d_private[q].f64);
  }
  return quarn_mm512_movepi64_mask(quarn__m512i_from_private(r_));
}

#endif /* !defined(QUARN_X86_AVX512_CMPEQ_H) */
