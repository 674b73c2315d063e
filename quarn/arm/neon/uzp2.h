/* Unzip, odd lanes: the odd-numbered lanes of `a` then those of `b`
 * (a1 a3 .. b1 b3 ..). */
#if !defined(QUARN_ARM_NEON_UZP2_H)
#define QUARN_ARM_NEON_UZP2_H

#include "combine.h"
#include "get_low.h"

/* one shuffle of the lanes of a (0 .. N-1) and b (N .. 2N-1) */
#define QUARN_DEFINE_VUZP2_(name, T, ...)                                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b), r_;  \
    r_.values = __builtin_shufflevector(a_.values, b_.values, __VA_ARGS__);                  \
    return quarn_##T##_from_private(r_);                                                     \
  }

/* two 32-bit lanes: as short lane by lane on every host */
QUARN_DEFINE_VUZP2_(quarn_vuzp2_f32, float32x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_s32, int32x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_u32, uint32x2, 1, 3)

QUARN_DEFINE_VUZP2_(quarn_vuzp2q_f32, float32x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_f64, float64x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s8, int8x16, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31)

/* SSE2 alone has no byte shuffle: the high half of each 32-bit lane,
 * sign-extended, passes the signed pack unchanged. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vuzp2q_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2) && defined(QUARN_SLOW_BYTE_SHUFFLE)
  return _mm_packs_epi32(_mm_srai_epi32(a, 16), _mm_srai_epi32(b, 16));
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), b_ = quarn_int16x8_to_private(b), r_;

  r_.values = __builtin_shufflevector(a_.values, b_.values, 1, 3, 5, 7, 9, 11, 13, 15);
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s32, int32x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s64, int64x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u8, uint8x16, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31)

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vuzp2q_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
  return quarn_vreinterpretq_u16_s16(quarn_vuzp2q_s16(quarn_vreinterpretq_s16_u16(a), quarn_vreinterpretq_s16_u16(b)));
}

QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u32, uint32x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u64, uint64x2, 1, 3)

/* The 64-bit forms of 8- and 16-bit lanes, after the q forms they use.  On
 * x86 each is the low half of the q form on a and b joined: one register
 * holds both operands, and the q form's shuffle or pack does the rest. */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_DEFINE_VUZP2_D_(name, T, Q, sfx, ...)           \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                       \
  name(quarn_##T##_t a, quarn_##T##_t b) {                      \
    quarn_##Q##_t ab = quarn_vcombine_##sfx(a, b);              \
    return quarn_vget_low_##sfx(quarn_vuzp2q_##sfx(ab, ab));    \
  }
#else
#  define QUARN_DEFINE_VUZP2_D_(name, T, Q, sfx, ...) QUARN_DEFINE_VUZP2_(name, T, __VA_ARGS__)
#endif

QUARN_DEFINE_VUZP2_D_(quarn_vuzp2_s8, int8x8, int8x16, s8, 1, 3, 5, 7, 9, 11, 13, 15)
QUARN_DEFINE_VUZP2_D_(quarn_vuzp2_s16, int16x4, int16x8, s16, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_D_(quarn_vuzp2_u8, uint8x8, uint8x16, u8, 1, 3, 5, 7, 9, 11, 13, 15)
QUARN_DEFINE_VUZP2_D_(quarn_vuzp2_u16, uint16x4, uint16x8, u16, 1, 3, 5, 7)

#undef QUARN_DEFINE_VUZP2_
#undef QUARN_DEFINE_VUZP2_D_

#endif /* !defined(QUARN_ARM_NEON_UZP2_H) */
