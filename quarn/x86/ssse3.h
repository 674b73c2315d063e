/* SSSE3 layer: 128-bit integer operations beyond SSE2.
 *
 * SSSE3 has no native path; where SSE2 is native the byte multiply-add is
 * built from SSE2 steps, and so is the rounded high multiply below SSSE3
 * (from there on the compilers find it in the portable lane loop).  The
 * byte multiply-add reads a as unsigned and b as signed bytes and
 * saturates each pair sum to the signed 16-bit range; the rounded high
 * multiply wraps. */
#if !defined(QUARN_X86_SSSE3_H)
#define QUARN_X86_SSSE3_H

#include "sse2.h"

/* Lane i = sat16(a.u8[2i] * b.i8[2i] + a.u8[2i+1] * b.i8[2i+1]).  Byte
 * products are exact in 16 bits (|p| <= 255 * 128).  SSE2 sums them with
 * one saturating add, the portable code as QUARN_MADDUBS_I16 of
 * quarn-common.h, which the 256- and 512-bit whole-vector forms take
 * too. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maddubs_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a_even = _mm_and_si128(a, _mm_set1_epi16(0x00ff));
  __m128i a_odd = _mm_srli_epi16(a, 8);
  __m128i b_even = _mm_srai_epi16(_mm_slli_epi16(b, 8), 8);
  __m128i b_odd = _mm_srai_epi16(b, 8);
  return _mm_adds_epi16(_mm_mullo_epi16(a_even, b_even), _mm_mullo_epi16(a_odd, b_odd));
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  QUARN_MADDUBS_I16(r_, a_, b_, QUARN_EVEN_OF_16, QUARN_ODD_OF_16);
  return quarn__m128i_from_private(r_);
#endif
}

/* Below SSSE3 (no pmulhrsw to find): twice the high half plus the rounded
 * top two bits of the low half. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mulhrs_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2) && defined(QUARN_SLOW_BYTE_SHUFFLE)
  __m128i hi = _mm_mulhi_epi16(a, b), lo = _mm_mullo_epi16(a, b);
  __m128i round = _mm_srli_epi16(_mm_add_epi16(_mm_srli_epi16(lo, 14), _mm_set1_epi16(1)), 1);
  return _mm_add_epi16(_mm_add_epi16(hi, hi), round);
#else
  typedef int32_t quarn_i32x8_ QUARN_VECTOR(32);
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  QUARN_MULHRS_I16(r_.i16, a_.i16, b_.i16, quarn_i32x8_);
  return quarn__m128i_from_private(r_);
#endif
}

#endif /* !defined(QUARN_X86_SSSE3_H) */
