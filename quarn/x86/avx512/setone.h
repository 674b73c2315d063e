/* All-ones 512-bit vectors (no published counterpart): every bit set, so
 * each float lane holds a NaN pattern. */
#if !defined(QUARN_X86_AVX512_SETONE_H)
#define QUARN_X86_AVX512_SETONE_H

#include "types.h"

/* The loops fill a plain lane array that is then copied in: clang does not
 * vectorise a loop that writes a 64-byte vector's lanes one index at a time
 * (and warns when the loop carries a simd mark). */

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x_mm512_setone_si512(void) {
  uint32_t lanes[16];
  quarn__m512i_private r_;
  QUARN_KEEP_LANE_LOOP
  for (int i = 0; i < 16; i++) {
    lanes[i] = ~UINT32_C(0);
  }
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x_mm512_setone_ps(void) {
  uint32_t lanes[16];
  quarn__m512_private r_;
  QUARN_KEEP_LANE_LOOP
  for (int i = 0; i < 16; i++) {
    lanes[i] = ~UINT32_C(0);
  }
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x_mm512_setone_pd(void) {
  uint64_t lanes[8];
  quarn__m512d_private r_;
  QUARN_KEEP_LANE_LOOP
  for (int i = 0; i < 8; i++) {
    lanes[i] = ~UINT64_C(0);
  }
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SETONE_H) */
