/* Reverse the bytes inside every 16-bit group: lane i takes lane i XOR 1.
 * SSE2 alone has no byte shuffle (the compilers would go lane by lane):
 * there it is a rotate of each 16-bit group by 8 bits, two shifts and an
 * OR.  Unsigned forms reinterpret their lanes as the signed vector and run
 * the signed form. */
#if !defined(QUARN_ARM_NEON_REV16_H)
#define QUARN_ARM_NEON_REV16_H

#include "reinterpret.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vrev16_s8(quarn_int8x8_t a) {
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  quarn_uint16x4_lanewise w_ = quarn_uint16x4_to_lanewise_(quarn_vreinterpret_u16_s8(a));

  w_.values = (w_.values << 8) | (w_.values >> 8);
  return quarn_vreinterpret_s8_u16(quarn_uint16x4_from_lanewise_(w_));
#else
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0, 3, 2, 5, 4, 7, 6);
  return quarn_int8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vrev16q_s8(quarn_int8x16_t a) {
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  quarn_uint16x8_lanewise w_ = quarn_uint16x8_to_lanewise_(quarn_vreinterpretq_u16_s8(a));

  w_.values = (w_.values << 8) | (w_.values >> 8);
  return quarn_vreinterpretq_s8_u16(quarn_uint16x8_from_lanewise_(w_));
#else
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14);
  return quarn_int8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vrev16_u8(quarn_uint8x8_t a) {
  return quarn_vreinterpret_u8_s8(quarn_vrev16_s8(quarn_vreinterpret_s8_u8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vrev16q_u8(quarn_uint8x16_t a) {
  return quarn_vreinterpretq_u8_s8(quarn_vrev16q_s8(quarn_vreinterpretq_s8_u8(a)));
}

#endif /* !defined(QUARN_ARM_NEON_REV16_H) */
