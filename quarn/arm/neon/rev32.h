/* Reverse the lanes inside every 32-bit group: lane i takes lane i XOR 3
 * (bytes) or i XOR 1 (16-bit lanes).
 * Unsigned and float forms reinterpret their lanes as the signed vector of
 * the same shape (no lane converted) and run the signed form. */
#if !defined(QUARN_ARM_NEON_REV32_H)
#define QUARN_ARM_NEON_REV32_H

#include "reinterpret.h"

/* one shuffle of the lanes; the index list is the row's lane order */
#define QUARN_DEFINE_VREV32_(name, T, ...)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    r_.values = __builtin_shufflevector(a_.values, a_.values, __VA_ARGS__);    \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VREV32_(quarn_vrev32_s8, int8x8, 3, 2, 1, 0, 7, 6, 5, 4)
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vrev32_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* lanes 1, 0, 3, 2 of the low quarter-words */
  return _mm_movepi64_pi64(_mm_shufflelo_epi16(_mm_movpi64_epi64(a), 0xB1));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0, 3, 2);
  return quarn_int16x4_from_private(r_);
#endif
}

QUARN_DEFINE_VREV32_(quarn_vrev32q_s8, int8x16, 3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12)
QUARN_DEFINE_VREV32_(quarn_vrev32q_s16, int16x8, 1, 0, 3, 2, 5, 4, 7, 6)

#undef QUARN_DEFINE_VREV32_

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vrev32_u8(quarn_uint8x8_t a) {
  return quarn_vreinterpret_u8_s8(quarn_vrev32_s8(quarn_vreinterpret_s8_u8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vrev32_u16(quarn_uint16x4_t a) {
  return quarn_vreinterpret_u16_s16(quarn_vrev32_s16(quarn_vreinterpret_s16_u16(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vrev32q_u8(quarn_uint8x16_t a) {
  return quarn_vreinterpretq_u8_s8(quarn_vrev32q_s8(quarn_vreinterpretq_s8_u8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vrev32q_u16(quarn_uint16x8_t a) {
  return quarn_vreinterpretq_u16_s16(quarn_vrev32q_s16(quarn_vreinterpretq_s16_u16(a)));
}

#endif /* !defined(QUARN_ARM_NEON_REV32_H) */
