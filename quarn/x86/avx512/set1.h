/* Broadcasts: one value in every lane of a 512-bit vector. */
#if !defined(QUARN_X86_AVX512_SET1_H)
#define QUARN_X86_AVX512_SET1_H

#include "types.h"

/* The loops fill a plain lane array that is then copied in: clang does not
 * vectorise a loop that writes a 64-byte vector's lanes one index at a time
 * (and warns when the loop carries a simd mark). */

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set1_epi32(int32_t a) {
  int32_t lanes[16];
  quarn__m512i_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 16; i++) {
    lanes[i] = a;
  }
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_set1_ps(quarn_float32 a) {
  quarn_float32 lanes[16];
  quarn__m512_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 16; i++) {
    lanes[i] = a;
  }
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_set1_pd(quarn_float64 a) {
  quarn_float64 lanes[8];
  quarn__m512d_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    lanes[i] = a;
  }
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SET1_H) */
