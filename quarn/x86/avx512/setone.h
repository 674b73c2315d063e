/* All-ones 512-bit vectors (no published counterpart): every bit set, so
 * each float lane holds a NaN pattern. */
#if !defined(QUARN_X86_AVX512_SETONE_H)
#define QUARN_X86_AVX512_SETONE_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x_mm512_setone_si512(void) {
  quarn__m512i_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 16; i++) {
    r_.u32[i] = ~UINT32_C(0);
  }
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x_mm512_setone_ps(void) {
  quarn__m512_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 16; i++) {
    r_.u32[i] = ~UINT32_C(0);
  }
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x_mm512_setone_pd(void) {
  quarn__m512d_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.u64[i] = ~UINT64_C(0);
  }
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SETONE_H) */
