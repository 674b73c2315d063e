/* 8-bit dot products: each 32-bit lane i adds the four products of lanes
 * 4i .. 4i+3 of a and b, widened first (sign extension for s32, zero
 * extension for u32).  The four-product sum is exact (at most 4 x 65025);
 * only the add into r wraps modulo 2 to the 32. */
#if !defined(QUARN_ARM_NEON_DOT_H)
#define QUARN_ARM_NEON_DOT_H

#include <stddef.h>

#include "add.h"

/* The four-product sums of every group, then one wrapping add into r. */
#define QUARN_DEFINE_VDOT_(name, acc, src, sum_t, n, add)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##acc##_t                                     \
  name(quarn_##acc##_t r, quarn_##src##_t a, quarn_##src##_t b) {               \
    quarn_##src##_private a_ = quarn_##src##_to_private(a),                     \
                          b_ = quarn_##src##_to_private(b);                     \
    quarn_##acc##_private sums_;                                                \
    QUARN_VECTORIZE                                                             \
    for (size_t i = 0; i < (n); i++) {                                          \
      sum_t sum = 0;                                                            \
      for (size_t j = 0; j < 4; j++)                                            \
        sum += QUARN_STATIC_CAST(sum_t, a_.values[4 * i + j]) * b_.values[4 * i + j]; \
      sums_.values[i] = sum;                                                    \
    }                                                                           \
    return add(r, quarn_##acc##_from_private(sums_));                           \
  }

QUARN_DEFINE_VDOT_(quarn_vdot_s32, int32x2, int8x8, int32_t, 2, quarn_vadd_s32)
QUARN_DEFINE_VDOT_(quarn_vdot_u32, uint32x2, uint8x8, uint32_t, 2, quarn_vadd_u32)
QUARN_DEFINE_VDOT_(quarn_vdotq_s32, int32x4, int8x16, int32_t, 4, quarn_vaddq_s32)
QUARN_DEFINE_VDOT_(quarn_vdotq_u32, uint32x4, uint8x16, uint32_t, 4, quarn_vaddq_u32)

#undef QUARN_DEFINE_VDOT_

#endif /* !defined(QUARN_ARM_NEON_DOT_H) */
