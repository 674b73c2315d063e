/* Bit tests to masks: bit i is set where lanes i of a and b have a set bit
 * in common (a[i] AND b[i] non-zero, the lane taken whole).
 *
 * The AND is compared with zero on the whole vector, giving all-ones or
 * zero lanes, and the sign bits are gathered into the mask (bit 63 of a
 * 64-bit mask included).  The mask_ forms AND the result with k1. */
#if !defined(QUARN_X86_AVX512_TEST_H)
#define QUARN_X86_AVX512_TEST_H

#include "mov_mask.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_test_epi8_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i8 = (a_.u8 & b_.u8) != 0;
  return quarn_mm512_movepi8_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask32
quarn_mm512_test_epi16_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i16 = (a_.u16 & b_.u16) != 0;
  return quarn_mm512_movepi16_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_test_epi32_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i32 = (a_.u32 & b_.u32) != 0;
  return quarn_mm512_movepi32_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_test_epi64_mask(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i64 = (a_.u64 & b_.u64) != 0;
  return quarn_mm512_movepi64_mask(quarn__m512i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_mask_test_epi8_mask(quarn__mmask64 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_test_epi8_mask(a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask32
quarn_mm512_mask_test_epi16_mask(quarn__mmask32 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_test_epi16_mask(a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_mask_test_epi32_mask(quarn__mmask16 k1, quarn__m512i a, quarn__m512i b) {
  return QUARN_STATIC_CAST(quarn__mmask16, k1 & quarn_mm512_test_epi32_mask(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_mask_test_epi64_mask(quarn__mmask8 k1, quarn__m512i a, quarn__m512i b) {
  return QUARN_STATIC_CAST(quarn__mmask8, k1 & quarn_mm512_test_epi64_mask(a, b));
}

#endif /* !defined(QUARN_X86_AVX512_TEST_H) */
