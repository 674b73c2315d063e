/* Unzip, even lanes: the even-numbered lanes of `a` then those of `b`
 * (a0 a2 .. b0 b2 ..). */
#if !defined(QUARN_ARM_NEON_UZP1_H)
#define QUARN_ARM_NEON_UZP1_H

#include "combine.h"
#include "get_low.h"
#include "zip1.h"

/* one shuffle of the lanes of a (0 .. N-1) and b (N .. 2N-1) */
#define QUARN_DEFINE_VUZP1_(name, T, ...)                                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b), r_;  \
    r_.values = __builtin_shufflevector(a_.values, b_.values, __VA_ARGS__);                  \
    return quarn_##T##_from_private(r_);                                                     \
  }

/* 8- and 16-bit lanes on x86 with SSSE3: gcc makes the two-vector shuffle
 * an and-mask and a pack, and with AVX2 builds the mask from a general
 * register; a byte shuffle of each operand alone (its even lanes to its low
 * half) and a join of the two low halves is shorter.  Elsewhere the one
 * shuffle. */
#if defined(QUARN_NATIVE_SSE2) && !defined(QUARN_SLOW_BYTE_SHUFFLE)
#  define QUARN_DEFINE_VUZP1_Q_(name, T, sfx, ...)                                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                               \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b);  \
    a_.values = __builtin_shufflevector(a_.values, a_.values, __VA_ARGS__);              \
    b_.values = __builtin_shufflevector(b_.values, b_.values, __VA_ARGS__);              \
    return quarn_vreinterpretq_##sfx##_u64(                                              \
        quarn_vzip1q_u64(quarn_vreinterpretq_u64_##sfx(quarn_##T##_from_private(a_)),    \
                         quarn_vreinterpretq_u64_##sfx(quarn_##T##_from_private(b_))));  \
  }
#else
#  define QUARN_DEFINE_VUZP1_Q_(name, T, sfx, ...) QUARN_DEFINE_VUZP1_(name, T, __VA_ARGS__)
#endif

/* two 32-bit lanes: as short lane by lane on every host */
QUARN_DEFINE_VUZP1_(quarn_vuzp1_f32, float32x2, 0, 2)
QUARN_DEFINE_VUZP1_(quarn_vuzp1_s32, int32x2, 0, 2)
QUARN_DEFINE_VUZP1_(quarn_vuzp1_u32, uint32x2, 0, 2)

QUARN_DEFINE_VUZP1_(quarn_vuzp1q_f32, float32x4, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_f64, float64x2, 0, 2)
QUARN_DEFINE_VUZP1_Q_(quarn_vuzp1q_s8, int8x16, s8, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30)

QUARN_DEFINE_VUZP1_Q_(quarn_vuzp1q_s16_shuffle_, int16x8, s16, 0, 2, 4, 6, 8, 10, 12, 14)

/* SSE2 alone has no byte shuffle: the low half of each 32-bit lane,
 * sign-extended, passes the signed pack unchanged. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vuzp1q_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2) && defined(QUARN_SLOW_BYTE_SHUFFLE)
  return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
#else
  return quarn_vuzp1q_s16_shuffle_(a, b);
#endif
}

QUARN_DEFINE_VUZP1_(quarn_vuzp1q_s32, int32x4, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_s64, int64x2, 0, 2)
QUARN_DEFINE_VUZP1_Q_(quarn_vuzp1q_u8, uint8x16, u8, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30)

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vuzp1q_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
  return quarn_vreinterpretq_u16_s16(quarn_vuzp1q_s16(quarn_vreinterpretq_s16_u16(a), quarn_vreinterpretq_s16_u16(b)));
}

QUARN_DEFINE_VUZP1_(quarn_vuzp1q_u32, uint32x4, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_u64, uint64x2, 0, 2)

/* The 64-bit forms of 8- and 16-bit lanes, after the q forms they use.  On
 * x86 each is the low half of the q form on a and b joined: one register
 * holds both operands, and the q form's shuffle or pack does the rest. */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_DEFINE_VUZP1_D_(name, T, Q, sfx, ...)           \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                       \
  name(quarn_##T##_t a, quarn_##T##_t b) {                      \
    quarn_##Q##_t ab = quarn_vcombine_##sfx(a, b);              \
    return quarn_vget_low_##sfx(quarn_vuzp1q_##sfx(ab, ab));    \
  }
#else
#  define QUARN_DEFINE_VUZP1_D_(name, T, Q, sfx, ...) QUARN_DEFINE_VUZP1_(name, T, __VA_ARGS__)
#endif

QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_s8, int8x8, int8x16, s8, 0, 2, 4, 6, 8, 10, 12, 14)
QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_s16, int16x4, int16x8, s16, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_u8, uint8x8, uint8x16, u8, 0, 2, 4, 6, 8, 10, 12, 14)
QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_u16, uint16x4, uint16x8, u16, 0, 2, 4, 6)

#undef QUARN_DEFINE_VUZP1_
#undef QUARN_DEFINE_VUZP1_Q_
#undef QUARN_DEFINE_VUZP1_D_

#endif /* !defined(QUARN_ARM_NEON_UZP1_H) */
