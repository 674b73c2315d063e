/* Lane negation.  Integer lanes wrap (0 - a modulo 2 to the width), so the
 * lane minimum negates to itself; computed on unsigned views, no signed
 * overflow.  Float lanes flip the sign bit and nothing else: +0 gives -0,
 * a NaN keeps its payload. */
#if !defined(QUARN_ARM_NEON_NEG_H)
#define QUARN_ARM_NEON_NEG_H

#include "types.h"

#define QUARN_DEFINE_VNEG_INT_(name, T, U, size)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    typedef U quarn_bits_ QUARN_VECTOR(size);                                  \
    quarn_bits_ zero_ = { 0 };                                                 \
    r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values),                  \
                  zero_ - QUARN_REINTERPRET_CAST(quarn_bits_, a_.values));     \
    return quarn_##T##_from_private(r_);                                       \
  }

/* the sign bit alone, flipped on the lane's bits */
#define QUARN_DEFINE_VNEG_FLOAT_(name, T, U, size, sign)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    typedef U quarn_bits_ QUARN_VECTOR(size);                                  \
    r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values),                  \
                  QUARN_REINTERPRET_CAST(quarn_bits_, a_.values) ^ (sign));    \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VNEG_FLOAT_(quarn_vneg_f32, float32x2, uint32_t, 8, UINT32_C(0x80000000))
QUARN_DEFINE_VNEG_FLOAT_(quarn_vneg_f64, float64x1, uint64_t, 8, UINT64_C(0x8000000000000000))
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s8, int8x8, uint8_t, 8)
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s16, int16x4, uint16_t, 8)
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s32, int32x2, uint32_t, 8)
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s64, int64x1, uint64_t, 8)
QUARN_DEFINE_VNEG_FLOAT_(quarn_vnegq_f32, float32x4, uint32_t, 16, UINT32_C(0x80000000))
QUARN_DEFINE_VNEG_FLOAT_(quarn_vnegq_f64, float64x2, uint64_t, 16, UINT64_C(0x8000000000000000))
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s8, int8x16, uint8_t, 16)
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s16, int16x8, uint16_t, 16)
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s32, int32x4, uint32_t, 16)
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s64, int64x2, uint64_t, 16)

#undef QUARN_DEFINE_VNEG_INT_
#undef QUARN_DEFINE_VNEG_FLOAT_

#endif /* !defined(QUARN_ARM_NEON_NEG_H) */
