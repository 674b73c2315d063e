/* Saturating rounding doubling multiply, high half: (2ab + 2^(width-1))
 * >> width, the exact 2ab / 2^width rounded to nearest with ties toward
 * plus infinity (1 * 16384 gives 1, -1 * 16384 gives 0).  Only the lane
 * minimum times itself leaves the range; it gives the lane maximum. */
#if !defined(QUARN_ARM_NEON_QRDMULH_H)
#define QUARN_ARM_NEON_QRDMULH_H

#include "qdmulh.h"

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vqrdmulhh_s16(int16_t a, int16_t b) {
  int32_t p = QUARN_STATIC_CAST(int32_t, a) * QUARN_STATIC_CAST(int32_t, b);
  /* formed in 64 bits: 2p + 2^15 passes the 32-bit range for -32768^2 */
  int64_t r = (QUARN_STATIC_CAST(int64_t, p) * 2 + 32768) >> 16;
  return (r > INT16_MAX) ? INT16_MAX : QUARN_STATIC_CAST(int16_t, r);
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqrdmulhs_s32(int32_t a, int32_t b) {
  /* the one pair whose doubled product does not fit in 64 bits */
  if (a == INT32_MIN && b == INT32_MIN)
    return INT32_MAX;
  int64_t p = QUARN_STATIC_CAST(int64_t, a) * QUARN_STATIC_CAST(int64_t, b);
  return QUARN_STATIC_CAST(int32_t, (p * 2 + INT64_C(2147483648)) >> 32);
}

#define QUARN_DEFINE_VQRDMULH_(name, T, helper)                              \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                   \
    return helper(a, b, 1);                                                  \
  }

QUARN_DEFINE_VQRDMULH_(quarn_vqrdmulh_s16, int16x4, quarn_neon_qdmulh_s16_)
QUARN_DEFINE_VQRDMULH_(quarn_vqrdmulh_s32, int32x2, quarn_neon_qdmulh_s32_)
QUARN_DEFINE_VQRDMULH_(quarn_vqrdmulhq_s16, int16x8, quarn_neon_qdmulhq_s16_)
QUARN_DEFINE_VQRDMULH_(quarn_vqrdmulhq_s32, int32x4, quarn_neon_qdmulhq_s32_)

#undef QUARN_DEFINE_VQRDMULH_

#endif /* !defined(QUARN_ARM_NEON_QRDMULH_H) */
