/* unpacklo: per 128-bit block, the low halves of a and b interleaved, a
 * first (a[0], b[0], a[1], b[1], ...); the high halves play no part.  It
 * never crosses a block, like the instruction. */
#if !defined(QUARN_X86_AVX512_UNPACKLO_H)
#define QUARN_X86_AVX512_UNPACKLO_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_unpacklo_epi8(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  for (int i = 0; i < 4; i++) r_.m128i[i] = _mm_unpacklo_epi8(a_.m128i[i], b_.m128i[i]);
#else
  for (int lane = 0; lane < 4; lane++) {
    for (int j = 0; j < 8; j++) {
      r_.u8[16 * lane + 2 * j] = a_.u8[16 * lane + j];
      r_.u8[16 * lane + 2 * j + 1] = b_.u8[16 * lane + j];
    }
  }
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_unpacklo_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  for (int i = 0; i < 4; i++) r_.m128i[i] = _mm_unpacklo_epi16(a_.m128i[i], b_.m128i[i]);
#else
  for (int lane = 0; lane < 4; lane++) {
    for (int j = 0; j < 4; j++) {
      r_.u16[8 * lane + 2 * j] = a_.u16[8 * lane + j];
      r_.u16[8 * lane + 2 * j + 1] = b_.u16[8 * lane + j];
    }
  }
#endif
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_UNPACKLO_H) */
