/* Leading-zero count of each 32-bit lane read unsigned: 32 for 0, 0 for a
 * negative lane.  Masked forms blend 32-bit lanes. */
#if !defined(QUARN_X86_AVX512_LZCNT_H)
#define QUARN_X86_AVX512_LZCNT_H

#include "mov.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_lzcnt_epi32(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  /* The count from the float exponent.  Clearing every bit whose bit 8
   * positions up is set keeps the top bit and stops the conversion from
   * rounding up to a power of two (2^25 - 1 would read as 2^25). */
  __m128i x = _mm_andnot_si128(_mm_srli_epi32(a, 8), a);
  /* biased exponent; a negative lane brings its sign into bit 8 (e > 255) */
  __m128i e = _mm_srli_epi32(_mm_castps_si128(_mm_cvtepi32_ps(x)), 23);
  /* 158 = 127 + 31; saturates to 0 for negative lanes, gives 158 for 0 */
  __m128i t = _mm_subs_epu16(_mm_set1_epi32(158), e);
  /* unsigned 16-bit minimum with 32 through the signed one */
  __m128i bias = _mm_set1_epi16(QUARN_STATIC_CAST(short, -32768));
  __m128i m = _mm_min_epi16(_mm_xor_si128(t, bias), _mm_xor_si128(_mm_set1_epi32(32), bias));
  return _mm_xor_si128(m, bias);
#else
  /* the same exponent count; 0 gives 158 and is clamped to 32, negative
   * lanes are zeroed by their sign */
  quarn__m128i_private a_ = quarn__m128i_to_private(a), x_, neg_, over_, r_;
  x_.u32 = a_.u32 & ~(a_.u32 >> 8);
  x_.f32 = __builtin_convertvector(x_.i32, __typeof__(x_.f32));
  r_.u32 = 158 - (x_.u32 >> 23);
  over_.i32 = r_.u32 > 32;
  neg_.i32 = a_.i32 < 0;
  r_.u32 = ((r_.u32 & ~over_.u32) | (32 & over_.u32)) & ~neg_.u32;
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mask_lzcnt_epi32(quarn__m128i src, quarn__mmask8 k, quarn__m128i a) {
  return quarn_mm_mask_mov_epi32(src, k, quarn_mm_lzcnt_epi32(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maskz_lzcnt_epi32(quarn__mmask8 k, quarn__m128i a) {
  return quarn_mm_maskz_mov_epi32(k, quarn_mm_lzcnt_epi32(a));
}

#endif /* !defined(QUARN_X86_AVX512_LZCNT_H) */
