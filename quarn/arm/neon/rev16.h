/* Reverse the bytes inside every 16-bit group: lane i takes lane i XOR 1.
 * Unsigned and float forms reinterpret their lanes as the signed vector of
 * the same shape (no lane converted) and run the signed form. */
#if !defined(QUARN_ARM_NEON_REV16_H)
#define QUARN_ARM_NEON_REV16_H

#include "reinterpret.h"

/* one shuffle of the lanes; the index list is the row's lane order */
#define QUARN_DEFINE_VREV16_(name, T, ...)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    r_.values = __builtin_shufflevector(a_.values, a_.values, __VA_ARGS__);    \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VREV16_(quarn_vrev16_s8, int8x8, 1, 0, 3, 2, 5, 4, 7, 6)
QUARN_DEFINE_VREV16_(quarn_vrev16q_s8, int8x16, 1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14)

#undef QUARN_DEFINE_VREV16_

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vrev16_u8(quarn_uint8x8_t a) {
  return quarn_vreinterpret_u8_s8(quarn_vrev16_s8(quarn_vreinterpret_s8_u8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vrev16q_u8(quarn_uint8x16_t a) {
  return quarn_vreinterpretq_u8_s8(quarn_vrev16q_s8(quarn_vreinterpretq_s8_u8(a)));
}

#endif /* !defined(QUARN_ARM_NEON_REV16_H) */
