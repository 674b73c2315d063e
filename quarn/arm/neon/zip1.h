/* Zip, lower halves: the lower halves of `a` and `b` interleaved
 * (a0 b0 a1 b1 ..). */
#if !defined(QUARN_ARM_NEON_ZIP1_H)
#define QUARN_ARM_NEON_ZIP1_H

#include "types.h"

#define QUARN_DEFINE_VZIP1_(name, T, N)                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N / 2; i++) {                                          \
      r_.values[2 * i] = a_.values[i];                                         \
      r_.values[2 * i + 1] = b_.values[i];                                     \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VZIP1_(quarn_vzip1_f32, float32x2, 2)
QUARN_DEFINE_VZIP1_(quarn_vzip1_s8, int8x8, 8)
QUARN_DEFINE_VZIP1_(quarn_vzip1_s16, int16x4, 4)
QUARN_DEFINE_VZIP1_(quarn_vzip1_s32, int32x2, 2)
QUARN_DEFINE_VZIP1_(quarn_vzip1_u8, uint8x8, 8)
QUARN_DEFINE_VZIP1_(quarn_vzip1_u16, uint16x4, 4)
QUARN_DEFINE_VZIP1_(quarn_vzip1_u32, uint32x2, 2)

QUARN_DEFINE_VZIP1_(quarn_vzip1q_f32, float32x4, 4)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s8, int8x16, 16)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s16, int16x8, 8)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s32, int32x4, 4)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s64, int64x2, 2)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u8, uint8x16, 16)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u16, uint16x8, 8)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u32, uint32x4, 4)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u64, uint64x2, 2)

#undef QUARN_DEFINE_VZIP1_

#endif /* !defined(QUARN_ARM_NEON_ZIP1_H) */
