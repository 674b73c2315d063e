/* Reverse the lanes inside every 64-bit group: lane i takes lane i XOR 7
 * (bytes), i XOR 3 (16-bit lanes) or i XOR 1 (32-bit lanes).
 * Unsigned and float forms reinterpret their lanes as the signed vector of
 * the same shape (no lane converted) and run the signed form. */
#if !defined(QUARN_ARM_NEON_REV64_H)
#define QUARN_ARM_NEON_REV64_H

#include "types.h"

/* one shuffle of the lanes; the index list is the row's lane order */
#define QUARN_DEFINE_VREV64_(name, T, ...)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    r_.values = __builtin_shufflevector(a_.values, a_.values, __VA_ARGS__);    \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VREV64_(quarn_vrev64_s8, int8x8, 7, 6, 5, 4, 3, 2, 1, 0)
QUARN_DEFINE_VREV64_(quarn_vrev64_s16, int16x4, 3, 2, 1, 0)
QUARN_DEFINE_VREV64_(quarn_vrev64_s32, int32x2, 1, 0)
QUARN_DEFINE_VREV64_(quarn_vrev64q_s8, int8x16, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8)
QUARN_DEFINE_VREV64_(quarn_vrev64q_s16, int16x8, 3, 2, 1, 0, 7, 6, 5, 4)
QUARN_DEFINE_VREV64_(quarn_vrev64q_s32, int32x4, 1, 0, 3, 2)

#undef QUARN_DEFINE_VREV64_

/* the same bits as the signed vector, through the private views */
#define QUARN_DEFINE_VREV64_VIA_(name, T, S, signed_form)                     \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    quarn_##S##_private s_;                                                    \
    memcpy(&s_, &a_, sizeof(s_));                                              \
    s_ = quarn_##S##_to_private(signed_form(quarn_##S##_from_private(s_)));    \
    memcpy(&r_, &s_, sizeof(r_));                                              \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VREV64_VIA_(quarn_vrev64_u8, uint8x8, int8x8, quarn_vrev64_s8)
QUARN_DEFINE_VREV64_VIA_(quarn_vrev64_u16, uint16x4, int16x4, quarn_vrev64_s16)
QUARN_DEFINE_VREV64_VIA_(quarn_vrev64_u32, uint32x2, int32x2, quarn_vrev64_s32)
QUARN_DEFINE_VREV64_VIA_(quarn_vrev64_f32, float32x2, int32x2, quarn_vrev64_s32)
QUARN_DEFINE_VREV64_VIA_(quarn_vrev64q_u8, uint8x16, int8x16, quarn_vrev64q_s8)
QUARN_DEFINE_VREV64_VIA_(quarn_vrev64q_u16, uint16x8, int16x8, quarn_vrev64q_s16)
QUARN_DEFINE_VREV64_VIA_(quarn_vrev64q_u32, uint32x4, int32x4, quarn_vrev64q_s32)
QUARN_DEFINE_VREV64_VIA_(quarn_vrev64q_f32, float32x4, int32x4, quarn_vrev64q_s32)

#undef QUARN_DEFINE_VREV64_VIA_

#endif /* !defined(QUARN_ARM_NEON_REV64_H) */
