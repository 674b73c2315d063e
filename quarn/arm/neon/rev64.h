/* Reverse the lanes inside every 64-bit group: lane i takes lane i XOR 7
 * (bytes), i XOR 3 (16-bit lanes) or i XOR 1 (32-bit lanes).
 * Unsigned and float forms reinterpret their lanes as the signed vector of
 * the same shape (no lane converted) and run the signed form. */
#if !defined(QUARN_ARM_NEON_REV64_H)
#define QUARN_ARM_NEON_REV64_H

#include "combine.h"
#include "get_low.h"
#include "reinterpret.h"
#include "rev16.h"

/* one shuffle of the lanes; the index list is the row's lane order */
#define QUARN_DEFINE_VREV64_(name, T, ...)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    r_.values = __builtin_shufflevector(a_.values, a_.values, __VA_ARGS__);    \
    return quarn_##T##_from_private(r_);                                       \
  }

/* two 32-bit lanes: as short lane by lane on every host */
QUARN_DEFINE_VREV64_(quarn_vrev64_s32, int32x2, 1, 0)
QUARN_DEFINE_VREV64_(quarn_vrev64q_s16, int16x8, 3, 2, 1, 0, 7, 6, 5, 4)
QUARN_DEFINE_VREV64_(quarn_vrev64q_s32, int32x4, 1, 0, 3, 2)

/* After the q form it uses: where 8-byte vectors compute as 128-bit ones
 * (32-bit x86) the 16-bit form is the low half of the q form on a doubled. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vrev64_s16(quarn_int16x4_t a) {
#if defined(QUARN_VECTOR64_AS_128)
  return quarn_vget_low_s16(quarn_vrev64q_s16(quarn_vcombine_s16(a, a)));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 3, 2, 1, 0);
  return quarn_int16x4_from_private(r_);
#endif
}

#undef QUARN_DEFINE_VREV64_

/* SSE2 has no byte shuffle: without SSSE3 the bytes swap inside 16-bit
 * groups, then the 16-bit groups reverse in fours. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vrev64_s8(quarn_int8x8_t a) {
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  return quarn_vreinterpret_s8_s16(quarn_vrev64_s16(quarn_vreinterpret_s16_s8(quarn_vrev16_s8(a))));
#else
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 7, 6, 5, 4, 3, 2, 1, 0);
  return quarn_int8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vrev64q_s8(quarn_int8x16_t a) {
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  return quarn_vreinterpretq_s8_s16(quarn_vrev64q_s16(quarn_vreinterpretq_s16_s8(quarn_vrev16q_s8(a))));
#else
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), r_;

  r_.values = __builtin_shufflevector(a_.values, a_.values, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
  return quarn_int8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vrev64_u8(quarn_uint8x8_t a) {
  return quarn_vreinterpret_u8_s8(quarn_vrev64_s8(quarn_vreinterpret_s8_u8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vrev64_u16(quarn_uint16x4_t a) {
  return quarn_vreinterpret_u16_s16(quarn_vrev64_s16(quarn_vreinterpret_s16_u16(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vrev64_u32(quarn_uint32x2_t a) {
  return quarn_vreinterpret_u32_s32(quarn_vrev64_s32(quarn_vreinterpret_s32_u32(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrev64_f32(quarn_float32x2_t a) {
  return quarn_vreinterpret_f32_s32(quarn_vrev64_s32(quarn_vreinterpret_s32_f32(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vrev64q_u8(quarn_uint8x16_t a) {
  return quarn_vreinterpretq_u8_s8(quarn_vrev64q_s8(quarn_vreinterpretq_s8_u8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vrev64q_u16(quarn_uint16x8_t a) {
  return quarn_vreinterpretq_u16_s16(quarn_vrev64q_s16(quarn_vreinterpretq_s16_u16(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vrev64q_u32(quarn_uint32x4_t a) {
  return quarn_vreinterpretq_u32_s32(quarn_vrev64q_s32(quarn_vreinterpretq_s32_u32(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrev64q_f32(quarn_float32x4_t a) {
  return quarn_vreinterpretq_f32_s32(quarn_vrev64q_s32(quarn_vreinterpretq_s32_f32(a)));
}

#endif /* !defined(QUARN_ARM_NEON_REV64_H) */
