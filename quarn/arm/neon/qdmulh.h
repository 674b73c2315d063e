/* Saturating doubling multiply, high half: the upper half of the
 * saturated 2 * a * b, i.e. floor(2ab / 2^width) (10007 * -28965 gives
 * -8846); the lane minimum times itself gives the lane maximum.  */
#if !defined(QUARN_ARM_NEON_QDMULH_H)
#define QUARN_ARM_NEON_QDMULH_H

#include "mull.h"

/* 2ab >> width is ab >> (width - 1), and the rounding form adds
 * 2^(width - 2) first: the widened product never overflows, and only the
 * lane minimum squared lands one past the maximum, which the wrapping
 * narrow turns into the lane minimum, a value no other pair gives; one
 * compare finds it, and its bits flipped are the maximum (the _saturate_
 * helpers: an xor, not an add of -1 that compilers turn into a select).
 * The 64-bit forms narrow mull.h's product as a whole vector (smull and
 * shrn on AArch64, pmuldq, a shift and a shuffle on x86); the q forms are
 * a lane loop, which compilers turn into smull/smull2 (smlal with the
 * rounding) and shrn/shrn2 without the extra shuffle that joining two
 * halves costs. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_private
quarn_neon_qdmulh_half_s32_(quarn_int32x4_private a_, quarn_int32x4_private b_, int rounding) {
  quarn_uint64x2_private p_;
  quarn_uint32x2_private r_;

  p_.values = QUARN_REINTERPRET_CAST(__typeof__(p_.values), quarn_neon_mull_half_s32_(a_, b_, 0).values) +
              (rounding ? UINT64_C(1) << 30 : 0);
  r_.values = __builtin_convertvector(p_.values >> 31, __typeof__(r_.values));
  return r_;
}

/* The 64-bit form of 16-bit lanes saturates before the narrow instead: the
 * one product past 2^30 - 1 (rounded or not) is the lane minimum squared,
 * and the clamp to that is one smin where the compare after the narrow
 * takes two. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_private
quarn_neon_qdmulh_half_s16_(quarn_int16x8_private a_, quarn_int16x8_private b_, int rounding) {
  quarn_int32x4_private p_ = quarn_neon_mull_half_s16_(a_, b_, 0);
  quarn_uint16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    int32_t p = p_.values[i] + (rounding ? INT32_C(1) << 14 : 0);
    p = (p > INT32_C(0x3FFFFFFF)) ? INT32_C(0x3FFFFFFF) : p;
    r_.values[i] = QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(uint32_t, p) >> 15);
  }
  return r_;
}

#define QUARN_DEFINE_NEON_QDMULHQ_(name, T, R, N, WT, UWT, UT, width)         \
  QUARN_FUNCTION_ATTRIBUTES quarn_##R##_private                              \
  name(quarn_##T##_private a_, quarn_##T##_private b_, int rounding) {       \
    const WT one = 1;                                                        \
    WT p[N];                                                                 \
    quarn_##R##_private r_;                                                  \
    QUARN_KEEP_LANE_LOOP                                                     \
    for (int i = 0; i < N; i++) {                                            \
      p[i] = QUARN_STATIC_CAST(WT, a_.values[i]) * b_.values[i] +            \
             (rounding ? one << (width - 2) : 0);                            \
    }                                                                        \
    QUARN_KEEP_LANE_LOOP                                                     \
    for (int i = 0; i < N; i++) {                                            \
      r_.values[i] = QUARN_STATIC_CAST(UT, QUARN_STATIC_CAST(UWT, p[i]) >> (width - 1)); \
    }                                                                        \
    return r_;                                                               \
  }

QUARN_DEFINE_NEON_QDMULHQ_(quarn_neon_qdmulhq_lanes_s16_, int16x8, uint16x8, 8, int32_t, uint32_t, uint16_t, 16)
QUARN_DEFINE_NEON_QDMULHQ_(quarn_neon_qdmulhq_lanes_s32_, int32x4, uint32x4, 4, int64_t, uint64_t, uint32_t, 32)

#undef QUARN_DEFINE_NEON_QDMULHQ_

#define QUARN_DEFINE_NEON_QDMULH_SATURATE_(name, U, UT, width)              \
  QUARN_FUNCTION_ATTRIBUTES quarn_##U##_private                              \
  name(quarn_##U##_private r_) {                                             \
    r_.values ^= QUARN_REINTERPRET_CAST(__typeof__(r_.values),               \
                                        r_.values == (QUARN_STATIC_CAST(UT, 1) << (width - 1))); \
    return r_;                                                               \
  }

QUARN_DEFINE_NEON_QDMULH_SATURATE_(quarn_neon_qdmulh_saturate_u32x2_, uint32x2, uint32_t, 32)
QUARN_DEFINE_NEON_QDMULH_SATURATE_(quarn_neon_qdmulh_saturate_u16x8_, uint16x8, uint16_t, 16)
QUARN_DEFINE_NEON_QDMULH_SATURATE_(quarn_neon_qdmulh_saturate_u32x4_, uint32x4, uint32_t, 32)

#undef QUARN_DEFINE_NEON_QDMULH_SATURATE_

#if defined(QUARN_NATIVE_SSE2)
/* The same from the two halves of the 32-bit products: the high half
 * doubled plus the top bit of the low half (rounding: its top two bits
 * plus one, halved, the unsigned average with 0).  The doubling saturates:
 * only -32768 squared has the high half 0x4000, and its low half is 0. */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_qdmulh_epi16_(__m128i a, __m128i b, int rounding) {
  __m128i hi = _mm_mulhi_epi16(a, b), lo = _mm_mullo_epi16(a, b);

  if (rounding)
    lo = _mm_avg_epu16(_mm_srli_epi16(lo, 14), _mm_setzero_si128());
  else
    lo = _mm_srli_epi16(lo, 15);
  return _mm_add_epi16(_mm_adds_epi16(hi, hi), lo);
}
#endif

