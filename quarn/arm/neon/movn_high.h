/* vmovn_high: r's lanes stay as the low half of the result, and each lane
 * of `a`, truncated to its low half of bits (no saturation), fills the high
 * half. */
#if !defined(QUARN_ARM_NEON_MOVN_HIGH_H)
#define QUARN_ARM_NEON_MOVN_HIGH_H

#include "combine.h"
#include "movn.h"

/* r joined with the narrowed a: vmovn holds each host's best narrowing. */
#define QUARN_DEFINE_VMOVN_HIGH_(name, narrow, Q, wide, nsfx, wsfx)          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##Q##_t                                   \
  name(quarn_##narrow##_t r, quarn_##wide##_t a) {                          \
    return quarn_vcombine_##nsfx(r, quarn_vmovn_##wsfx(a));                 \
  }
QUARN_DEFINE_VMOVN_HIGH_(quarn_vmovn_high_s16, int8x8, int8x16, int16x8, s8, s16)
QUARN_DEFINE_VMOVN_HIGH_(quarn_vmovn_high_s32, int16x4, int16x8, int32x4, s16, s32)
QUARN_DEFINE_VMOVN_HIGH_(quarn_vmovn_high_u16, uint8x8, uint8x16, uint16x8, u8, u16)
QUARN_DEFINE_VMOVN_HIGH_(quarn_vmovn_high_u32, uint16x4, uint16x8, uint32x4, u16, u32)
#undef QUARN_DEFINE_VMOVN_HIGH_

/* 64-bit lanes: where 8-byte vectors compute as 128-bit ones (32-bit x86)
 * the even 32-bit lanes of a go beside r directly, one register move
 * shorter there than the join.  The signed form comes after it. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovn_high_u64(quarn_uint32x2_t r, quarn_uint64x2_t a) {
#if defined(QUARN_VECTOR64_AS_128)
  return _mm_unpacklo_epi64(_mm_movpi64_epi64(r), _mm_shuffle_epi32(a, _MM_SHUFFLE(2, 0, 2, 0)));
#else
  return quarn_vcombine_u32(r, quarn_vmovn_u64(a));
#endif
}

/* the same bits as unsigned lanes */
QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovn_high_s64(quarn_int32x2_t r, quarn_int64x2_t a) {
  return quarn_vreinterpretq_s32_u32(quarn_vmovn_high_u64(quarn_vreinterpret_u32_s32(r), quarn_vreinterpretq_u64_s64(a)));
}

#endif /* !defined(QUARN_ARM_NEON_MOVN_HIGH_H) */
