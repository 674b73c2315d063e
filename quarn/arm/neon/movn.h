/* Narrowing moves truncate each lane to its low half of bits, the signed
 * forms reading the kept bits as signed.  No saturation here (that is
 * vqmovn). */
#if !defined(QUARN_ARM_NEON_MOVN_H)
#define QUARN_ARM_NEON_MOVN_H

#include "types.h"

/* The element conversion keeps the low bits; GCC and Clang define the
 * signed out-of-range case as exactly that wrap. */
#define QUARN_DEFINE_VMOVN_(name, wide, narrow)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##narrow##_t                                \
  name(quarn_##wide##_t a) {                                                  \
    quarn_##wide##_private a_ = quarn_##wide##_to_private(a);                 \
    quarn_##narrow##_private r_;                                              \
    r_.values = __builtin_convertvector(a_.values, __typeof__(r_.values));    \
    return quarn_##narrow##_from_private(r_);                                 \
  }

QUARN_DEFINE_VMOVN_(quarn_vmovn_s16, int16x8, int8x8)
QUARN_DEFINE_VMOVN_(quarn_vmovn_s32, int32x4, int16x4)
QUARN_DEFINE_VMOVN_(quarn_vmovn_s64, int64x2, int32x2)
QUARN_DEFINE_VMOVN_(quarn_vmovn_u16, uint16x8, uint8x8)
QUARN_DEFINE_VMOVN_(quarn_vmovn_u32, uint32x4, uint16x4)
QUARN_DEFINE_VMOVN_(quarn_vmovn_u64, uint64x2, uint32x2)

#undef QUARN_DEFINE_VMOVN_

#endif /* !defined(QUARN_ARM_NEON_MOVN_H) */
