/* Rounding halving add: (a + b + 1) >> 1 without overflow, halves rounded
 * up (-57 and 56 give 0, 3 and 4 give 4, 127 and 127 give 127).  Each
 * operand is halved first, arithmetically for signed lanes and logically
 * for unsigned ones, and the dropped low bits add back one if either was
 * set; no intermediate leaves the lane type. */
#if !defined(QUARN_ARM_NEON_RHADD_H)
#define QUARN_ARM_NEON_RHADD_H

#include "types.h"

#define QUARN_DEFINE_VRHADD_(name, T)                                          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    r_.values = (a_.values >> 1) + (b_.values >> 1) + ((a_.values | b_.values) & 1); \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VRHADD_(quarn_vrhadd_s8, int8x8)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_s16, int16x4)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_s32, int32x2)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u8, uint8x8)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u16, uint16x4)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u32, uint32x2)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s8, int8x16)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s16, int16x8)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s32, int32x4)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u8, uint8x16)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u16, uint16x8)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u32, uint32x4)

#undef QUARN_DEFINE_VRHADD_

#endif /* !defined(QUARN_ARM_NEON_RHADD_H) */
