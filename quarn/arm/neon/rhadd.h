/* Rounding halving add: (a + b + 1) >> 1 of the exact sum, halves rounded
 * up (-57 and 56 give 0, 3 and 4 give 4, 127 and 127 give 127); nothing
 * overflows. */
#if !defined(QUARN_ARM_NEON_RHADD_H)
#define QUARN_ARM_NEON_RHADD_H

#include "types.h"

/* The rounding halving add helper of quarn-common.h on the lane views. */
#define QUARN_DEFINE_VRHADD_(name, T, W, U)                                \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                     \
                         b_ = quarn_##T##_to_lanewise_(b), r_;                 \
    QUARN_ROUNDING_HALVING_ADD(r_.values, a_.values, b_.values, W, U);         \
    return quarn_##T##_from_lanewise_(r_);                                     \
  }

QUARN_DEFINE_VRHADD_(quarn_vrhadd_u8, uint8x8, uint16_t, uint8_t)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u16, uint16x4, uint32_t, uint16_t)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u32, uint32x2, uint64_t, uint32_t)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u8, uint8x16, uint16_t, uint8_t)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u16, uint16x8, uint32_t, uint16_t)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u32, uint32x4, uint64_t, uint32_t)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_s8, int8x8, int16_t, uint8_t)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_s16, int16x4, int32_t, uint16_t)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_s32, int32x2, int64_t, uint32_t)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s8, int8x16, int16_t, uint8_t)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s16, int16x8, int32_t, uint16_t)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s32, int32x4, int64_t, uint32_t)

#undef QUARN_DEFINE_VRHADD_

#endif /* !defined(QUARN_ARM_NEON_RHADD_H) */
