/* Absolute difference |a - b| of each lane pair, taken exactly and stored
 * modulo 2 to the lane width: the bits are the unsigned absolute
 * difference, so a signed lane reads 128 .. 255 (and the like) as negative
 * numbers (|-128 - 127| = 255 reads as -1). */
#if !defined(QUARN_ARM_NEON_ABD_H)
#define QUARN_ARM_NEON_ABD_H

#include "types.h"

/* max - min, wrapping, read as unsigned is the exact |a - b| (kept whole,
 * so that aba's sum of it is one saba/uaba on AArch64). */
#define QUARN_VABD_LANES_(T, U, N)                                              \
  quarn_##T##_private a_ = quarn_##T##_to_private(a),                           \
                      b_ = quarn_##T##_to_private(b), max_, min_;               \
  quarn_##U##_private umax_, umin_;                                             \
  max_.values = QUARN_VECTOR_MAX(a_.values, b_.values);                         \
  min_.values = QUARN_VECTOR_MIN(a_.values, b_.values);                         \
  umax_.values = QUARN_REINTERPRET_CAST(__typeof__(umax_.values), max_.values);  \
  umin_.values = QUARN_REINTERPRET_CAST(__typeof__(umin_.values), min_.values);  \
  umax_.values = QUARN_ASSOC_BARRIER(umax_.values - umin_.values);              \
  max_.values = QUARN_REINTERPRET_CAST(__typeof__(max_.values), umax_.values);  \
  return quarn_##T##_from_private(max_)

#define QUARN_DEFINE_VABD_(name, T, U, N)                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                       \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                      \
    QUARN_VABD_LANES_(T, U, N);                                                 \
  }
/* The 64-bit bodies, under private names: see the forms below. */
QUARN_DEFINE_VABD_(quarn_vabd_s8_lanes_, int8x8, uint8x8, 8)
QUARN_DEFINE_VABD_(quarn_vabd_s16_lanes_, int16x4, uint16x4, 4)
QUARN_DEFINE_VABD_(quarn_vabd_s32_lanes_, int32x2, uint32x2, 2)
QUARN_DEFINE_VABD_(quarn_vabd_u8_lanes_, uint8x8, uint8x8, 8)
QUARN_DEFINE_VABD_(quarn_vabd_u16_lanes_, uint16x4, uint16x4, 4)
QUARN_DEFINE_VABD_(quarn_vabd_u32_lanes_, uint32x2, uint32x2, 2)
QUARN_DEFINE_VABD_(quarn_vabdq_s16, int16x8, uint16x8, 8)
QUARN_DEFINE_VABD_(quarn_vabdq_u8, uint8x16, uint8x16, 16)
#undef QUARN_DEFINE_VABD_

/* Plain SSE2 lacks the byte signed and the 32-bit max and min the scan
 * above needs; these forms take |a - b| from saturating differences or a
 * compare mask instead.  From SSE4.1 on the scan is max, min and sub. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vabdq_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* The same with the compare in unsigned order (sign bits flipped). */
  __m128i f = _mm_set1_epi32(INT32_MIN);
  __m128i m = _mm_cmpgt_epi32(_mm_xor_si128(b, f), _mm_xor_si128(a, f));
  return _mm_sub_epi32(_mm_xor_si128(_mm_sub_epi32(a, b), m), m);
#else
  QUARN_VABD_LANES_(uint32x4, uint32x4, 4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vabdq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* a - b, negated where b is the greater. */
  __m128i m = _mm_cmpgt_epi32(b, a);
  return _mm_sub_epi32(_mm_xor_si128(_mm_sub_epi32(a, b), m), m);
#else
  QUARN_VABD_LANES_(int32x4, uint32x4, 4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vabdq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_or_si128(_mm_subs_epu16(a, b), _mm_subs_epu16(b, a));
#else
  QUARN_VABD_LANES_(uint16x8, uint16x8, 8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vabdq_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* Signed bytes in unsigned order; one of the two saturating differences
   * is 0, the other |a - b|. */
  __m128i f = _mm_set1_epi8(INT8_MIN);
  __m128i x = _mm_xor_si128(a, f), y = _mm_xor_si128(b, f);
  return _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
#else
  QUARN_VABD_LANES_(int8x16, uint8x16, 16);
#endif
}

/* The 64-bit forms natively are the 128-bit ones on XMM registers (the
 * upper lanes ignored): SSE2 vectorises the 16-byte max and min, not the
 * 8-byte ones.  (vabd_s32 is no published form; abdl needs it.) */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_DEFINE_VABD_64_(name, T, q, lanes)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                       \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                      \
    return _mm_movepi64_pi64(q(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)));   \
  }
#else
#  define QUARN_DEFINE_VABD_64_(name, T, q, lanes)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                       \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                      \
    return lanes(a, b);                                                         \
  }
#endif
QUARN_DEFINE_VABD_64_(quarn_vabd_s8, int8x8, quarn_vabdq_s8, quarn_vabd_s8_lanes_)
QUARN_DEFINE_VABD_64_(quarn_vabd_s16, int16x4, quarn_vabdq_s16, quarn_vabd_s16_lanes_)
QUARN_DEFINE_VABD_64_(quarn_vabd_s32_, int32x2, quarn_vabdq_s32, quarn_vabd_s32_lanes_)
QUARN_DEFINE_VABD_64_(quarn_vabd_u8, uint8x8, quarn_vabdq_u8, quarn_vabd_u8_lanes_)
QUARN_DEFINE_VABD_64_(quarn_vabd_u16, uint16x4, quarn_vabdq_u16, quarn_vabd_u16_lanes_)
QUARN_DEFINE_VABD_64_(quarn_vabd_u32, uint32x2, quarn_vabdq_u32, quarn_vabd_u32_lanes_)
#undef QUARN_DEFINE_VABD_64_

#undef QUARN_VABD_LANES_

#endif /* !defined(QUARN_ARM_NEON_ABD_H) */
