/* SSE4.1 layer: the 64-bit equality compare and the unsigned-saturating
 * 32-to-16-bit pack.
 *
 * SSE4.1 has no native path; the compare is built from SSE2 steps when
 * those are native.  Compares give all-ones or zero lanes; the pack clamps
 * each signed 32-bit lane to [0, 65535]. */
#if !defined(QUARN_X86_SSE4_1_H)
#define QUARN_X86_SSE4_1_H

#include "sse2.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_cmpeq_epi64(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  /* both 32-bit halves equal: AND the half compares with their swap */
  __m128i t = _mm_cmpeq_epi32(a, b);
  return _mm_and_si128(t, _mm_shuffle_epi32(t, 0xB1));
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i64 = (a_.i64 == b_.i64);
  return quarn__m128i_from_private(r_);
#endif
}

/* Lanes 0..3 from a, 4..7 from b. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_packus_epi32(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    int32_t lo = a_.i32[i], hi = b_.i32[i];
    r_.u16[i] = QUARN_STATIC_CAST(uint16_t, lo < 0 ? 0 : lo > UINT16_MAX ? UINT16_MAX : lo);
    r_.u16[i + 4] = QUARN_STATIC_CAST(uint16_t, hi < 0 ? 0 : hi > UINT16_MAX ? UINT16_MAX : hi);
  }
  return quarn__m128i_from_private(r_);
}

#endif /* !defined(QUARN_X86_SSE4_1_H) */
