/* Lower half of a 128-bit vector: lanes 0 .. N-1 unchanged, bit for bit.
 * Lanes are stored in order, so the half is the first 8 bytes. */
#if !defined(QUARN_ARM_NEON_GET_LOW_H)
#define QUARN_ARM_NEON_GET_LOW_H

#include "types.h"

#define QUARN_DEFINE_VGET_LOW_(name, D, Q)               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##D##_t                \
  name(quarn_##Q##_t a) {                                \
    quarn_##Q##_private a_ = quarn_##Q##_to_private(a);  \
    quarn_##D##_private r_;                              \
    memcpy(&r_, &a_, sizeof(r_));                        \
    return quarn_##D##_from_private(r_);                 \
  }
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s8, int8x8, int8x16)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s16, int16x4, int16x8)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s32, int32x2, int32x4)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_s64, int64x1, int64x2)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_u8, uint8x8, uint8x16)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_u16, uint16x4, uint16x8)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_u32, uint32x2, uint32x4)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_u64, uint64x1, uint64x2)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_f32, float32x2, float32x4)
QUARN_DEFINE_VGET_LOW_(quarn_vget_low_f64, float64x1, float64x2)
#undef QUARN_DEFINE_VGET_LOW_

#endif /* !defined(QUARN_ARM_NEON_GET_LOW_H) */
