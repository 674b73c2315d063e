/* Shift right by a constant count n, 1 to the lane width: arithmetic
 * (sign-filling) for signed lanes, logical (zero-filling) for unsigned
 * ones.  A count equal to the lane width gives every bit a copy of the sign
 * (signed) or 0 (unsigned); the portable code never shifts by the full
 * width to get there.  The host has no 64-bit arithmetic shift, so the
 * signed 64-bit forms stay portable on SSE2 too. */
#if !defined(QUARN_ARM_NEON_SHR_N_H)
#define QUARN_ARM_NEON_SHR_N_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vshr_n_s64(const quarn_int64x1_t a, const int n) {
  quarn_int64x1_private a_ = quarn_int64x1_to_private(a), r_;
  /* a shift by 63 already fills every bit with the sign */
  const int32_t n_ = (n < 64) ? QUARN_STATIC_CAST(int32_t, n) : 63;

  r_.values = a_.values >> n_;
  return quarn_int64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vshrq_n_s8(const quarn_int8x16_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  /* bytes in 16-bit units: the high byte shifts in place, the low byte is
   * first moved up so that its own sign fills in */
  const __m128i mask = _mm_set1_epi16(0x00FF);
  __m128i hi = _mm_srai_epi16(a, n);
  __m128i lo = _mm_srai_epi16(_mm_slli_epi16(a, 8), 8 + n);
  return _mm_or_si128(_mm_andnot_si128(mask, hi), _mm_and_si128(lo, mask));
#else
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), r_;
  const int32_t n_ = (n < 8) ? QUARN_STATIC_CAST(int32_t, n) : 7;

  r_.values = a_.values >> n_;
  return quarn_int8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vshrq_n_s16(const quarn_int16x8_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srai_epi16(a, n);
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), r_;
  const int32_t n_ = (n < 16) ? QUARN_STATIC_CAST(int32_t, n) : 15;

  r_.values = a_.values >> n_;
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vshrq_n_s32(const quarn_int32x4_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srai_epi32(a, n);
#else
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), r_;
  const int32_t n_ = (n < 32) ? QUARN_STATIC_CAST(int32_t, n) : 31;

  r_.values = a_.values >> n_;
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vshrq_n_s64(const quarn_int64x2_t a, const int n) {
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a), r_;
  const int32_t n_ = (n < 64) ? QUARN_STATIC_CAST(int32_t, n) : 63;

  r_.values = a_.values >> n_;
  return quarn_int64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vshrq_n_u16(const quarn_uint16x8_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srli_epi16(a, n);
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a), r_;

  /* a full-width count clears the lanes: shift by one less, then once more */
  r_.values = (a_.values >> (n - 1)) >> 1;
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vshrq_n_u32(const quarn_uint32x4_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srli_epi32(a, n);
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), r_;

  r_.values = (a_.values >> (n - 1)) >> 1;
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vshrq_n_u64(const quarn_uint64x2_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srli_epi64(a, n);
#else
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a), r_;

  r_.values = (a_.values >> (n - 1)) >> 1;
  return quarn_uint64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_SHR_N_H) */
