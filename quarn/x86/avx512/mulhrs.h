/* Rounded, scaled high half of the signed 16-bit product: bits 15..30 of
 * (a * b + 0x4000).  Nothing saturates: -32768 * -32768 wraps to -32768. */
#if !defined(QUARN_X86_AVX512_MULHRS_H)
#define QUARN_X86_AVX512_MULHRS_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhrs_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 32; i++) {
    /* |p| <= 2^30, so adding 0x4000 cannot overflow */
    int32_t p = QUARN_STATIC_CAST(int32_t, a_.i16[i]) * b_.i16[i] + 0x4000;
    r_.u16[i] = QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(uint32_t, p) >> 15);
  }
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_MULHRS_H) */
