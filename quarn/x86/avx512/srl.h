/* Logical right shifts of every lane by the low 64 bits of a count vector,
 * read unsigned (the high 64 bits are ignored): a count past the lane
 * width minus 1 gives zero lanes.  The 128-bit shift on each quarter, or
 * one whole-vector shift where the compiler targets AVX-512BW; the mask_
 * and maskz_ forms blend the shifted lanes by k. */
#if !defined(QUARN_X86_AVX512_SRL_H)
#define QUARN_X86_AVX512_SRL_H

#include "../avx2.h"
#include "mov.h"
#include "quarters.h"

/* The whole-vector forms, used where the compiler targets AVX-512BW. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srl_epi16_whole_(quarn__m512i a, quarn__m128i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 16, 32);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srl_epi32_whole_(quarn__m512i a, quarn__m128i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 32, 32);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srl_epi64_whole_(quarn__m512i a, quarn__m128i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 64, 64);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srl_epi16(quarn__m512i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_srl_epi16_whole_(a, count);
#else
  return quarn_x86_quarters_count_epi_(quarn_mm_srl_epi16, a, count);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srl_epi32(quarn__m512i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_srl_epi32_whole_(a, count);
#else
  return quarn_x86_quarters_count_epi_(quarn_mm_srl_epi32, a, count);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srl_epi64(quarn__m512i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_srl_epi64_whole_(a, count);
#else
  return quarn_x86_quarters_count_epi_(quarn_mm_srl_epi64, a, count);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mask_srl_epi32(quarn__m512i src, quarn__mmask16 k, quarn__m512i a, quarn__m128i b) {
  return quarn_mm512_mask_mov_epi32(src, k, quarn_mm512_srl_epi32(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_maskz_srl_epi32(quarn__mmask16 k, quarn__m512i a, quarn__m128i b) {
  return quarn_mm512_maskz_mov_epi32(k, quarn_mm512_srl_epi32(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mask_srl_epi64(quarn__m512i src, quarn__mmask8 k, quarn__m512i a, quarn__m128i b) {
  return quarn_mm512_mask_mov_epi64(src, k, quarn_mm512_srl_epi64(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_maskz_srl_epi64(quarn__mmask8 k, quarn__m512i a, quarn__m128i b) {
  return quarn_mm512_maskz_mov_epi64(k, quarn_mm512_srl_epi64(a, b));
}

#endif /* !defined(QUARN_X86_AVX512_SRL_H) */
