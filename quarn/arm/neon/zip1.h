/* Zip, lower halves: the lower halves of `a` and `b` interleaved
 * (a0 b0 a1 b1 ..). */
#if !defined(QUARN_ARM_NEON_ZIP1_H)
#define QUARN_ARM_NEON_ZIP1_H

#include "types.h"

/* one shuffle of the lanes of a (0 .. N-1) and b (N .. 2N-1) */
#define QUARN_DEFINE_VZIP1_(name, T, ...)                                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b), r_;  \
    r_.values = __builtin_shufflevector(a_.values, b_.values, __VA_ARGS__);                  \
    return quarn_##T##_from_private(r_);                                                     \
  }

/* Each index list has N entries and pairs lane i of a (index i) with lane i of b (index N + i) for
   i below N/2, so the result keeps the operand type; for int8x8 (N = 8) the pairs 0,8 1,9 2,10
   3,11 give a0 b0 a1 b1 a2 b2 a3 b3. The 64-bit zip2 forms of 8- and 16-bit lanes on 32-bit x86
   take the high half of zip1q on each operand doubled, which for int8x16 is a4 b4 .. a7 b7, so
   those forms rely on the q lists here keeping this exact order. */
QUARN_DEFINE_VZIP1_(quarn_vzip1_f32, float32x2, 0, 2)
QUARN_DEFINE_VZIP1_(quarn_vzip1_s8, int8x8, 0, 8, 1, 9, 2, 10, 3, 11)
QUARN_DEFINE_VZIP1_(quarn_vzip1_s16, int16x4, 0, 4, 1, 5)
QUARN_DEFINE_VZIP1_(quarn_vzip1_s32, int32x2, 0, 2)
QUARN_DEFINE_VZIP1_(quarn_vzip1_u8, uint8x8, 0, 8, 1, 9, 2, 10, 3, 11)
QUARN_DEFINE_VZIP1_(quarn_vzip1_u16, uint16x4, 0, 4, 1, 5)
QUARN_DEFINE_VZIP1_(quarn_vzip1_u32, uint32x2, 0, 2)

QUARN_DEFINE_VZIP1_(quarn_vzip1q_f32, float32x4, 0, 4, 1, 5)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s8, int8x16, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s16, int16x8, 0, 8, 1, 9, 2, 10, 3, 11)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s32, int32x4, 0, 4, 1, 5)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_s64, int64x2, 0, 2)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u8, uint8x16, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u16, uint16x8, 0, 8, 1, 9, 2, 10, 3, 11)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u32, uint32x4, 0, 4, 1, 5)
QUARN_DEFINE_VZIP1_(quarn_vzip1q_u64, uint64x2, 0, 2)

#undef QUARN_DEFINE_VZIP1_

#endif /* !defined(QUARN_ARM_NEON_ZIP1_H) */
