/* Saturating negation: the lane minimum, whose negation does not fit,
 * gives the lane maximum (-128 gives 127); every other value its negation.
 * No flag records the saturation. */
#if !defined(QUARN_ARM_NEON_QNEG_H)
#define QUARN_ARM_NEON_QNEG_H

#include "types.h"

/* The minimum is first raised to -MAX, after which the negation always
 * fits: a max and a negation, which GCC vectorises as smax and neg. */
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vqnegb_s8(int8_t a) {
  int8_t x = (a > -INT8_MAX) ? a : -INT8_MAX;

  return QUARN_STATIC_CAST(int8_t, -x);
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vqnegh_s16(int16_t a) {
  int16_t x = (a > -INT16_MAX) ? a : -INT16_MAX;

  return QUARN_STATIC_CAST(int16_t, -x);
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqnegs_s32(int32_t a) {
  int32_t x = (a > -INT32_MAX) ? a : -INT32_MAX;

  return QUARN_STATIC_CAST(int32_t, -x);
}

QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vqnegd_s64(int64_t a) {
  int64_t x = (a > -INT64_MAX) ? a : -INT64_MAX;

  return QUARN_STATIC_CAST(int64_t, -x);
}

#define QUARN_DEFINE_VQNEG_(name, T, N, scalar)                                \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N; i++) {                                              \
      r_.values[i] = scalar(a_.values[i]);                                     \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VQNEG_(quarn_vqneg_s8, int8x8, 8, quarn_vqnegb_s8)
QUARN_DEFINE_VQNEG_(quarn_vqneg_s16, int16x4, 4, quarn_vqnegh_s16)
QUARN_DEFINE_VQNEG_(quarn_vqneg_s32, int32x2, 2, quarn_vqnegs_s32)
QUARN_DEFINE_VQNEG_(quarn_vqneg_s64, int64x1, 1, quarn_vqnegd_s64)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s8, int8x16, 16, quarn_vqnegb_s8)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s16, int16x8, 8, quarn_vqnegh_s16)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s32, int32x4, 4, quarn_vqnegs_s32)
QUARN_DEFINE_VQNEG_(quarn_vqnegq_s64, int64x2, 2, quarn_vqnegd_s64)

#undef QUARN_DEFINE_VQNEG_

#endif /* !defined(QUARN_ARM_NEON_QNEG_H) */
