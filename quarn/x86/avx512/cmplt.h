/* Byte compares a < b to masks, signed (epi8) and unsigned (epu8): bit i
 * is set where the relation holds for byte i.
 *
 * The lanes are compared into all-ones or zero bytes and the sign bits
 * gathered.  SSE2 has only signed greater-than and unsigned maximum:
 * a < b is b > a signed, and NOT (max(a, b) == a) unsigned. */
#if !defined(QUARN_X86_AVX512_CMPLT_H)
#define QUARN_X86_AVX512_CMPLT_H

#include "mov_mask.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmplt_epi8_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  for (int q = 0; q < 4; q++) {
    r_.m128i[q] = _mm_cmpgt_epi8(b_.m128i[q], a_.m128i[q]);
  }
#else
  r_.i8 = (a_.i8 < b_.i8);
#endif
  return quarn_mm512_movepi8_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_cmplt_epu8_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  for (int q = 0; q < 4; q++) {
    r_.m128i[q] = _mm_xor_si128(_mm_cmpeq_epi8(_mm_max_epu8(a_.m128i[q], b_.m128i[q]), a_.m128i[q]), _mm_set1_epi32(-1));
  }
#else
  r_.i8 = (a_.u8 < b_.u8);
#endif
  return quarn_mm512_movepi8_mask(quarn__m512i_from_private(r_));
}

/* Floating point: less than, false on NaN lanes (-0.0 equals +0.0); the
 * fixed-predicate forms of quarn_mm512_cmp_ps_mask / _pd_mask.  Compared a
 * 128-bit quarter at a time, which the compilers keep packed on SSE2. */
QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_cmplt_ps_mask(quarn__m512 a, quarn__m512 b) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b);
  quarn__m512i_private r_;
  for (int q = 0; q < 4; q++) {
    r_.m128i_private[q].i32 = (a_.m128_private[q].f32 < b_.m128_private[q].f32);
  }
  return quarn_mm512_movepi32_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_cmplt_pd_mask(quarn__m512d a, quarn__m512d b) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b);
  quarn__m512i_private r_;
  for (int q = 0; q < 4; q++) {
    r_.m128i_private[q].i64 = (a_.m128d_private[q].f64 < b_.m128d_private[q].f64);
  }
  return quarn_mm512_movepi64_mask(quarn__m512i_from_private(r_));
}

#endif /* !defined(QUARN_X86_AVX512_CMPLT_H) */
