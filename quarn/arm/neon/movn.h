/* Narrowing moves truncate each lane to its low half of bits, the signed
 * forms reading the kept bits as signed.  No saturation here (that is
 * vqmovn). */
#if !defined(QUARN_ARM_NEON_MOVN_H)
#define QUARN_ARM_NEON_MOVN_H

#include "get_low.h"
#include "reinterpret.h"
#include "uzp1.h"

/* On x86 the truncation is the even narrow lanes of `a`, which uzp1 builds
 * best there (one byte shuffle with SSSE3, a mask or shift and a pack on
 * SSE2 alone).  Elsewhere the element conversion keeps the low bits; GCC and
 * Clang define the signed out-of-range case as exactly that wrap. */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_DEFINE_VMOVN_(name, wide, narrow, Q, wsfx, nsfx)            \
  QUARN_FUNCTION_ATTRIBUTES quarn_##narrow##_t                               \
  name(quarn_##wide##_t a) {                                                 \
    quarn_##Q##_t lanes = quarn_vreinterpretq_##nsfx##_##wsfx(a);            \
    return quarn_vget_low_##nsfx(quarn_vuzp1q_##nsfx(lanes, lanes));         \
  }
#else
#  define QUARN_DEFINE_VMOVN_(name, wide, narrow, Q, wsfx, nsfx)            \
  QUARN_FUNCTION_ATTRIBUTES quarn_##narrow##_t                               \
  name(quarn_##wide##_t a) {                                                 \
    quarn_##wide##_private a_ = quarn_##wide##_to_private(a);                \
    quarn_##narrow##_private r_;                                             \
    r_.values = __builtin_convertvector(a_.values, __typeof__(r_.values));   \
    return quarn_##narrow##_from_private(r_);                                \
  }
#endif

QUARN_DEFINE_VMOVN_(quarn_vmovn_s16, int16x8, int8x8, int8x16, s16, s8)
QUARN_DEFINE_VMOVN_(quarn_vmovn_s32, int32x4, int16x4, int16x8, s32, s16)
QUARN_DEFINE_VMOVN_(quarn_vmovn_s64, int64x2, int32x2, int32x4, s64, s32)
QUARN_DEFINE_VMOVN_(quarn_vmovn_u16, uint16x8, uint8x8, uint8x16, u16, u8)
QUARN_DEFINE_VMOVN_(quarn_vmovn_u32, uint32x4, uint16x4, uint16x8, u32, u16)
QUARN_DEFINE_VMOVN_(quarn_vmovn_u64, uint64x2, uint32x2, uint32x4, u64, u32)

#undef QUARN_DEFINE_VMOVN_

#endif /* !defined(QUARN_ARM_NEON_MOVN_H) */
