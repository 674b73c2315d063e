/* Halving subtract: bits 1 to width of the exact difference, i.e.
 * floor((a - b) / 2) for signed lanes (-31 and 58 give -45); for unsigned
 * lanes with a < b those bits of the negative difference (99 and 111 give
 * 250).  Nothing overflows or saturates. */
#if !defined(QUARN_ARM_NEON_HSUB_H)
#define QUARN_ARM_NEON_HSUB_H

#include "types.h"

/* The halving subtract helper of quarn-common.h on the lane views. */
#define QUARN_DEFINE_VHSUB_(name, T, W, top)                                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                     \
                         b_ = quarn_##T##_to_lanewise_(b), r_;                 \
    QUARN_HALVING_SUB(r_.values, a_.values, b_.values, W, top);                \
    return quarn_##T##_from_lanewise_(r_);                                     \
  }

QUARN_DEFINE_VHSUB_(quarn_vhsub_s8, int8x8, int16_t, 0)
QUARN_DEFINE_VHSUB_(quarn_vhsub_s16, int16x4, int32_t, 0)
QUARN_DEFINE_VHSUB_(quarn_vhsub_s32, int32x2, int64_t, 0)

QUARN_DEFINE_VHSUB_(quarn_vhsub_u8, uint8x8, uint16_t, 0x80)
QUARN_DEFINE_VHSUB_(quarn_vhsub_u16, uint16x4, uint32_t, 0x8000)
QUARN_DEFINE_VHSUB_(quarn_vhsub_u32, uint32x2, uint64_t, 0x80000000u)
QUARN_DEFINE_VHSUB_(quarn_vhsubq_s8, int8x16, int16_t, 0)
QUARN_DEFINE_VHSUB_(quarn_vhsubq_s16, int16x8, int32_t, 0)
QUARN_DEFINE_VHSUB_(quarn_vhsubq_s32, int32x4, int64_t, 0)
QUARN_DEFINE_VHSUB_(quarn_vhsubq_u8, uint8x16, uint16_t, 0x80)
QUARN_DEFINE_VHSUB_(quarn_vhsubq_u16, uint16x8, uint32_t, 0x8000)
QUARN_DEFINE_VHSUB_(quarn_vhsubq_u32, uint32x4, uint64_t, 0x80000000u)

#undef QUARN_DEFINE_VHSUB_

#endif /* !defined(QUARN_ARM_NEON_HSUB_H) */
