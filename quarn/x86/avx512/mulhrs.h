/* Rounded, scaled high half of the signed 16-bit product: bits 15..30 of
 * (a * b + 0x4000).  Nothing saturates: -32768 * -32768 wraps to -32768.
 * The 128-bit multiply on each quarter, or where the compiler targets
 * AVX-512BW the 256-bit multiply on each half. */
#if !defined(QUARN_X86_AVX512_MULHRS_H)
#define QUARN_X86_AVX512_MULHRS_H

#include "../ssse3.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_mulhrs256_epi16_(quarn__m256i a, quarn__m256i b) {
  typedef int32_t quarn_i32x16_ QUARN_VECTOR(64);
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  QUARN_MULHRS_I16(r_.i16, a_.i16, b_.i16, quarn_i32x16_);
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhrs_epi16(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_halves512_epi_(quarn_x86_mulhrs256_epi16_, a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_mulhrs_epi16, a, b);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_MULHRS_H) */
