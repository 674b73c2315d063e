/* Halving add: (a + b) >> 1 as if computed without limit, i.e. the sum
 * halved and rounded down; it never overflows or saturates (127 + 127
 * gives 127, UINT32_MAX + 1 gives 2^31). */
#if !defined(QUARN_ARM_NEON_HADD_H)
#define QUARN_ARM_NEON_HADD_H

#include "types.h"

/* The halving add helper of quarn-common.h on the lane views. */
#define QUARN_DEFINE_VHADD_(name, T, W)                                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                     \
                         b_ = quarn_##T##_to_lanewise_(b), r_;                 \
    QUARN_HALVING_ADD(r_.values, a_.values, b_.values, W);                     \
    return quarn_##T##_from_lanewise_(r_);                                     \
  }

QUARN_DEFINE_VHADD_(quarn_vhadd_s8, int8x8, int16_t)
QUARN_DEFINE_VHADD_(quarn_vhadd_s16, int16x4, int32_t)
QUARN_DEFINE_VHADD_(quarn_vhadd_s32, int32x2, int64_t)
QUARN_DEFINE_VHADD_(quarn_vhadd_u8, uint8x8, uint16_t)
QUARN_DEFINE_VHADD_(quarn_vhadd_u16, uint16x4, uint32_t)
QUARN_DEFINE_VHADD_(quarn_vhadd_u32, uint32x2, uint64_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s8, int8x16, int16_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s16, int16x8, int32_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s32, int32x4, int64_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u8, uint8x16, uint16_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u16, uint16x8, uint32_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u32, uint32x4, uint64_t)

#undef QUARN_DEFINE_VHADD_

#endif /* !defined(QUARN_ARM_NEON_HADD_H) */