#if defined(QUARN_NATIVE_SSE2_ONLY)
/* 32-bit lanes without pmuldq, from pmuludq's unsigned products of 2a
 * (wrapped to 32 bits) and b in the even lanes: rounded if asked, their
 * upper halves gathered into the two lower lanes. */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_qdmulh_epu32_(__m128i a2, __m128i b, int rounding) {
  __m128i p = _mm_add_epi64(_mm_mul_epu32(a2, b), _mm_set1_epi64x(rounding ? INT64_C(0x80000000) : 0));
  return _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 1, 3, 1));
}

/* 2ab as signed lanes is that product less 2^32 times
 * (a < 0 ? b : 0) + (b < 0 ? 2a : 0): the wrap of 2a put back one b, the
 * signed a and b take 2b and 2a off.  Then the saturation fix of the
 * portable form. */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_qdmulh_signed_epi32_(__m128i r, __m128i a, __m128i a2, __m128i b) {
  __m128i fix = _mm_add_epi32(_mm_and_si128(_mm_srai_epi32(a, 31), b), _mm_and_si128(_mm_srai_epi32(b, 31), a2));
  r = _mm_sub_epi32(r, fix);
  return _mm_add_epi32(r, _mm_cmpeq_epi32(r, _mm_set1_epi32(INT32_MIN)));
}
#endif

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_neon_qdmulh_s16_(quarn_int16x4_t a, quarn_int16x4_t b, int rounding) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(quarn_neon_qdmulh_epi16_(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b), rounding));
#else
  return quarn_int16x4_from_unsigned_private(quarn_neon_qdmulh_half_s16_(
      quarn_int16x4_to_lower_private_(quarn_int16x4_to_private(a)),
      quarn_int16x4_to_lower_private_(quarn_int16x4_to_private(b)), rounding));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_neon_qdmulh_s32_(quarn_int32x2_t a, quarn_int32x2_t b, int rounding) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b), a2 = _mm_add_epi32(a128, a128);
  __m128i r = quarn_neon_qdmulh_epu32_(_mm_shuffle_epi32(a2, _MM_SHUFFLE(1, 1, 0, 0)),
                                       _mm_shuffle_epi32(b128, _MM_SHUFFLE(1, 1, 0, 0)), rounding);
  return _mm_movepi64_pi64(quarn_neon_qdmulh_signed_epi32_(r, a128, a2, b128));
#else
  return quarn_int32x2_from_unsigned_private(quarn_neon_qdmulh_saturate_u32x2_(quarn_neon_qdmulh_half_s32_(
      quarn_int32x2_to_lower_private_(quarn_int32x2_to_private(a)),
      quarn_int32x2_to_lower_private_(quarn_int32x2_to_private(b)), rounding)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_neon_qdmulhq_s16_(quarn_int16x8_t a, quarn_int16x8_t b, int rounding) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_qdmulh_epi16_(a, b, rounding);
#else
  return quarn_int16x8_from_unsigned_private(quarn_neon_qdmulh_saturate_u16x8_(quarn_neon_qdmulhq_lanes_s16_(
      quarn_int16x8_to_private(a), quarn_int16x8_to_private(b), rounding)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_neon_qdmulhq_s32_(quarn_int32x4_t a, quarn_int32x4_t b, int rounding) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a2 = _mm_add_epi32(a, a);
  __m128i r = _mm_unpacklo_epi32(quarn_neon_qdmulh_epu32_(a2, b, rounding),
                                 quarn_neon_qdmulh_epu32_(_mm_shuffle_epi32(a2, _MM_SHUFFLE(3, 3, 1, 1)),
                                                          _mm_shuffle_epi32(b, _MM_SHUFFLE(3, 3, 1, 1)), rounding));
  return quarn_neon_qdmulh_signed_epi32_(r, a, a2, b);
#else
  return quarn_int32x4_from_unsigned_private(quarn_neon_qdmulh_saturate_u32x4_(quarn_neon_qdmulhq_lanes_s32_(
      quarn_int32x4_to_private(a), quarn_int32x4_to_private(b), rounding)));
#endif
}

#define QUARN_DEFINE_VQDMULH_(name, T, helper)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                   \
    return helper(a, b, 0);                                                  \
  }

QUARN_DEFINE_VQDMULH_(quarn_vqdmulh_s16, int16x4, quarn_neon_qdmulh_s16_)
QUARN_DEFINE_VQDMULH_(quarn_vqdmulh_s32, int32x2, quarn_neon_qdmulh_s32_)
QUARN_DEFINE_VQDMULH_(quarn_vqdmulhq_s16, int16x8, quarn_neon_qdmulhq_s16_)
QUARN_DEFINE_VQDMULH_(quarn_vqdmulhq_s32, int32x4, quarn_neon_qdmulhq_s32_)

#undef QUARN_DEFINE_VQDMULH_

#endif /* !defined(QUARN_ARM_NEON_QDMULH_H) */
