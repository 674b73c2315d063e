/* Zip, upper halves: the upper halves of `a` and `b` interleaved
 * (aN/2 bN/2 ..). */
#if !defined(QUARN_ARM_NEON_ZIP2_H)
#define QUARN_ARM_NEON_ZIP2_H

#include "types.h"

#define QUARN_DEFINE_VZIP2_(name, T, N)                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N / 2; i++) {                                          \
      r_.values[2 * i] = a_.values[N / 2 + i];                                 \
      r_.values[2 * i + 1] = b_.values[N / 2 + i];                             \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VZIP2_(quarn_vzip2_f32, float32x2, 2)
QUARN_DEFINE_VZIP2_(quarn_vzip2_s8, int8x8, 8)
QUARN_DEFINE_VZIP2_(quarn_vzip2_s16, int16x4, 4)
QUARN_DEFINE_VZIP2_(quarn_vzip2_s32, int32x2, 2)
QUARN_DEFINE_VZIP2_(quarn_vzip2_u8, uint8x8, 8)
QUARN_DEFINE_VZIP2_(quarn_vzip2_u16, uint16x4, 4)
QUARN_DEFINE_VZIP2_(quarn_vzip2_u32, uint32x2, 2)

QUARN_DEFINE_VZIP2_(quarn_vzip2q_f32, float32x4, 4)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s8, int8x16, 16)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s16, int16x8, 8)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s32, int32x4, 4)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s64, int64x2, 2)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u8, uint8x16, 16)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u16, uint16x8, 8)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u32, uint32x4, 4)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u64, uint64x2, 2)

#undef QUARN_DEFINE_VZIP2_

#endif /* !defined(QUARN_ARM_NEON_ZIP2_H) */
