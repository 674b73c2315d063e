/* Rounding halving add: (a + b + 1) >> 1 without overflow, halves rounded
 * up (-57 and 56 give 0, 3 and 4 give 4, 127 and 127 give 127); no
 * intermediate leaves the lane type. */
#if !defined(QUARN_ARM_NEON_RHADD_H)
#define QUARN_ARM_NEON_RHADD_H

#include "types.h"

/* (a | b) - ((a ^ b) >> 1): the common bits plus half the differing ones,
 * rounded up; every intermediate stays inside the lane range. */
#define QUARN_DEFINE_VRHADD_(name, T)                                          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    r_.values = (a_.values | b_.values) - ((a_.values ^ b_.values) >> 1);     \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VRHADD_(quarn_vrhadd_s16, int16x4)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_s32, int32x2)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u16, uint16x4)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u32, uint32x2)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s8, int8x16)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s16, int16x8)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s32, int32x4)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u8, uint8x16)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u16, uint16x8)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u32, uint32x4)

#undef QUARN_DEFINE_VRHADD_

/* 64-bit byte lanes: compilers split a byte shift of an 8-byte vector
 * into single lanes on x86, so the halving runs on 16-bit lanes
 * with the bit that crosses in from the next byte masked off, and signed
 * lanes take the unsigned route with their sign bits flipped (which
 * offsets both operands and the result by 128). */
#define QUARN_DEFINE_VRHADD_8_(name, T, U, W, flip)                            \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    quarn_##U##_private ua, ub;                                                \
    quarn_##W##_private x;                                                     \
    ua.values = (__typeof__(ua.values)) a_.values ^ (flip);                    \
    ub.values = (__typeof__(ub.values)) b_.values ^ (flip);                    \
    x.values = (__typeof__(x.values)) (ua.values ^ ub.values) >> 1;            \
    ua.values = ((ua.values | ub.values) - ((__typeof__(ua.values)) x.values & 0x7f)) ^ (flip); \
    r_.values = (__typeof__(r_.values)) ua.values;                             \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VRHADD_8_(quarn_vrhadd_s8, int8x8, uint8x8, uint16x4, 0x80)
QUARN_DEFINE_VRHADD_8_(quarn_vrhadd_u8, uint8x8, uint8x8, uint16x4, 0)

#undef QUARN_DEFINE_VRHADD_8_

#endif /* !defined(QUARN_ARM_NEON_RHADD_H) */
