/* Saturating negation: the lane minimum, whose negation does not fit,
 * gives the lane maximum (-128 gives 127); every other value its negation.
 * No flag records the saturation. */
#if !defined(QUARN_ARM_NEON_QNEG_H)
#define QUARN_ARM_NEON_QNEG_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vqnegb_s8(int8_t a) {
  return (a == INT8_MIN) ? INT8_MAX : QUARN_STATIC_CAST(int8_t, -a);
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vqnegh_s16(int16_t a) {
  return (a == INT16_MIN) ? INT16_MAX : QUARN_STATIC_CAST(int16_t, -a);
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqnegs_s32(int32_t a) {
  return (a == INT32_MIN) ? INT32_MAX : -a;
}

QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vqnegd_s64(int64_t a) {
  return (a == INT64_MIN) ? INT64_MAX : -a;
}

/* MIN is tested before it could be negated */
#define QUARN_DEFINE_VQNEG_(name, T, N, MIN, MAX)                              \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N; i++) {                                              \
      r_.values[i] = (a_.values[i] == MIN) ? MAX                               \
                   : QUARN_STATIC_CAST(__typeof__(r_.values[i]), -a_.values[i]); \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VQNEG_(quarn_vqneg_s8, int8x8, 8, INT8_MIN, INT8_MAX)
QUARN_DEFINE_VQNEG_(quarn_vqneg_s16, int16x4, 4, INT16_MIN, INT16_MAX)
QUARN_DEFINE_VQNEG_(quarn_vqneg_s32, int32x2, 2, INT32_MIN, INT32_MAX)
QUARN_DEFINE_VQNEG_(quarn_vqneg_s64, int64x1, 1, INT64_MIN, INT64_MAX)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s8, int8x16, 16, INT8_MIN, INT8_MAX)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s16, int16x8, 8, INT16_MIN, INT16_MAX)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s32, int32x4, 4, INT32_MIN, INT32_MAX)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s64, int64x2, 2, INT64_MIN, INT64_MAX)

#undef QUARN_DEFINE_VQNEG_

#endif /* !defined(QUARN_ARM_NEON_QNEG_H) */
