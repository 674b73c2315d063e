/* Lane negation.  Integer lanes wrap (0 - a modulo 2 to the width), so the
 * lane minimum negates to itself; computed on unsigned views, no signed
 * overflow.  Float lanes flip the sign bit and nothing else: +0 gives -0,
 * a NaN keeps its payload. */
#if !defined(QUARN_ARM_NEON_NEG_H)
#define QUARN_ARM_NEON_NEG_H

#include "types.h"

#define QUARN_DEFINE_VNEG_INT_(name, T, U)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                \
  name(quarn_##T##_t a) {                                                \
    quarn_##U##_lanewise a_ = quarn_##T##_to_unsigned_lanewise_(a), r_;  \
    r_.values = -a_.values;                                              \
    return quarn_##T##_from_unsigned_lanewise_(r_);                      \
  }

/* the sign bit alone, flipped on the lane's bits */
#define QUARN_DEFINE_VNEG_FLOAT_(name, T, U, sign)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                \
  name(quarn_##T##_t a) {                                                \
    quarn_##U##_lanewise a_ = quarn_##T##_to_unsigned_lanewise_(a), r_;  \
    r_.values = a_.values ^ (sign);                                      \
    return quarn_##T##_from_unsigned_lanewise_(r_);                      \
  }

QUARN_DEFINE_VNEG_FLOAT_(quarn_vneg_f32, float32x2, uint32x2, UINT32_C(0x80000000))
QUARN_DEFINE_VNEG_FLOAT_(quarn_vneg_f64, float64x1, uint64x1, UINT64_C(0x8000000000000000))
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s8, int8x8, uint8x8)
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s16, int16x4, uint16x4)
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s32, int32x2, uint32x2)
QUARN_DEFINE_VNEG_INT_(quarn_vneg_s64, int64x1, uint64x1)
QUARN_DEFINE_VNEG_FLOAT_(quarn_vnegq_f32, float32x4, uint32x4, UINT32_C(0x80000000))
QUARN_DEFINE_VNEG_FLOAT_(quarn_vnegq_f64, float64x2, uint64x2, UINT64_C(0x8000000000000000))
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s8, int8x16, uint8x16)
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s16, int16x8, uint16x8)
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s32, int32x4, uint32x4)
QUARN_DEFINE_VNEG_INT_(quarn_vnegq_s64, int64x2, uint64x2)

#undef QUARN_DEFINE_VNEG_INT_
#undef QUARN_DEFINE_VNEG_FLOAT_

#endif /* !defined(QUARN_ARM_NEON_NEG_H) */
