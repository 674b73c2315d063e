/* Sum of absolute byte differences: each 64-bit lane holds the sum over its
 * 8 unsigned bytes of |a - b| (at most 2040), zero-extended. */
#if !defined(QUARN_X86_AVX512_SAD_H)
#define QUARN_X86_AVX512_SAD_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_sad_epu8(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  for (int i = 0; i < 4; i++) r_.m128i[i] = _mm_sad_epu8(a_.m128i[i], b_.m128i[i]);
#else
  for (int i = 0; i < 8; i++) {
    uint16_t sum = 0;
    for (int j = 0; j < 8; j++) {
      uint8_t x = a_.u8[8 * i + j], y = b_.u8[8 * i + j];
      sum = QUARN_STATIC_CAST(uint16_t, sum + (x > y ? x - y : y - x));
    }
    r_.u64[i] = sum;
  }
#endif
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SAD_H) */
