/* Population count of every byte (0 to 8), by the classic bit-slice sums
 * in 8-bit arithmetic.  A signed lane counts the bits of its pattern, so
 * -128 counts 1 and -1 counts 8. */
#if !defined(QUARN_ARM_NEON_CNT_H)
#define QUARN_ARM_NEON_CNT_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x_arm_neon_cntb(uint8_t v) {
  v = QUARN_STATIC_CAST(uint8_t, v - ((v >> 1) & 0x55));          /* 2-bit sums */
  v = QUARN_STATIC_CAST(uint8_t, (v & 0x33) + ((v >> 2) & 0x33)); /* 4-bit sums */
  return QUARN_STATIC_CAST(uint8_t, (v + (v >> 4)) & 0x0F);
}

#define QUARN_DEFINE_VCNT_(name, T, E, N)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                               \
  name(quarn_##T##_t a) {                                               \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;             \
    QUARN_VECTORIZE                                                     \
    for (int i = 0; i < N; i++) {                                       \
      uint8_t bits = QUARN_STATIC_CAST(uint8_t, a_.values[i]);          \
      r_.values[i] = QUARN_STATIC_CAST(E, quarn_x_arm_neon_cntb(bits)); \
    }                                                                   \
    return quarn_##T##_from_private(r_);                                \
  }
QUARN_DEFINE_VCNT_(quarn_vcnt_s8, int8x8, int8_t, 8)
QUARN_DEFINE_VCNT_(quarn_vcnt_u8, uint8x8, uint8_t, 8)
QUARN_DEFINE_VCNT_(quarn_vcntq_s8, int8x16, int8_t, 16)
QUARN_DEFINE_VCNT_(quarn_vcntq_u8, uint8x16, uint8_t, 16)
#undef QUARN_DEFINE_VCNT_

#endif /* !defined(QUARN_ARM_NEON_CNT_H) */
