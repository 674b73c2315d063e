/* Pairwise add of two 64-bit vectors: the sums of adjacent lanes of `a`
 * (a0+a1, a2+a3 ...), then those of `b`, each wrapping in the lane type
 * (added on unsigned views, so nothing overflows). */
#if !defined(QUARN_ARM_NEON_PADD_H)
#define QUARN_ARM_NEON_PADD_H

#include "types.h"

/* U is the lane type's unsigned twin, N the lane count. */
#define QUARN_DEFINE_VPADD_(name, T, E, U, N)                                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    for (int i = 0; i < N / 2; i++) {                                          \
      r_.values[i] = QUARN_STATIC_CAST(E, QUARN_STATIC_CAST(U,                 \
          QUARN_STATIC_CAST(U, a_.values[2 * i]) + QUARN_STATIC_CAST(U, a_.values[2 * i + 1]))); \
      r_.values[N / 2 + i] = QUARN_STATIC_CAST(E, QUARN_STATIC_CAST(U,         \
          QUARN_STATIC_CAST(U, b_.values[2 * i]) + QUARN_STATIC_CAST(U, b_.values[2 * i + 1]))); \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }
QUARN_DEFINE_VPADD_(quarn_vpadd_s16, int16x4, int16_t, uint16_t, 4)
QUARN_DEFINE_VPADD_(quarn_vpadd_s32, int32x2, int32_t, uint32_t, 2)
QUARN_DEFINE_VPADD_(quarn_vpadd_u16, uint16x4, uint16_t, uint16_t, 4)
QUARN_DEFINE_VPADD_(quarn_vpadd_u32, uint32x2, uint32_t, uint32_t, 2)
#undef QUARN_DEFINE_VPADD_

#endif /* !defined(QUARN_ARM_NEON_PADD_H) */
