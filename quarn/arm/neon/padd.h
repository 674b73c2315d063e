/* Pairwise add of two 64-bit vectors: the sums of adjacent lanes of `a`
 * (a0+a1, a2+a3 ...), then those of `b`, each wrapping in the lane type
 * (added on unsigned views, so nothing overflows). */
#if !defined(QUARN_ARM_NEON_PADD_H)
#define QUARN_ARM_NEON_PADD_H

#include "types.h"

/* a and b side by side, seen as lanes of twice the width W: each holds one
 * pair, the even lane in its low half.  Adding the lane shifted right by
 * half its width puts the pair's sum (modulo 2 to the narrow width) in the
 * low half, which the narrowing conversion keeps. */
#define QUARN_DEFINE_VPADD_(name, T, W, half)                                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##W##_private w_;                                                    \
    quarn_##T##_private r_;                                                    \
    memcpy(&w_, &a, sizeof(a));                                                \
    memcpy(QUARN_REINTERPRET_CAST(unsigned char *, &w_) + sizeof(a), &b, sizeof(b)); \
    w_.values += w_.values >> half;                                            \
    r_.values = __builtin_convertvector(w_.values, __typeof__(r_.values));     \
    return quarn_##T##_from_private(r_);                                       \
  }
QUARN_DEFINE_VPADD_(quarn_vpadd_s16, int16x4, uint32x4, 16)
QUARN_DEFINE_VPADD_(quarn_vpadd_s32, int32x2, uint64x2, 32)
QUARN_DEFINE_VPADD_(quarn_vpadd_u16, uint16x4, uint32x4, 16)
QUARN_DEFINE_VPADD_(quarn_vpadd_u32, uint32x2, uint64x2, 32)
#undef QUARN_DEFINE_VPADD_

#endif /* !defined(QUARN_ARM_NEON_PADD_H) */
