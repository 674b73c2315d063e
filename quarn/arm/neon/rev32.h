/* Reverse the lanes inside every 32-bit group: lane i takes lane i XOR 3
 * (bytes) or i XOR 1 (16-bit lanes).
 * Unsigned and float forms reinterpret their lanes as the signed vector of
 * the same shape (no lane converted) and run the signed form. */
#if !defined(QUARN_ARM_NEON_REV32_H)
#define QUARN_ARM_NEON_REV32_H

#include "reinterpret.h"
#include "rev16.h"

/* Where 8-byte vectors compute as 128-bit ones (32-bit x86), one shuffle of
 * the low quarter-words; x86-64 keeps the 8-byte shuffle in one register. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vrev32_s16(quarn_int16x4_t a) {
#if defined(QUARN_VECTOR64_AS_128)
  return _mm_movepi64_pi64(_mm_shufflelo_epi16(_mm_movpi64_epi64(a), 0xB1));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0, 3, 2);
  return quarn_int16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vrev32q_s16(quarn_int16x8_t a) {
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0, 3, 2, 5, 4, 7, 6);
  return quarn_int16x8_from_private(r_);
}

/* SSE2 has no byte shuffle: without SSSE3 the bytes swap inside 16-bit
 * groups, then the 16-bit groups swap in pairs. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vrev32_s8(quarn_int8x8_t a) {
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  return quarn_vreinterpret_s8_s16(quarn_vrev32_s16(quarn_vreinterpret_s16_s8(quarn_vrev16_s8(a))));
#else
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 3, 2, 1, 0, 7, 6, 5, 4);
  return quarn_int8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vrev32q_s8(quarn_int8x16_t a) {
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  return quarn_vreinterpretq_s8_s16(quarn_vrev32q_s16(quarn_vreinterpretq_s16_s8(quarn_vrev16q_s8(a))));
#else
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  return quarn_int8x16_from_private(r_);
#endif
}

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
