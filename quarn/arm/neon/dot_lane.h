/* Indexed 8-bit dot products: lane i of r adds the four products of group i
 * of a (lanes 4i .. 4i+3) with group `lane` of b; the rest of b takes no
 * part.  The four-product sum is exact; the add into r wraps modulo 2 to the
 * 32.  `lane` names a group of b (0..1, or 0..3 for the laneq forms, which
 * are 128 bits throughout); only those bits are read, as the instruction
 * encodes them, so no index leaves b. */
#if !defined(QUARN_ARM_NEON_DOT_LANE_H)
#define QUARN_ARM_NEON_DOT_LANE_H

#include <stddef.h>

#include "dot.h"

/* The plain dot product with group `lane` of b repeated in every group. */
#define QUARN_DEFINE_VDOT_LANE_(name, acc, src, n, groups, dot)                 \
  QUARN_FUNCTION_ATTRIBUTES quarn_##acc##_t                                     \
  name(quarn_##acc##_t r, quarn_##src##_t a, quarn_##src##_t b, int lane) {     \
    quarn_##src##_private b_ = quarn_##src##_to_private(b), group_;             \
    QUARN_VECTORIZE                                                             \
    for (size_t i = 0; i < 4 * (n); i++)                                        \
      group_.values[i] = b_.values[4 * (lane & ((groups) - 1)) + (i & 3)];     \
    return dot(r, a, quarn_##src##_from_private(group_));                       \
  }

QUARN_DEFINE_VDOT_LANE_(quarn_vdot_lane_s32, int32x2, int8x8, 2, 2, quarn_vdot_s32)
QUARN_DEFINE_VDOT_LANE_(quarn_vdot_lane_u32, uint32x2, uint8x8, 2, 2, quarn_vdot_u32)
QUARN_DEFINE_VDOT_LANE_(quarn_vdot_laneq_s32, int32x4, int8x16, 4, 4, quarn_vdotq_s32)
QUARN_DEFINE_VDOT_LANE_(quarn_vdot_laneq_u32, uint32x4, uint8x16, 4, 4, quarn_vdotq_u32)

#undef QUARN_DEFINE_VDOT_LANE_

#endif /* !defined(QUARN_ARM_NEON_DOT_LANE_H) */
