/* Saturating rounding doubling multiply, high half, by one scalar: every
 * lane of `a` against the same `b`, with the lane rule of vqrdmulh. */
#if !defined(QUARN_ARM_NEON_QRDMULH_N_H)
#define QUARN_ARM_NEON_QRDMULH_N_H

#include "qrdmulh.h"

#define QUARN_DEFINE_VQRDMULH_N_(name, T, E, full)                           \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                    \
  name(quarn_##T##_t a, E b) {                                               \
    quarn_##T##_private b_ = quarn_##T##_to_private(a);                      \
    b_.values = (b_.values ^ b_.values) + b;  /* b in every lane */          \
    return full(a, quarn_##T##_from_private(b_));                            \
  }

QUARN_DEFINE_VQRDMULH_N_(quarn_vqrdmulh_n_s16, int16x4, int16_t, quarn_vqrdmulh_s16)
QUARN_DEFINE_VQRDMULH_N_(quarn_vqrdmulh_n_s32, int32x2, int32_t, quarn_vqrdmulh_s32)
QUARN_DEFINE_VQRDMULH_N_(quarn_vqrdmulhq_n_s16, int16x8, int16_t, quarn_vqrdmulhq_s16)
QUARN_DEFINE_VQRDMULH_N_(quarn_vqrdmulhq_n_s32, int32x4, int32_t, quarn_vqrdmulhq_s32)

#undef QUARN_DEFINE_VQRDMULH_N_

#endif /* !defined(QUARN_ARM_NEON_QRDMULH_N_H) */
