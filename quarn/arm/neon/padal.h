/* Pairwise add long and accumulate: a + the pairwise add long of b, per
 * lane a[i] + b[2i] + b[2i+1] (b widened), wrapping in the wide type (an
 * accumulator lane 32767 plus the pair 1, 0 gives -32768). */
#if !defined(QUARN_ARM_NEON_PADAL_H)
#define QUARN_ARM_NEON_PADAL_H

#include "add.h"
#include "paddl.h"

/* Signed lanes: the odd and even lanes of b as in paddl.h, each added to
 * the accumulator on its own (in the unsigned view, which wraps), so that
 * AArch64 shifts and accumulates in one step (ssra) for both. */
#define QUARN_DEFINE_VPADAL_S_(name, W, T, U, half, reinterpret)                 \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                        \
  name(quarn_##W##_t a, quarn_##T##_t b) {                                       \
    quarn_##W##_lanewise w_ = quarn_##W##_to_lanewise_(reinterpret(b)), half_;   \
    quarn_##U##_lanewise r_ = quarn_##W##_to_unsigned_lanewise_(a), even_;     \
    half_.values = w_.values >> (half);                                          \
    r_.values += QUARN_REINTERPRET_CAST(__typeof__(r_.values), half_.values);    \
    even_.values = QUARN_REINTERPRET_CAST(__typeof__(even_.values), w_.values) << (half); \
    half_.values = QUARN_REINTERPRET_CAST(__typeof__(half_.values), even_.values) >> (half); \
    r_.values += QUARN_REINTERPRET_CAST(__typeof__(r_.values), half_.values);    \
    return quarn_##W##_from_unsigned_lanewise_(r_);                              \
  }

/* Unsigned lanes: the accumulator plus the pairwise add long; adding the
 * halves one by one saves nothing there (the even lane is a mask) and
 * costs on x86. */
#define QUARN_DEFINE_VPADAL_U_(name, W, T, add, paddl)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t               \
  name(quarn_##W##_t a, quarn_##T##_t b) {              \
    return add(a, paddl(b));                            \
  }

QUARN_DEFINE_VPADAL_S_(quarn_vpadal_s8, int16x4, int8x8, uint16x4, 8, quarn_vreinterpret_s16_s8)
QUARN_DEFINE_VPADAL_S_(quarn_vpadal_s16, int32x2, int16x4, uint32x2, 16, quarn_vreinterpret_s32_s16)
QUARN_DEFINE_VPADAL_S_(quarn_vpadal_s32, int64x1, int32x2, uint64x1, 32, quarn_vreinterpret_s64_s32)
QUARN_DEFINE_VPADAL_U_(quarn_vpadal_u8, uint16x4, uint8x8, quarn_vadd_u16, quarn_vpaddl_u8)
QUARN_DEFINE_VPADAL_U_(quarn_vpadal_u16, uint32x2, uint16x4, quarn_vadd_u32, quarn_vpaddl_u16)
QUARN_DEFINE_VPADAL_U_(quarn_vpadal_u32, uint64x1, uint32x2, quarn_vadd_u64, quarn_vpaddl_u32)
QUARN_DEFINE_VPADAL_S_(quarn_vpadalq_s8, int16x8, int8x16, uint16x8, 8, quarn_vreinterpretq_s16_s8)
QUARN_DEFINE_VPADAL_S_(quarn_vpadalq_s16, int32x4, int16x8, uint32x4, 16, quarn_vreinterpretq_s32_s16)
QUARN_DEFINE_VPADAL_S_(quarn_vpadalq_s32, int64x2, int32x4, uint64x2, 32, quarn_vreinterpretq_s64_s32)
QUARN_DEFINE_VPADAL_U_(quarn_vpadalq_u8, uint16x8, uint8x16, quarn_vaddq_u16, quarn_vpaddlq_u8)
QUARN_DEFINE_VPADAL_U_(quarn_vpadalq_u16, uint32x4, uint16x8, quarn_vaddq_u32, quarn_vpaddlq_u16)
QUARN_DEFINE_VPADAL_U_(quarn_vpadalq_u32, uint64x2, uint32x4, quarn_vaddq_u64, quarn_vpaddlq_u32)
#undef QUARN_DEFINE_VPADAL_S_
#undef QUARN_DEFINE_VPADAL_U_

#endif /* !defined(QUARN_ARM_NEON_PADAL_H) */
