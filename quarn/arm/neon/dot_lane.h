/* Indexed 8-bit dot products: lane i of r adds the four products of group i
 * of a (lanes 4i .. 4i+3) with group `lane` of b; the rest of b takes no
 * part.  The four-product sum is exact; the add into r wraps modulo 2 to the
 * 32.  `lane` names a group of b (0..1, or 0..3 for the laneq forms, which
 * are 128 bits throughout); only those bits are read, as the instruction
 * encodes them, so no index leaves b. */
#if !defined(QUARN_ARM_NEON_DOT_LANE_H)
#define QUARN_ARM_NEON_DOT_LANE_H

#include "dot.h"

/* The plain dot product with group `lane` of b, one 32-bit lane of it,
 * broadcast to every group. */
#define QUARN_DEFINE_VDOT_LANE_(name, acc, src, view, groups, dot)              \
  QUARN_FUNCTION_ATTRIBUTES quarn_##acc##_t                                     \
  name(quarn_##acc##_t r, quarn_##src##_t a, quarn_##src##_t b, int lane) {     \
    quarn_##src##_private b_ = quarn_##src##_to_private(b);                     \
    quarn_##view##_private lanes_;                                              \
    lanes_.values = QUARN_REINTERPRET_CAST(__typeof__(lanes_.values), b_.values); \
    lanes_.values = (lanes_.values ^ lanes_.values) + lanes_.values[lane & ((groups) - 1)]; \
    b_.values = QUARN_REINTERPRET_CAST(__typeof__(b_.values), lanes_.values);     \
    return dot(r, a, quarn_##src##_from_private(b_));                           \
  }

QUARN_DEFINE_VDOT_LANE_(quarn_vdot_lane_s32, int32x2, int8x8, uint32x2, 2, quarn_vdot_s32)
QUARN_DEFINE_VDOT_LANE_(quarn_vdot_lane_u32, uint32x2, uint8x8, uint32x2, 2, quarn_vdot_u32)
QUARN_DEFINE_VDOT_LANE_(quarn_vdot_laneq_s32, int32x4, int8x16, uint32x4, 4, quarn_vdotq_s32)
QUARN_DEFINE_VDOT_LANE_(quarn_vdot_laneq_u32, uint32x4, uint8x16, uint32x4, 4, quarn_vdotq_u32)

#undef QUARN_DEFINE_VDOT_LANE_

#endif /* !defined(QUARN_ARM_NEON_DOT_LANE_H) */
