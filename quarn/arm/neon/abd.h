/* Absolute difference |a - b| of each lane pair, taken exactly and stored
 * modulo 2 to the lane width: the bits are the unsigned absolute
 * difference, so a signed lane reads 128 .. 255 (and the like) as negative
 * numbers (|-128 - 127| = 255 reads as -1). */
#if !defined(QUARN_ARM_NEON_ABD_H)
#define QUARN_ARM_NEON_ABD_H

#include "types.h"

/* max - min, wrapping, read as unsigned is the exact |a - b|.  C has no
 * vector max, so it and min are taken lane by lane; GCC vectorises them and
 * makes the difference one sabd/uabd. */
#define QUARN_DEFINE_VABD_(name, T, U, N)                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                       \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                         \
                        b_ = quarn_##T##_to_private(b), max_, min_;             \
    quarn_##U##_private umax_, umin_;                                           \
    QUARN_VECTORIZE                                                             \
    for (int i = 0; i < N; i++) {                                               \
      max_.values[i] = a_.values[i] > b_.values[i] ? a_.values[i] : b_.values[i]; \
      min_.values[i] = a_.values[i] > b_.values[i] ? b_.values[i] : a_.values[i]; \
    }                                                                           \
    memcpy(&umax_, &max_, sizeof(umax_));                                       \
    memcpy(&umin_, &min_, sizeof(umin_));                                       \
    umax_.values -= umin_.values;                                               \
    memcpy(&max_, &umax_, sizeof(max_));                                        \
    return quarn_##T##_from_private(max_);                                      \
  }
QUARN_DEFINE_VABD_(quarn_vabd_s8, int8x8, uint8x8, 8)
QUARN_DEFINE_VABD_(quarn_vabd_s16, int16x4, uint16x4, 4)
/* (vabd_s32 is no published form; abdl needs it.) */
QUARN_DEFINE_VABD_(quarn_vabd_s32_, int32x2, uint32x2, 2)
QUARN_DEFINE_VABD_(quarn_vabd_u8, uint8x8, uint8x8, 8)
QUARN_DEFINE_VABD_(quarn_vabd_u16, uint16x4, uint16x4, 4)
QUARN_DEFINE_VABD_(quarn_vabd_u32, uint32x2, uint32x2, 2)
QUARN_DEFINE_VABD_(quarn_vabdq_s8, int8x16, uint8x16, 16)
QUARN_DEFINE_VABD_(quarn_vabdq_s16, int16x8, uint16x8, 8)
QUARN_DEFINE_VABD_(quarn_vabdq_s32, int32x4, uint32x4, 4)
QUARN_DEFINE_VABD_(quarn_vabdq_u8, uint8x16, uint8x16, 16)
QUARN_DEFINE_VABD_(quarn_vabdq_u16, uint16x8, uint16x8, 8)
QUARN_DEFINE_VABD_(quarn_vabdq_u32, uint32x4, uint32x4, 4)
#undef QUARN_DEFINE_VABD_

#endif /* !defined(QUARN_ARM_NEON_ABD_H) */
