/* Unzip, odd lanes: the odd-numbered lanes of `a` then those of `b`
 * (a1 a3 .. b1 b3 ..), one lane shuffle per form. */
#if !defined(QUARN_ARM_NEON_UZP2_H)
#define QUARN_ARM_NEON_UZP2_H

#include "types.h"

/* one shuffle of the lanes of a (0 .. N-1) and b (N .. 2N-1) */
#define QUARN_DEFINE_VUZP2_(name, T, ...)                                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b), r_;  \
    r_.values = __builtin_shufflevector(a_.values, b_.values, __VA_ARGS__);                  \
    return quarn_##T##_from_private(r_);                                                     \
  }

QUARN_DEFINE_VUZP2_(quarn_vuzp2_f32, float32x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_s8, int8x8, 1, 3, 5, 7, 9, 11, 13, 15)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_s16, int16x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_s32, int32x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_u8, uint8x8, 1, 3, 5, 7, 9, 11, 13, 15)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_u16, uint16x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2_u32, uint32x2, 1, 3)

QUARN_DEFINE_VUZP2_(quarn_vuzp2q_f32, float32x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_f64, float64x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s8, int8x16, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s16, int16x8, 1, 3, 5, 7, 9, 11, 13, 15)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s32, int32x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_s64, int64x2, 1, 3)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u8, uint8x16, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u16, uint16x8, 1, 3, 5, 7, 9, 11, 13, 15)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u32, uint32x4, 1, 3, 5, 7)
QUARN_DEFINE_VUZP2_(quarn_vuzp2q_u64, uint64x2, 1, 3)

#undef QUARN_DEFINE_VUZP2_

#endif /* !defined(QUARN_ARM_NEON_UZP2_H) */
