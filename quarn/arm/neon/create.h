/* vcreate: the bits of a uint64_t reused as a 64-bit vector, the least
 * significant ones in lane 0.  A byte copy, not a conversion, so NaN
 * payloads in float lanes pass untouched. */
#if !defined(QUARN_ARM_NEON_CREATE_H)
#define QUARN_ARM_NEON_CREATE_H

#include "types.h"

#define QUARN_DEFINE_VCREATE_(name, D)     \
  QUARN_FUNCTION_ATTRIBUTES quarn_##D##_t  \
  name(uint64_t a) {                       \
    quarn_##D##_private r_;                \
    memcpy(&r_, &a, sizeof(r_));           \
    return quarn_##D##_from_private(r_);   \
  }
QUARN_DEFINE_VCREATE_(quarn_vcreate_s8, int8x8)
QUARN_DEFINE_VCREATE_(quarn_vcreate_s16, int16x4)
QUARN_DEFINE_VCREATE_(quarn_vcreate_s32, int32x2)
QUARN_DEFINE_VCREATE_(quarn_vcreate_s64, int64x1)
QUARN_DEFINE_VCREATE_(quarn_vcreate_u8, uint8x8)
QUARN_DEFINE_VCREATE_(quarn_vcreate_u16, uint16x4)
QUARN_DEFINE_VCREATE_(quarn_vcreate_u32, uint32x2)
QUARN_DEFINE_VCREATE_(quarn_vcreate_u64, uint64x1)
QUARN_DEFINE_VCREATE_(quarn_vcreate_f32, float32x2)
QUARN_DEFINE_VCREATE_(quarn_vcreate_f64, float64x1)
#undef QUARN_DEFINE_VCREATE_

#endif /* !defined(QUARN_ARM_NEON_CREATE_H) */
