/* mulhi_epi16: the upper 16 bits of each signed 16 x 16 product.  The full
 * product fits in 32 bits, so nothing saturates: -32768 squared gives
 * 16384. */
#if !defined(QUARN_X86_AVX512_MULHI_H)
#define QUARN_X86_AVX512_MULHI_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhi_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  /* plain lane arrays: clang vectorises these loops, not one over vector lanes */
  int16_t a16[32], b16[32];
  uint16_t r16[32];
  memcpy(a16, &a_, sizeof(a16));
  memcpy(b16, &b_, sizeof(b16));
  QUARN_VECTORIZE
  for (int i = 0; i < 32; i++) {
    int32_t p = QUARN_STATIC_CAST(int32_t, a16[i]) * b16[i];
    /* unsigned: the shift of a negative product stays defined */
    r16[i] = QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(uint32_t, p) >> 16);
  }
  memcpy(&r_, r16, sizeof(r_));
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_MULHI_H) */
