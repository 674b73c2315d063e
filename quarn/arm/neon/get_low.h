/* Lower half of a 128-bit vector: lanes 0 .. N-1 unchanged, bit for bit.
 * Lanes are stored in order, so the half is the first 8 bytes. */
#if !defined(QUARN_ARM_NEON_GET_LOW_H)
#define QUARN_ARM_NEON_GET_LOW_H

#include "reinterpret.h"

/* Every form takes its half as one 64-bit lane, as vcombine joins them. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vget_low_u64(quarn_uint64x2_t a) {
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a);
  quarn_uint64x1_private r_;

  r_.values[0] = a_.values[0];
  return quarn_uint64x1_from_private(r_);
}

#define QUARN_DEFINE_VGET_LOW_(name, D, Q, sfx)                                                         \
  QUARN_FUNCTION_ATTRIBUTES quarn_##D##_t                                                              \
  name(quarn_##Q##_t a) {                                                                              \
    return quarn_vreinterpret_##sfx##_u64(quarn_vget_low_u64(quarn_vreinterpretq_u64_##sfx(a)));     \
  }
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s8, int8x8, int8x16, s8)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s16, int16x4, int16x8, s16)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s32, int32x2, int32x4, s32)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s64, int64x1, int64x2, s64)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_u8, uint8x8, uint8x16, u8)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_u16, uint16x4, uint16x8, u16)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_u32, uint32x2, uint32x4, u32)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_f32, float32x2, float32x4, f32)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_f64, float64x1, float64x2, f64)
#undef QUARN_DEFINE_VGET_LOW_

#endif /* !defined(QUARN_ARM_NEON_GET_LOW_H) */
