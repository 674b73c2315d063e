/* Unzip, even lanes: the even-numbered lanes of `a` then those of `b`
 * (a0 a2 .. b0 b2 ..). */
#if !defined(QUARN_ARM_NEON_UZP1_H)
#define QUARN_ARM_NEON_UZP1_H

#include "combine.h"
#include "get_low.h"

/* one shuffle of the lanes of a (0 .. N-1) and b (N .. 2N-1) */
#define QUARN_DEFINE_VUZP1_(name, T, ...)                                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b), r_;  \
    r_.values = __builtin_shufflevector(a_.values, b_.values, __VA_ARGS__);                  \
    return quarn_##T##_from_private(r_);                                                     \
  }

/* two 32-bit lanes: as short lane by lane on every host */
QUARN_DEFINE_VUZP1_(quarn_vuzp1_f32, float32x2, 0, 2)
QUARN_DEFINE_VUZP1_(quarn_vuzp1_s32, int32x2, 0, 2)
QUARN_DEFINE_VUZP1_(quarn_vuzp1_u32, uint32x2, 0, 2)

QUARN_DEFINE_VUZP1_(quarn_vuzp1q_f32, float32x4, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_f64, float64x2, 0, 2)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_s8, int8x16, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_s16, int16x8, 0, 2, 4, 6, 8, 10, 12, 14)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_s32, int32x4, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_s64, int64x2, 0, 2)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_u8, uint8x16, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_u16, uint16x8, 0, 2, 4, 6, 8, 10, 12, 14)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_u32, uint32x4, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_(quarn_vuzp1q_u64, uint64x2, 0, 2)

/* The 64-bit forms of 8- and 16-bit lanes, after the q forms they use.  Where
 * 8-byte vectors compute as 128-bit ones (32-bit x86) each is the low half of the q form on a and b
 * joined. */
#if defined(QUARN_VECTOR64_AS_128)
#  define QUARN_DEFINE_VUZP1_D_(name, T, sfx, ...)                                                            \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                                     \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                                    \
    return quarn_vget_low_##sfx(quarn_vuzp1q_##sfx(quarn_vcombine_##sfx(a, b), quarn_vcombine_##sfx(a, b)));  \
  }
#else
#  define QUARN_DEFINE_VUZP1_D_(name, T, sfx, ...) QUARN_DEFINE_VUZP1_(name, T, __VA_ARGS__)
#endif

QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_s8, int8x8, s8, 0, 2, 4, 6, 8, 10, 12, 14)
QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_s16, int16x4, s16, 0, 2, 4, 6)
QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_u8, uint8x8, u8, 0, 2, 4, 6, 8, 10, 12, 14)
QUARN_DEFINE_VUZP1_D_(quarn_vuzp1_u16, uint16x4, u16, 0, 2, 4, 6)

#undef QUARN_DEFINE_VUZP1_
#undef QUARN_DEFINE_VUZP1_D_

#endif /* !defined(QUARN_ARM_NEON_UZP1_H) */
