/* Joins two 64-bit vectors: low gives lanes 0 .. N-1, high lanes N .. 2N-1,
 * bit for bit.  (Integer halves in a lane loop: gcc turns it into one
 * unpack even when the halves are host __m64 values, where byte copies go
 * through the stack.) */
#if !defined(QUARN_ARM_NEON_COMBINE_H)
#define QUARN_ARM_NEON_COMBINE_H

#include "types.h"

#define QUARN_DEFINE_VCOMBINE_(name, D, Q, N)                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##Q##_t                      \
  name(quarn_##D##_t low, quarn_##D##_t high) {                \
    quarn_##D##_private low_ = quarn_##D##_to_private(low);    \
    quarn_##D##_private high_ = quarn_##D##_to_private(high);  \
    quarn_##Q##_private r_;                                    \
    QUARN_VECTORIZE                                            \
    for (int i = 0; i < N; i++) {                              \
      r_.values[i] = low_.values[i];                           \
      r_.values[i + N] = high_.values[i];                      \
    }                                                          \
    return quarn_##Q##_from_private(r_);                       \
  }
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s8, int8x8, int8x16, 8)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s16, int16x4, int16x8, 4)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s32, int32x2, int32x4, 2)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s64, int64x1, int64x2, 1)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_u8, uint8x8, uint8x16, 8)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_u16, uint16x4, uint16x8, 4)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_u32, uint32x2, uint32x4, 2)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_u64, uint64x1, uint64x2, 1)
#undef QUARN_DEFINE_VCOMBINE_

/* Float halves move as bytes: a lane copy may go through an x87 register,
 * which quiets a signalling NaN. */
#define QUARN_DEFINE_VCOMBINE_BYTES_(name, D, Q)                                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##Q##_t                                         \
  name(quarn_##D##_t low, quarn_##D##_t high) {                                   \
    quarn_##D##_private low_ = quarn_##D##_to_private(low);                       \
    quarn_##D##_private high_ = quarn_##D##_to_private(high);                     \
    quarn_##Q##_private r_;                                                       \
    memcpy(&r_, &low_, sizeof(low_));                                             \
    memcpy(QUARN_REINTERPRET_CAST(char *, &r_) + sizeof(low_), &high_, sizeof(high_)); \
    return quarn_##Q##_from_private(r_);                                          \
  }
QUARN_DEFINE_VCOMBINE_BYTES_(quarn_vcombine_f32, float32x2, float32x4)
QUARN_DEFINE_VCOMBINE_BYTES_(quarn_vcombine_f64, float64x1, float64x2)
#undef QUARN_DEFINE_VCOMBINE_BYTES_

#endif /* !defined(QUARN_ARM_NEON_COMBINE_H) */
