/* vmovn_high: r's lanes stay as the low half of the result, and each lane
 * of `a`, truncated to its low half of bits (no saturation), fills the high
 * half. */
#if !defined(QUARN_ARM_NEON_MOVN_HIGH_H)
#define QUARN_ARM_NEON_MOVN_HIGH_H

#include "types.h"

/* Portable: a narrowed as a whole vector, then r and it joined. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vmovn_high_s16(quarn_int8x8_t r, quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i low = _mm_and_si128(a, _mm_set1_epi16(0xFF));
  return _mm_unpacklo_epi64(_mm_movpi64_epi64(r), _mm_packus_epi16(low, low));
#else
  quarn_int8x8_private n_;
  quarn_int8x16_private r_;

  n_.values = __builtin_convertvector(quarn_int16x8_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_int8x8_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return quarn_int8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmovn_high_s32(quarn_int16x4_t r, quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* the low halves sign-extended, so the saturating pack keeps them */
  __m128i low = _mm_srai_epi32(_mm_slli_epi32(a, 16), 16);
  return _mm_unpacklo_epi64(_mm_movpi64_epi64(r), _mm_packs_epi32(low, low));
#else
  quarn_int16x4_private n_;
  quarn_int16x8_private r_;

  n_.values = __builtin_convertvector(quarn_int32x4_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_int16x4_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7);
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovn_high_s64(quarn_int32x2_t r, quarn_int64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi64(_mm_movpi64_epi64(r), _mm_shuffle_epi32(a, _MM_SHUFFLE(2, 0, 2, 0)));
#else
  quarn_int32x2_private n_;
  quarn_int32x4_private r_;

  n_.values = __builtin_convertvector(quarn_int64x2_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_int32x2_to_private(r).values, n_.values,
                                      0, 1, 2, 3);
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vmovn_high_u16(quarn_uint8x8_t r, quarn_uint16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i low = _mm_and_si128(a, _mm_set1_epi16(0xFF));
  return _mm_unpacklo_epi64(_mm_movpi64_epi64(r), _mm_packus_epi16(low, low));
#else
  quarn_uint8x8_private n_;
  quarn_uint8x16_private r_;

  n_.values = __builtin_convertvector(quarn_uint16x8_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_uint8x8_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmovn_high_u32(quarn_uint16x4_t r, quarn_uint32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* the low halves sign-extended, so the saturating pack keeps them */
  __m128i low = _mm_srai_epi32(_mm_slli_epi32(a, 16), 16);
  return _mm_unpacklo_epi64(_mm_movpi64_epi64(r), _mm_packs_epi32(low, low));
#else
  quarn_uint16x4_private n_;
  quarn_uint16x8_private r_;

  n_.values = __builtin_convertvector(quarn_uint32x4_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_uint16x4_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovn_high_u64(quarn_uint32x2_t r, quarn_uint64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi64(_mm_movpi64_epi64(r), _mm_shuffle_epi32(a, _MM_SHUFFLE(2, 0, 2, 0)));
#else
  quarn_uint32x2_private n_;
  quarn_uint32x4_private r_;

  n_.values = __builtin_convertvector(quarn_uint64x2_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_uint32x2_to_private(r).values, n_.values,
                                      0, 1, 2, 3);
  return quarn_uint32x4_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MOVN_HIGH_H) */
