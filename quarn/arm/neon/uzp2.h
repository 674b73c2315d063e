/* Unzip, odd lanes: the odd-numbered lanes of `a` then those of `b`
 * (a1 a3 .. b1 b3 ..).  Native builds take the 32-bit and 64-bit q forms
 * with one host shuffle. */
#if !defined(QUARN_ARM_NEON_UZP2_H)
#define QUARN_ARM_NEON_UZP2_H

#include "types.h"

#define QUARN_DEFINE_VUZP2_(name, T, N)                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N / 2; i++) {                                          \
      r_.values[i] = a_.values[2 * i + 1];                                     \
      r_.values[i + N / 2] = b_.values[2 * i + 1];                             \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VUZP2_(quarn_vuzp2_f32, float32x2, 2)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_s8, int8x8, 8)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_s16, int16x4, 4)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_s32, int32x2, 2)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_u8, uint8x8, 8)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_u16, uint16x4, 4)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_u32, uint32x2, 2)

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vuzp2q_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* lanes 1 and 3 of a, then lanes 1 and 3 of b */
  return _mm_shuffle_ps(a, b, 0xDD);
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = a_.values[2 * i + 1];
    r_.values[i + 2] = b_.values[2 * i + 1];
  }
  return quarn_float32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vuzp2q_f64(quarn_float64x2_t a, quarn_float64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* lane 1 of a, then lane 1 of b */
  return _mm_unpackhi_pd(a, b);
#else
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), b_ = quarn_float64x2_to_private(b), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = a_.values[2 * i + 1];
    r_.values[i + 1] = b_.values[2 * i + 1];
  }
  return quarn_float64x2_from_private(r_);
#endif
}

QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s8, int8x16, 16)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s16, int16x8, 8)
QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vuzp2q_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* lanes 1 and 3 of a, then lanes 1 and 3 of b */
  return _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), 0xDD));
#else
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), b_ = quarn_int32x4_to_private(b), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = a_.values[2 * i + 1];
    r_.values[i + 2] = b_.values[2 * i + 1];
  }
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vuzp2q_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* lane 1 of a, then lane 1 of b */
  return _mm_unpackhi_epi64(a, b);
#else
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a), b_ = quarn_int64x2_to_private(b), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = a_.values[2 * i + 1];
    r_.values[i + 1] = b_.values[2 * i + 1];
  }
  return quarn_int64x2_from_private(r_);
#endif
}

QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u8, uint8x16, 16)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u16, uint16x8, 8)
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vuzp2q_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* lanes 1 and 3 of a, then lanes 1 and 3 of b */
  return _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), 0xDD));
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), b_ = quarn_uint32x4_to_private(b), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = a_.values[2 * i + 1];
    r_.values[i + 2] = b_.values[2 * i + 1];
  }
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vuzp2q_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* lane 1 of a, then lane 1 of b */
  return _mm_unpackhi_epi64(a, b);
#else
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a), b_ = quarn_uint64x2_to_private(b), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = a_.values[2 * i + 1];
    r_.values[i + 1] = b_.values[2 * i + 1];
  }
  return quarn_uint64x2_from_private(r_);
#endif
}


#undef QUARN_DEFINE_VUZP2_

#endif /* !defined(QUARN_ARM_NEON_UZP2_H) */
