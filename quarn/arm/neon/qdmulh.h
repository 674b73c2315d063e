/* Saturating doubling multiply, high half: the upper half of the
 * saturated 2 * a * b, i.e. floor(2ab / 2^width) (10007 * -28965 gives
 * -8846); the lane minimum times itself gives the lane maximum.  */
#if !defined(QUARN_ARM_NEON_QDMULH_H)
#define QUARN_ARM_NEON_QDMULH_H

#include "types.h"

/* 2ab >> width is ab >> (width - 1), and the rounding form adds
 * 2^(width - 2) first: the widened product never overflows, and only the
 * lane minimum squared lands one past the maximum.  A lane loop of plain
 * arithmetic, which compilers turn into widening multiplies, shifts and
 * a minimum on the whole vector. */
#define QUARN_DEFINE_NEON_QDMULH_(name, T, N, WT, width)                     \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                    \
  name(quarn_##T##_t a, quarn_##T##_t b, int rounding) {                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                      \
                        b_ = quarn_##T##_to_private(b), r_;                  \
    const WT one = 1, max = (one << (width - 1)) - 1;                        \
    QUARN_VECTORIZE                                                          \
    for (int i = 0; i < N; i++) {                                            \
      WT p = QUARN_STATIC_CAST(WT, a_.values[i]) * b_.values[i];             \
      p = (p + (rounding ? one << (width - 2) : 0)) >> (width - 1);          \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]), (p > max) ? max : p); \
    }                                                                        \
    return quarn_##T##_from_private(r_);                                     \
  }

QUARN_DEFINE_NEON_QDMULH_(quarn_neon_qdmulh_lanes_s16_, int16x4, 4, int32_t, 16)
QUARN_DEFINE_NEON_QDMULH_(quarn_neon_qdmulh_s32_, int32x2, 2, int64_t, 32)
QUARN_DEFINE_NEON_QDMULH_(quarn_neon_qdmulhq_lanes_s16_, int16x8, 8, int32_t, 16)
QUARN_DEFINE_NEON_QDMULH_(quarn_neon_qdmulhq_s32_, int32x4, 4, int64_t, 32)

#undef QUARN_DEFINE_NEON_QDMULH_

#if defined(QUARN_NATIVE_SSE2)
/* The same from the two halves of the 32-bit products: the high half
 * doubled plus the top bit of the low half (rounding: its top two bits
 * plus one, halved, which is the carry of adding 2^14).  Only -32768
 * squared gives 0x8000 there; it becomes 0x7fff. */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_qdmulh_epi16_(__m128i a, __m128i b, int rounding) {
  __m128i hi = _mm_mulhi_epi16(a, b), lo = _mm_mullo_epi16(a, b), r;

  if (rounding)
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_srli_epi16(lo, 14), _mm_set1_epi16(1)), 1);
  else
    lo = _mm_srli_epi16(lo, 15);
  r = _mm_add_epi16(_mm_slli_epi16(hi, 1), lo);
  return _mm_add_epi16(r, _mm_cmpeq_epi16(r, _mm_set1_epi16(INT16_MIN)));
}
#endif

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_neon_qdmulh_s16_(quarn_int16x4_t a, quarn_int16x4_t b, int rounding) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(quarn_neon_qdmulh_epi16_(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b), rounding));
#else
  return quarn_neon_qdmulh_lanes_s16_(a, b, rounding);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_neon_qdmulhq_s16_(quarn_int16x8_t a, quarn_int16x8_t b, int rounding) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_qdmulh_epi16_(a, b, rounding);
#else
  return quarn_neon_qdmulhq_lanes_s16_(a, b, rounding);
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
