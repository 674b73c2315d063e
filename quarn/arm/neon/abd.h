/* Absolute difference |a - b| of each lane pair, taken exactly and stored
 * modulo 2 to the lane width: the bits are the unsigned absolute
 * difference, so a signed lane reads 128 .. 255 (and the like) as negative
 * numbers (|-128 - 127| = 255 reads as -1). */
#if !defined(QUARN_ARM_NEON_ABD_H)
#define QUARN_ARM_NEON_ABD_H

#include "types.h"

/* The absolute difference helper of quarn-common.h on the unsigned view
 * (kept whole, so that aba's sum of it is one saba/uaba on AArch64). */
#define QUARN_VABD_LANES_(T, U, W)                                              \
  quarn_##T##_private a_ = quarn_##T##_to_private(a),                           \
                      b_ = quarn_##T##_to_private(b), r_;                       \
  quarn_##U##_private d_;                                                       \
  QUARN_ABSOLUTE_DIFFERENCE(d_.values, a_.values, b_.values, W);                \
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), d_.values);         \
  return quarn_##T##_from_private(r_)

#define QUARN_DEFINE_VABD_(name, T, U, W)                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                       \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                      \
    QUARN_VABD_LANES_(T, U, W);                                                 \
  }
/* The 64-bit bodies, under private names: see the forms below. */
QUARN_DEFINE_VABD_(quarn_vabd_s8_lanes_, int8x8, uint8x8, int16_t)
QUARN_DEFINE_VABD_(quarn_vabd_s16_lanes_, int16x4, uint16x4, int32_t)
QUARN_DEFINE_VABD_(quarn_vabd_s32_lanes_, int32x2, uint32x2, int64_t)
QUARN_DEFINE_VABD_(quarn_vabd_u8_lanes_, uint8x8, uint8x8, int16_t)
QUARN_DEFINE_VABD_(quarn_vabd_u16_lanes_, uint16x4, uint16x4, int32_t)
QUARN_DEFINE_VABD_(quarn_vabd_u32_lanes_, uint32x2, uint32x2, int64_t)
QUARN_DEFINE_VABD_(quarn_vabdq_s16, int16x8, uint16x8, int32_t)
QUARN_DEFINE_VABD_(quarn_vabdq_u8, uint8x16, uint8x16, int16_t)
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
  QUARN_VABD_LANES_(uint32x4, uint32x4, int64_t);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vabdq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* a - b, negated where b is the greater. */
  __m128i m = _mm_cmpgt_epi32(b, a);
  return _mm_sub_epi32(_mm_xor_si128(_mm_sub_epi32(a, b), m), m);
#else
  QUARN_VABD_LANES_(int32x4, uint32x4, int64_t);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vabdq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_or_si128(_mm_subs_epu16(a, b), _mm_subs_epu16(b, a));
#else
  QUARN_VABD_LANES_(uint16x8, uint16x8, int32_t);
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
  QUARN_VABD_LANES_(int8x16, uint8x16, int16_t);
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
