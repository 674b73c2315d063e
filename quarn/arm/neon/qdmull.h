/* vqdmull: twice the product a * b, in lanes of double width.  That always
 * fits except when both lanes are the minimum, which saturates to the wide
 * maximum; every other pair is exact. */
#if !defined(QUARN_ARM_NEON_QDMULL_H)
#define QUARN_ARM_NEON_QDMULL_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqdmullh_s16(int16_t a, int16_t b) {
  int32_t mul = QUARN_STATIC_CAST(int32_t, a) * QUARN_STATIC_CAST(int32_t, b);
  /* |mul| reaches 2^30 only for -32768 * -32768; doubling it would overflow */
  uint32_t mag = (mul < 0) ? UINT32_C(0) - QUARN_STATIC_CAST(uint32_t, mul) : QUARN_STATIC_CAST(uint32_t, mul);
  if (mag & (UINT32_C(1) << 30))
    return (mul < 0) ? INT32_MIN : INT32_MAX;
  return mul * 2;
}

QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vqdmulls_s32(int32_t a, int32_t b) {
  int64_t mul = QUARN_STATIC_CAST(int64_t, a) * QUARN_STATIC_CAST(int64_t, b);
  uint64_t mag = (mul < 0) ? UINT64_C(0) - QUARN_STATIC_CAST(uint64_t, mul) : QUARN_STATIC_CAST(uint64_t, mul);
  if (mag & (UINT64_C(1) << 62))
    return (mul < 0) ? INT64_MIN : INT64_MAX;
  return mul * 2;
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vqdmull_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* the 32-bit products from their halves, doubled; 2^30 wraps to
   * INT32_MIN and takes one off to INT32_MAX */
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  __m128i p = _mm_unpacklo_epi16(_mm_mullo_epi16(a128, b128), _mm_mulhi_epi16(a128, b128));
  return _mm_add_epi32(_mm_add_epi32(p, p), _mm_cmpeq_epi32(p, _mm_set1_epi32(INT32_C(0x40000000))));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), b_ = quarn_int16x4_to_private(b);
  quarn_int32x4_private r_;

  /* plain arithmetic, which compilers vectorize: the product fits, and
   * only 2^30 (the lane minimum squared) cannot double */
  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    int32_t p = QUARN_STATIC_CAST(int32_t, a_.values[i]) * b_.values[i];
    r_.values[i] = (p == INT32_C(0x40000000)) ? INT32_MAX : QUARN_STATIC_CAST(int32_t, QUARN_STATIC_CAST(uint32_t, p) << 1);
  }
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vqdmull_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  quarn_int32x2_private a_ = quarn_int32x2_to_private(a), b_ = quarn_int32x2_to_private(b);
  quarn_int64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    int64_t p = QUARN_STATIC_CAST(int64_t, a_.values[i]) * b_.values[i];
    r_.values[i] = (p == INT64_C(0x4000000000000000)) ? INT64_MAX : QUARN_STATIC_CAST(int64_t, QUARN_STATIC_CAST(uint64_t, p) << 1);
  }
  return quarn_int64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_QDMULL_H) */
