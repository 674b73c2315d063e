/* Rounded, scaled high half of the signed 16-bit product: bits 15..30 of
 * (a * b + 0x4000).  Nothing saturates: -32768 * -32768 wraps to -32768. */
#if !defined(QUARN_X86_AVX512_MULHRS_H)
#define QUARN_X86_AVX512_MULHRS_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhrs_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  /* plain lane arrays: clang vectorises these loops, not one over vector lanes */
  int16_t a16[32], b16[32];
  uint16_t r16[32];
  memcpy(a16, &a_, sizeof(a16));
  memcpy(b16, &b_, sizeof(b16));
  QUARN_VECTORIZE
  for (int i = 0; i < 32; i++) {
    /* |p| <= 2^30, so adding 0x4000 cannot overflow */
    int32_t p = QUARN_STATIC_CAST(int32_t, a16[i]) * b16[i] + 0x4000;
    r16[i] = QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(uint32_t, p) >> 15);
  }
  memcpy(&r_, r16, sizeof(r_));
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_MULHRS_H) */
