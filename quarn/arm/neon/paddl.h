/* Pairwise add long: result lane i sums the pair 2i, 2i+1, both sign- or
 * zero-extended to twice the width first, so the sum is exact (-128 + -128
 * is -256, 255 + 255 is 510). */
#if !defined(QUARN_ARM_NEON_PADDL_H)
#define QUARN_ARM_NEON_PADDL_H

#include "reinterpret.h"
#include "rev16.h"
#include "rev32.h"
#include "rev64.h"

/* A pair of lanes read as one lane of twice the width has the odd lane on
 * top and the even lane below.  A right shift by half the width gives the
 * odd lane; the even lane is a left shift by half the width (on the
 * unsigned view, so nothing overflows) and the same shift back, both
 * arithmetic for signed lanes and logical for unsigned ones.  The sum of
 * the two fits the wide lane. */
#define QUARN_DEFINE_VPADDL_(name, T, W, U, half, reinterpret)                \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                     \
  name(quarn_##T##_t a) {                                                     \
    quarn_##W##_lanewise w_ = quarn_##W##_to_lanewise_(reinterpret(a)), r_;   \
    quarn_##U##_lanewise even_;                                               \
    even_.values = QUARN_REINTERPRET_CAST(__typeof__(even_.values), w_.values) << (half); \
    r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), even_.values) >> (half); \
    r_.values += w_.values >> (half);                                         \
    return quarn_##W##_from_lanewise_(r_);                                    \
  }

/* Unsigned lanes where a shift and add is one instruction: the pair
 * swapped (rev16, rev32 or rev64) has the even lane on top, so both lanes
 * are a right shift by half the width, the second one accumulated.  (The
 * 64-bit 32-bit form keeps the mask: its swapped pair would leave the
 * vector registers.)  Elsewhere the even lane is the low half of the wide
 * lane, taken by the helper of quarn-common.h. */
#if defined(QUARN_AARCH64_SIMD)
#  define QUARN_DEFINE_VPADDL_U_(name, T, W, half, reinterpret, rev)          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                     \
  name(quarn_##T##_t a) {                                                     \
    quarn_##W##_private w_ = quarn_##W##_to_private(reinterpret(a)),          \
                        r_ = quarn_##W##_to_private(reinterpret(rev(a)));     \
    r_.values = (w_.values >> (half)) + (r_.values >> (half));                \
    return quarn_##W##_from_private(r_);                                      \
  }
#else
#  define QUARN_DEFINE_VPADDL_U_(name, T, W, half, reinterpret, rev)          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                     \
  name(quarn_##T##_t a) {                                                     \
    quarn_##W##_lanewise w_ = quarn_##W##_to_lanewise_(reinterpret(a)), r_;   \
    QUARN_LOW_HALVES(r_.values, w_.values, __typeof__(quarn_##T##_to_lanewise_(a).values[0])); \
    r_.values += w_.values >> (half);                                         \
    return quarn_##W##_from_lanewise_(r_);                                    \
  }
#endif

QUARN_DEFINE_VPADDL_(quarn_vpaddl_s8, int8x8, int16x4, uint16x4, 8, quarn_vreinterpret_s16_s8)
QUARN_DEFINE_VPADDL_(quarn_vpaddl_s16, int16x4, int32x2, uint32x2, 16, quarn_vreinterpret_s32_s16)
QUARN_DEFINE_VPADDL_(quarn_vpaddl_s32, int32x2, int64x1, uint64x1, 32, quarn_vreinterpret_s64_s32)
QUARN_DEFINE_VPADDL_U_(quarn_vpaddl_u8, uint8x8, uint16x4, 8, quarn_vreinterpret_u16_u8, quarn_vrev16_u8)
QUARN_DEFINE_VPADDL_U_(quarn_vpaddl_u16, uint16x4, uint32x2, 16, quarn_vreinterpret_u32_u16, quarn_vrev32_u16)
QUARN_DEFINE_VPADDL_(quarn_vpaddl_u32, uint32x2, uint64x1, uint64x1, 32, quarn_vreinterpret_u64_u32)
QUARN_DEFINE_VPADDL_(quarn_vpaddlq_s8, int8x16, int16x8, uint16x8, 8, quarn_vreinterpretq_s16_s8)
QUARN_DEFINE_VPADDL_(quarn_vpaddlq_s16, int16x8, int32x4, uint32x4, 16, quarn_vreinterpretq_s32_s16)
QUARN_DEFINE_VPADDL_(quarn_vpaddlq_s32, int32x4, int64x2, uint64x2, 32, quarn_vreinterpretq_s64_s32)
QUARN_DEFINE_VPADDL_U_(quarn_vpaddlq_u8, uint8x16, uint16x8, 8, quarn_vreinterpretq_u16_u8, quarn_vrev16q_u8)
QUARN_DEFINE_VPADDL_U_(quarn_vpaddlq_u16, uint16x8, uint32x4, 16, quarn_vreinterpretq_u32_u16, quarn_vrev32q_u16)
QUARN_DEFINE_VPADDL_U_(quarn_vpaddlq_u32, uint32x4, uint64x2, 32, quarn_vreinterpretq_u64_u32, quarn_vrev64q_u32)

#undef QUARN_DEFINE_VPADDL_
#undef QUARN_DEFINE_VPADDL_U_

#endif /* !defined(QUARN_ARM_NEON_PADDL_H) */
