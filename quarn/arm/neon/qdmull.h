/* vqdmull: twice the product a * b, in lanes of double width.  That always
 * fits except when both lanes are the minimum, which saturates to the wide
 * maximum; every other pair is exact. */
#if !defined(QUARN_ARM_NEON_QDMULL_H)
#define QUARN_ARM_NEON_QDMULL_H

#include "mull.h"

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

/* The exact product (mull.h) doubled in the unsigned view.  Only 2^(2w-2),
 * the lane minimum squared, overflows there: the sign changes, and one
 * off the wrapped lane minimum is the maximum. */
#define QUARN_DEFINE_NEON_QDMULL_DOUBLE_(name, W)                            \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                    \
  name(quarn_##W##_t product) {                                              \
    quarn_u##W##_private p_ = quarn_##W##_to_unsigned_private(product), r_;  \
    quarn_##W##_private x_;                                                  \
    r_.values = p_.values + p_.values;                                       \
    x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), r_.values ^ p_.values); \
    r_.values += QUARN_REINTERPRET_CAST(__typeof__(r_.values), x_.values < 0); \
    return quarn_##W##_from_unsigned_private(r_);                            \
  }

QUARN_DEFINE_NEON_QDMULL_DOUBLE_(quarn_neon_qdmull_double_s32_, int32x4)
QUARN_DEFINE_NEON_QDMULL_DOUBLE_(quarn_neon_qdmull_double_s64_, int64x2)

#undef QUARN_DEFINE_NEON_QDMULL_DOUBLE_

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vqdmull_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* the 32-bit products from their halves, doubled; 2^30 wraps to
   * INT32_MIN and takes one off to INT32_MAX */
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  __m128i p = _mm_unpacklo_epi16(_mm_mullo_epi16(a128, b128), _mm_mulhi_epi16(a128, b128));
  return _mm_add_epi32(_mm_add_epi32(p, p), _mm_cmpeq_epi32(p, _mm_set1_epi32(INT32_C(0x40000000))));
#else
  return quarn_neon_qdmull_double_s32_(quarn_vmull_s16(a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vqdmull_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* no 64-bit compare: the sign change spread from the upper halves */
  __m128i p = quarn_vmull_s32(a, b), r = _mm_add_epi64(p, p);
  return _mm_add_epi64(r, _mm_shuffle_epi32(_mm_srai_epi32(_mm_xor_si128(r, p), 31), _MM_SHUFFLE(3, 3, 1, 1)));
#else
  return quarn_neon_qdmull_double_s64_(quarn_vmull_s32(a, b));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_QDMULL_H) */
