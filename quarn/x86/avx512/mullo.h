/* mullo: the low half of each lane product, wrapping.  The low bits do not
 * depend on signedness, so one unsigned multiply serves.  Masked forms
 * blend 32-bit lanes. */
#if !defined(QUARN_X86_AVX512_MULLO_H)
#define QUARN_X86_AVX512_MULLO_H

#include "mov.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mullo_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.u16 = a_.u16 * b_.u16;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mullo_epi32(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.u32 = a_.u32 * b_.u32;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mask_mullo_epi32(quarn__m512i src, quarn__mmask16 k, quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_mask_mov_epi32(src, k, quarn_mm512_mullo_epi32(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_maskz_mullo_epi32(quarn__mmask16 k, quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_maskz_mov_epi32(k, quarn_mm512_mullo_epi32(a, b));
}

#endif /* !defined(QUARN_X86_AVX512_MULLO_H) */
