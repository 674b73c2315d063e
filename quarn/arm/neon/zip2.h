/* Zip, upper halves: the upper halves of `a` and `b` interleaved
 * (aN/2 bN/2 ..). */
#if !defined(QUARN_ARM_NEON_ZIP2_H)
#define QUARN_ARM_NEON_ZIP2_H

#include "combine.h"
#include "get_high.h"
#include "zip1.h"

/* one shuffle of the lanes of a (0 .. N-1) and b (N .. 2N-1) */
#define QUARN_DEFINE_VZIP2_(name, T, ...)                                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b), r_;  \
    r_.values = __builtin_shufflevector(a_.values, b_.values, __VA_ARGS__);                  \
    return quarn_##T##_from_private(r_);                                                     \
  }

/* Where 8-byte vectors compute as 128-bit ones (32-bit x86), a 64-bit form of
 * 8- or 16-bit lanes is the high half of zip1q on its operands doubled, which
 * interleaves all their lanes. */
#if defined(QUARN_VECTOR64_AS_128)
#  define QUARN_DEFINE_VZIP2_D_(name, T, sfx, ...)                                                             \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                                     \
    return quarn_vget_high_##sfx(quarn_vzip1q_##sfx(quarn_vcombine_##sfx(a, a), quarn_vcombine_##sfx(b, b)));  \
  }
#else
#  define QUARN_DEFINE_VZIP2_D_(name, T, sfx, ...) QUARN_DEFINE_VZIP2_(name, T, __VA_ARGS__)
#endif

QUARN_DEFINE_VZIP2_D_(quarn_vzip2_s8, int8x8, s8, 4, 12, 5, 13, 6, 14, 7, 15)
QUARN_DEFINE_VZIP2_D_(quarn_vzip2_s16, int16x4, s16, 2, 6, 3, 7)
QUARN_DEFINE_VZIP2_D_(quarn_vzip2_u8, uint8x8, u8, 4, 12, 5, 13, 6, 14, 7, 15)
QUARN_DEFINE_VZIP2_D_(quarn_vzip2_u16, uint16x4, u16, 2, 6, 3, 7)

/* two 32-bit lanes: as short lane by lane on every host */
QUARN_DEFINE_VZIP2_(quarn_vzip2_f32, float32x2, 1, 3)
QUARN_DEFINE_VZIP2_(quarn_vzip2_s32, int32x2, 1, 3)
QUARN_DEFINE_VZIP2_(quarn_vzip2_u32, uint32x2, 1, 3)

QUARN_DEFINE_VZIP2_(quarn_vzip2q_f32, float32x4, 2, 6, 3, 7)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s8, int8x16, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s16, int16x8, 4, 12, 5, 13, 6, 14, 7, 15)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s32, int32x4, 2, 6, 3, 7)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_s64, int64x2, 1, 3)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u8, uint8x16, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u16, uint16x8, 4, 12, 5, 13, 6, 14, 7, 15)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u32, uint32x4, 2, 6, 3, 7)
QUARN_DEFINE_VZIP2_(quarn_vzip2q_u64, uint64x2, 1, 3)

#undef QUARN_DEFINE_VZIP2_
#undef QUARN_DEFINE_VZIP2_D_

#endif /* !defined(QUARN_ARM_NEON_ZIP2_H) */
