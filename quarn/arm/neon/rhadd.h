/* Rounding halving add: (a + b + 1) >> 1 of the exact sum, halves rounded
 * up (-57 and 56 give 0, 3 and 4 give 4, 127 and 127 give 127); nothing
 * overflows. */
#if !defined(QUARN_ARM_NEON_RHADD_H)
#define QUARN_ARM_NEON_RHADD_H

#include "types.h"

/* Unsigned 8- and 16-bit lanes: the sum taken at twice the width, a lane
 * loop that compilers turn into one rounding halving add (urhadd on
 * AArch64, pavgb/pavgw on x86). */
#define QUARN_DEFINE_VRHADD_U_(name, T, W, N)                                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N; i++) {                                              \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]),               \
          (QUARN_STATIC_CAST(W, a_.values[i]) + b_.values[i] + 1) >> 1);       \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VRHADD_U_(quarn_vrhadd_u8, uint8x8, uint16_t, 8)
QUARN_DEFINE_VRHADD_U_(quarn_vrhadd_u16, uint16x4, uint32_t, 4)
QUARN_DEFINE_VRHADD_U_(quarn_vrhaddq_u8, uint8x16, uint16_t, 16)
QUARN_DEFINE_VRHADD_U_(quarn_vrhaddq_u16, uint16x8, uint32_t, 8)

#undef QUARN_DEFINE_VRHADD_U_

/* Signed 8- and 16-bit lanes take the unsigned route with their sign bits
 * flipped, which adds half the range to both operands and the result. */
#define QUARN_DEFINE_VRHADD_S_(name, T, U, flip, unsigned_form)               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##U##_private ua = quarn_##T##_to_unsigned_private(a),               \
                        ub = quarn_##T##_to_unsigned_private(b);               \
    ua.values ^= (flip);                                                       \
    ub.values ^= (flip);                                                       \
    ua = quarn_##U##_to_private(unsigned_form(quarn_##U##_from_private(ua),    \
                                              quarn_##U##_from_private(ub)));  \
    ua.values ^= (flip);                                                       \
    return quarn_##T##_from_unsigned_private(ua);                              \
  }

QUARN_DEFINE_VRHADD_S_(quarn_vrhadd_s8, int8x8, uint8x8, 0x80, quarn_vrhadd_u8)
QUARN_DEFINE_VRHADD_S_(quarn_vrhadd_s16, int16x4, uint16x4, 0x8000, quarn_vrhadd_u16)
QUARN_DEFINE_VRHADD_S_(quarn_vrhaddq_s8, int8x16, uint8x16, 0x80, quarn_vrhaddq_u8)
QUARN_DEFINE_VRHADD_S_(quarn_vrhaddq_s16, int16x8, uint16x8, 0x8000, quarn_vrhaddq_u16)

#undef QUARN_DEFINE_VRHADD_S_

/* 32-bit lanes: (a | b) - ((a ^ b) >> 1), the common bits plus half the
 * differing ones rounded up; every intermediate stays inside the lane
 * range. */
#define QUARN_DEFINE_VRHADD_(name, T)                                          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    r_.values = (a_.values | b_.values) - ((a_.values ^ b_.values) >> 1);     \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VRHADD_(quarn_vrhadd_s32, int32x2)
QUARN_DEFINE_VRHADD_(quarn_vrhadd_u32, uint32x2)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_s32, int32x4)
QUARN_DEFINE_VRHADD_(quarn_vrhaddq_u32, uint32x4)

#undef QUARN_DEFINE_VRHADD_

#endif /* !defined(QUARN_ARM_NEON_RHADD_H) */
