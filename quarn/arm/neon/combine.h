/* Joins two 64-bit vectors: low gives lanes 0 .. N-1, high lanes N .. 2N-1,
 * bit for bit. */
#if !defined(QUARN_ARM_NEON_COMBINE_H)
#define QUARN_ARM_NEON_COMBINE_H

#include "reinterpret.h"

/* Every form joins its halves as two 64-bit lanes: the compilers make that
 * one unpack or insert, where narrow lane copies cost more, and no lane
 * passes through a float register (an x87 load quiets a signalling NaN). */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcombine_u64(quarn_uint64x1_t low, quarn_uint64x1_t high) {
  quarn_uint64x1_private low_ = quarn_uint64x1_to_private(low), high_ = quarn_uint64x1_to_private(high);
  quarn_uint64x2_private r_;
  r_.values[0] = low_.values[0];
  r_.values[1] = high_.values[0];
  return quarn_uint64x2_from_private(r_);
}

#define QUARN_DEFINE_VCOMBINE_(name, D, Q, sfx)                                   \
  QUARN_FUNCTION_ATTRIBUTES quarn_##Q##_t                                         \
  name(quarn_##D##_t low, quarn_##D##_t high) {                                   \
    return quarn_vreinterpretq_##sfx##_u64(quarn_vcombine_u64(                    \
        quarn_vreinterpret_u64_##sfx(low), quarn_vreinterpret_u64_##sfx(high)));  \
  }
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s8, int8x8, int8x16, s8)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s16, int16x4, int16x8, s16)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s32, int32x2, int32x4, s32)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_s64, int64x1, int64x2, s64)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_u8, uint8x8, uint8x16, u8)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_u16, uint16x4, uint16x8, u16)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_u32, uint32x2, uint32x4, u32)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_f32, float32x2, float32x4, f32)
QUARN_DEFINE_VCOMBINE_(quarn_vcombine_f64, float64x1, float64x2, f64)
#undef QUARN_DEFINE_VCOMBINE_

#endif /* !defined(QUARN_ARM_NEON_COMBINE_H) */
