/* Pairwise add long and accumulate: a + the pairwise add long of b, per
 * lane a[i] + b[2i] + b[2i+1] (b widened), wrapping in the wide type (an
 * accumulator lane 32767 plus the pair 1, 0 gives -32768). */
#if !defined(QUARN_ARM_NEON_PADAL_H)
#define QUARN_ARM_NEON_PADAL_H

#include "add.h"
#include "paddl.h"

#define QUARN_DEFINE_VPADAL_(name, W, N, add, paddl)   \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t              \
  name(quarn_##W##_t a, quarn_##N##_t b) {             \
    return add(a, paddl(b));                           \
  }
QUARN_DEFINE_VPADAL_(quarn_vpadal_s8, int16x4, int8x8, quarn_vadd_s16, quarn_vpaddl_s8)
QUARN_DEFINE_VPADAL_(quarn_vpadal_s16, int32x2, int16x4, quarn_vadd_s32, quarn_vpaddl_s16)
QUARN_DEFINE_VPADAL_(quarn_vpadal_s32, int64x1, int32x2, quarn_vadd_s64, quarn_vpaddl_s32)
QUARN_DEFINE_VPADAL_(quarn_vpadal_u8, uint16x4, uint8x8, quarn_vadd_u16, quarn_vpaddl_u8)
QUARN_DEFINE_VPADAL_(quarn_vpadal_u16, uint32x2, uint16x4, quarn_vadd_u32, quarn_vpaddl_u16)
QUARN_DEFINE_VPADAL_(quarn_vpadal_u32, uint64x1, uint32x2, quarn_vadd_u64, quarn_vpaddl_u32)
QUARN_DEFINE_VPADAL_(quarn_vpadalq_s8, int16x8, int8x16, quarn_vaddq_s16, quarn_vpaddlq_s8)
QUARN_DEFINE_VPADAL_(quarn_vpadalq_s16, int32x4, int16x8, quarn_vaddq_s32, quarn_vpaddlq_s16)
QUARN_DEFINE_VPADAL_(quarn_vpadalq_s32, int64x2, int32x4, quarn_vaddq_s64, quarn_vpaddlq_s32)
QUARN_DEFINE_VPADAL_(quarn_vpadalq_u8, uint16x8, uint8x16, quarn_vaddq_u16, quarn_vpaddlq_u8)
QUARN_DEFINE_VPADAL_(quarn_vpadalq_u16, uint32x4, uint16x8, quarn_vaddq_u32, quarn_vpaddlq_u16)
QUARN_DEFINE_VPADAL_(quarn_vpadalq_u32, uint64x2, uint32x4, quarn_vaddq_u64, quarn_vpaddlq_u32)
#undef QUARN_DEFINE_VPADAL_

#endif /* !defined(QUARN_ARM_NEON_PADAL_H) */
