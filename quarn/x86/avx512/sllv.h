/* Left shift of each 16-bit lane by its own count, read unsigned: a count
 * of 16 or more (-1 as int16 is 65535) gives a zero lane.  The count is
 * masked before the shift and the lane cleared after, so no shift reaches
 * the width.  The 512-bit form shifts each 128-bit quarter, each 256-bit
 * half as 32-bit lane pairs where the compiler targets AVX2, or the whole
 * vector where it targets AVX-512BW. */
#if !defined(QUARN_X86_AVX512_SLLV_H)
#define QUARN_X86_AVX512_SLLV_H

#include "../avx2.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_sllv_epi16_quarter_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, b_, <<, 16);
  return quarn__m128i_from_private(r_);
}

/* On AVX2 targets: each pair of 16-bit lanes as one 32-bit lane (the even
 * lane is the low half; x86 only, so little-endian), counts clamped to 16
 * so that no shift reaches 32 (see the AVX2 layer). */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_sllv_epi16_pairs_(quarn__m256i a, quarn__m256i b) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), lo_, hi_, r_;
  quarn_x86_pair_counts_epi16_(b, 16, &lo_, &hi_);
  r_.u32 = (((a_.u32 & 0xFFFF) << lo_.u32) & 0xFFFF) | ((a_.u32 & 0xFFFF0000) << hi_.u32);
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_sllv_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, b_, <<, 16);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_sllv_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_halves_or_whole_epi_(quarn_x86_sllv_epi16_quarter_, quarn_x86_sllv_epi16_pairs_,
                                                 quarn_x86_sllv_epi16_whole_, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_SLLV_H) */
