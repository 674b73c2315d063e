/* Logical right shift of each lane by its own count, read unsigned: a
 * count of the lane width or more gives a zero lane (a 16-bit count of -1
 * is 65535).  The count is masked before the shift and the lane cleared
 * after, so no shift reaches the width.  The 32- and 64-bit 128-bit forms
 * are in the AVX2 layer.  The 256-bit form shifts the whole vector where
 * the compiler targets AVX2, elsewhere each 128-bit half in its own lane
 * view (a whole 256-bit compare is built lane by lane there); each 512-bit
 * form runs the 128-bit form on every quarter, or one whole-vector shift
 * where the compiler targets AVX-512BW (16-bit lanes: 32-bit lane pairs on
 * each half where it targets AVX2).  The mask_ and maskz_ forms blend by
 * k. */
#if !defined(QUARN_X86_AVX512_SRLV_H)
#define QUARN_X86_AVX512_SRLV_H

#include "../avx2.h"
#include "mov.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_srlv_epi16(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, b_, >>, 16);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_srlv_epi16(quarn__m256i a, quarn__m256i b) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
#if defined(QUARN_WHOLE_256)
  QUARN_X86_SHIFTV_LANES(r_, a_, b_, >>, 16);
#else
  QUARN_X86_SHIFTV_LANES(r_.m128i_private[0], a_.m128i_private[0], b_.m128i_private[0], >>, 16);
  QUARN_X86_SHIFTV_LANES(r_.m128i_private[1], a_.m128i_private[1], b_.m128i_private[1], >>, 16);
#endif
  return quarn__m256i_from_private(r_);
}

/* On AVX2 targets: each pair of 16-bit lanes as one 32-bit lane (the even
 * lane is the low half; x86 only, so little-endian), counts clamped to 16
 * so that no shift reaches 32 (see the AVX2 layer). */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_srlv_epi16_pairs_(quarn__m256i a, quarn__m256i b) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), lo_, hi_, r_;
  quarn_x86_pair_counts_epi16_(b, 16, &lo_, &hi_);
  r_.u32 = ((a_.u32 & 0xFFFF) >> lo_.u32) | (((a_.u32 >> 16) >> hi_.u32) << 16);
  return quarn__m256i_from_private(r_);
}

/* The whole-vector forms, used where the compiler targets AVX-512BW. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srlv_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, b_, >>, 16);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srlv_epi32_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, b_, >>, 32);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srlv_epi64_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, b_, >>, 64);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srlv_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_halves_or_whole_epi_(quarn_mm_srlv_epi16, quarn_x86_srlv_epi16_pairs_,
                                                 quarn_x86_srlv_epi16_whole_, a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srlv_epi32(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_srlv_epi32_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_srlv_epi32, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srlv_epi64(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_srlv_epi64_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_srlv_epi64, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mask_srlv_epi16(quarn__m128i src, quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_mask_mov_epi16(src, k, quarn_mm_srlv_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maskz_srlv_epi16(quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_maskz_mov_epi16(k, quarn_mm_srlv_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mask_srlv_epi32(quarn__m128i src, quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_mask_mov_epi32(src, k, quarn_mm_srlv_epi32(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maskz_srlv_epi32(quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_maskz_mov_epi32(k, quarn_mm_srlv_epi32(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mask_srlv_epi64(quarn__m128i src, quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_mask_mov_epi64(src, k, quarn_mm_srlv_epi64(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maskz_srlv_epi64(quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_maskz_mov_epi64(k, quarn_mm_srlv_epi64(a, b));
}

#endif /* !defined(QUARN_X86_AVX512_SRLV_H) */
