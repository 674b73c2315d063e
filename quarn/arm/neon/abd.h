/* Absolute difference |a - b| of each lane pair, taken exactly and stored
 * modulo 2 to the lane width: the bits are the unsigned absolute
 * difference, so a signed lane reads 128 .. 255 (and the like) as negative
 * numbers (|-128 - 127| = 255 reads as -1). */
#if !defined(QUARN_ARM_NEON_ABD_H)
#define QUARN_ARM_NEON_ABD_H

#include "types.h"

/* d = a - b on unsigned views (it wraps into the lane's bits), negated
 * where a <= b (signed lanes compare as signed): (d ^ n) - n with n all
 * ones there. */
#define QUARN_DEFINE_VABD_(name, T, U)                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                     \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                    \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                       \
                        b_ = quarn_##T##_to_private(b), r_;                   \
    quarn_##U##_private d, n;                                                 \
    n.values = QUARN_REINTERPRET_CAST(__typeof__(n.values), a_.values <= b_.values); \
    d.values = QUARN_REINTERPRET_CAST(__typeof__(d.values), a_.values) -      \
               QUARN_REINTERPRET_CAST(__typeof__(d.values), b_.values);       \
    d.values = (d.values ^ n.values) - n.values;                              \
    r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), d.values);      \
    return quarn_##T##_from_private(r_);                                      \
  }

QUARN_DEFINE_VABD_(quarn_vabd_s8, int8x8, uint8x8)
QUARN_DEFINE_VABD_(quarn_vabd_s16, int16x4, uint16x4)
QUARN_DEFINE_VABD_(quarn_vabd_u8, uint8x8, uint8x8)
QUARN_DEFINE_VABD_(quarn_vabd_u16, uint16x4, uint16x4)
QUARN_DEFINE_VABD_(quarn_vabd_u32, uint32x2, uint32x2)
QUARN_DEFINE_VABD_(quarn_vabdq_s8, int8x16, uint8x16)
QUARN_DEFINE_VABD_(quarn_vabdq_s16, int16x8, uint16x8)
QUARN_DEFINE_VABD_(quarn_vabdq_s32, int32x4, uint32x4)
QUARN_DEFINE_VABD_(quarn_vabdq_u8, uint8x16, uint8x16)
QUARN_DEFINE_VABD_(quarn_vabdq_u16, uint16x8, uint16x8)
QUARN_DEFINE_VABD_(quarn_vabdq_u32, uint32x4, uint32x4)

#undef QUARN_DEFINE_VABD_

#endif /* !defined(QUARN_ARM_NEON_ABD_H) */
