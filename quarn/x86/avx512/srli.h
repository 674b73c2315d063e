/* Logical right shifts of every lane by one count: zeros come in, and a
 * count past the lane width minus 1 gives zero lanes.
 *
 * The whole count is compared (171 or 32809 give 0), never only its low
 * 8 bits.  Native: the SSE2 shift by a register count on the four 128-bit
 * parts, which already gives 0 for such counts; the count is clamped to
 * the width first so that it stays positive as an int. */
#if !defined(QUARN_X86_AVX512_SRLI_H)
#define QUARN_X86_AVX512_SRLI_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srli_epi16(quarn__m512i a, const unsigned int imm8) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
#if defined(QUARN_NATIVE_SSE2)
  int n = QUARN_STATIC_CAST(int, imm8 > 16 ? 16 : imm8);
  for (int i = 0; i < 4; i++) {
    r_.m128i[i] = _mm_srli_epi16(a_.m128i[i], n);
  }
#else
  if (imm8 > 15) {
    memset(&r_, 0, sizeof(r_));
  } else {
    r_.u16 = a_.u16 >> QUARN_STATIC_CAST(int, imm8);
  }
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srli_epi32(quarn__m512i a, unsigned int imm8) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
#if defined(QUARN_NATIVE_SSE2)
  int n = QUARN_STATIC_CAST(int, imm8 > 32 ? 32 : imm8);
  for (int i = 0; i < 4; i++) {
    r_.m128i[i] = _mm_srli_epi32(a_.m128i[i], n);
  }
#else
  if (imm8 > 31) {
    memset(&r_, 0, sizeof(r_));
  } else {
    r_.u32 = a_.u32 >> QUARN_STATIC_CAST(int, imm8);
  }
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srli_epi64(quarn__m512i a, unsigned int imm8) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
#if defined(QUARN_NATIVE_SSE2)
  int n = QUARN_STATIC_CAST(int, imm8 > 64 ? 64 : imm8);
  for (int i = 0; i < 4; i++) {
    r_.m128i[i] = _mm_srli_epi64(a_.m128i[i], n);
  }
#else
  if (imm8 > 63) {
    memset(&r_, 0, sizeof(r_));
  } else {
    r_.u64 = a_.u64 >> QUARN_STATIC_CAST(int, imm8);
  }
#endif
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SRLI_H) */
