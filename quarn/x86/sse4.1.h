/* SSE4.1 layer: the 64-bit equality compare and the unsigned-saturating
 * 32-to-16-bit pack.
 *
 * SSE4.1 has no native path; the compare is built from SSE2 steps when
 * those are native, the pack only on plain SSE2 targets (from SSE4.1 on
 * the portable clamps and shuffle are shorter).  Compares give all-ones or
 * zero lanes; the pack clamps each signed 32-bit lane to [0, 65535]. */
#if !defined(QUARN_X86_SSE4_1_H)
#define QUARN_X86_SSE4_1_H

#include "sse2.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_cmpeq_epi64(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* both 32-bit halves equal: AND the half compares with their swap */
  __m128i t = _mm_cmpeq_epi32(a, b);
  return _mm_and_si128(t, _mm_shuffle_epi32(t, 0xB1));
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i64 = (a_.i64 == b_.i64);
  return quarn__m128i_from_private(r_);
#endif
}

/* Lanes 0..3 from a, 4..7 from b.  Below SSE4.1 (no 32-bit min and max,
 * no unsigned pack) the signed pack stands in: with negative lanes zeroed
 * first, subtracting 32768 cannot wrap and moves [0, 65535] onto the
 * signed 16-bit range, which the sign flip moves back. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_packus_epi32(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i bias = _mm_set1_epi32(32768);
  __m128i ta = _mm_sub_epi32(_mm_andnot_si128(_mm_srai_epi32(a, 31), a), bias);
  __m128i tb = _mm_sub_epi32(_mm_andnot_si128(_mm_srai_epi32(b, 31), b), bias);
  return _mm_xor_si128(_mm_packs_epi32(ta, tb), _mm_set1_epi16(INT16_MIN));
#else
  return quarn_x86_pack_low_words_(quarn_x86_clamp_epi32_(quarn__m128i_to_private(a), 0, UINT16_MAX),
                                   quarn_x86_clamp_epi32_(quarn__m128i_to_private(b), 0, UINT16_MAX));
#endif
}

#endif /* !defined(QUARN_X86_SSE4_1_H) */
