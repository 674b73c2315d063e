/* Bitwise not of every lane; the lane type only names the vector.  No
 * native branch: the vector expression compiles to the same PCMPEQD (all
 * ones) and PXOR a hand-written form would use (on 32-bit x86 through the
 * lane-wise views). */
#if !defined(QUARN_ARM_NEON_MVN_H)
#define QUARN_ARM_NEON_MVN_H

#include "types.h"

#define QUARN_DEFINE_VMVN_(name, T)                             \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                       \
  name(quarn_##T##_t a) {                                       \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), r_;  \
    r_.values = ~a_.values;                                     \
    return quarn_##T##_from_lanewise_(r_);                      \
  }
QUARN_DEFINE_VMVN_(quarn_vmvn_s8, int8x8)
QUARN_DEFINE_VMVN_(quarn_vmvn_s16, int16x4)
QUARN_DEFINE_VMVN_(quarn_vmvn_s32, int32x2)
QUARN_DEFINE_VMVN_(quarn_vmvn_u8, uint8x8)
QUARN_DEFINE_VMVN_(quarn_vmvn_u16, uint16x4)
QUARN_DEFINE_VMVN_(quarn_vmvn_u32, uint32x2)
QUARN_DEFINE_VMVN_(quarn_vmvnq_s8, int8x16)
QUARN_DEFINE_VMVN_(quarn_vmvnq_s16, int16x8)
QUARN_DEFINE_VMVN_(quarn_vmvnq_s32, int32x4)
QUARN_DEFINE_VMVN_(quarn_vmvnq_u8, uint8x16)
QUARN_DEFINE_VMVN_(quarn_vmvnq_u16, uint16x8)
QUARN_DEFINE_VMVN_(quarn_vmvnq_u32, uint32x4)
#undef QUARN_DEFINE_VMVN_

#endif /* !defined(QUARN_ARM_NEON_MVN_H) */
