/* Byte multiply-add: lane i of the 16-bit result is
 * sat16(a.u8[2i] * b.i8[2i] + a.u8[2i+1] * b.i8[2i+1]); a is the unsigned
 * operand, b the signed one.  Masked forms blend 16-bit lanes. */
#if !defined(QUARN_X86_AVX512_MADDUBS_H)
#define QUARN_X86_AVX512_MADDUBS_H

#include "../avx2.h"
#include "mov.h"
#include "quarters.h"

/* The whole vector, as the portable 128-bit form. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_maddubs_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  /* The private unions expose the vectors as element arrays that the macro combines in place; a
     and b keep their roles, a read as unsigned bytes and b as signed, so swapping them changes the
     result. */
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_MADDUBS_I16(r_, a_, b_, QUARN_EVEN_OF_64, QUARN_ODD_OF_64);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_maddubs_epi16(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  /* Example for one result lane: a bytes 255, 255 with b bytes -128, -128 give a sum of -65280,
     which saturates to -32768. */
  return quarn_x86_maddubs_epi16_whole_(a, b);
#else
  /* Each 128-bit quarter gives the same lanes the whole vector would, since a byte pair never
     straddles a 16-bit lane, let alone a quarter. */
  return quarn_x86_quarters_epi_(quarn_mm_maddubs_epi16, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mask_maddubs_epi16(quarn__m128i src, quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  /* k has exactly one bit per 16-bit lane: 8 bits at 128 bits, 16 at 256 and 32 at 512; a lane
     whose bit is 0 keeps src, or is zeroed in the maskz forms. */
  return quarn_mm_mask_mov_epi16(src, k, quarn_mm_maddubs_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_maskz_maddubs_epi16(quarn__mmask8 k, quarn__m128i a, quarn__m128i b) {
  return quarn_mm_maskz_mov_epi16(k, quarn_mm_maddubs_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_mask_maddubs_epi16(quarn__m256i src, quarn__mmask16 k, quarn__m256i a, quarn__m256i b) {
  return quarn_mm256_mask_mov_epi16(src, k, quarn_mm256_maddubs_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_maskz_maddubs_epi16(quarn__mmask16 k, quarn__m256i a, quarn__m256i b) {
  return quarn_mm256_maskz_mov_epi16(k, quarn_mm256_maddubs_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mask_maddubs_epi16(quarn__m512i src, quarn__mmask32 k, quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_mask_mov_epi16(src, k, quarn_mm512_maddubs_epi16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_maskz_maddubs_epi16(quarn__mmask32 k, quarn__m512i a, quarn__m512i b) {
  return quarn_mm512_maskz_mov_epi16(k, quarn_mm512_maddubs_epi16(a, b));
}

#endif /* !defined(QUARN_X86_AVX512_MADDUBS_H) */
