/* Sum of the lanes in twice the lane width: each lane sign- or
 * zero-extended, then added.  The sum is exact; sixteen 8-bit, eight 16-bit
 * or four 32-bit lanes cannot leave the doubled width, so even the signed
 * sums never overflow. */
#if !defined(QUARN_ARM_NEON_ADDLV_H)
#define QUARN_ARM_NEON_ADDLV_H

#include "types.h"

/* The byte sums and the 16-bit q ones keep their loop on every target:
 * GCC -O3 unrolls them inside a caller's loop into scalar adds. */
#define QUARN_DEFINE_VADDLV_(name, T, W, N, loop)           \
  QUARN_FUNCTION_ATTRIBUTES W                               \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);     \
    W r = 0;                                                \
    loop                                                    \
    for (int i = 0; i < N; i++) {                           \
      r = QUARN_STATIC_CAST(W, r + a_.values[i]);           \
    }                                                       \
    return r;                                               \
  }

QUARN_DEFINE_VADDLV_(quarn_vaddlv_s8, int8x8, int16_t, 8, QUARN_KEEP_LANE_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlv_s16, int16x4, int32_t, 4, QUARN_REDUCTION_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlv_s32, int32x2, int64_t, 2, QUARN_REDUCTION_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlv_u8, uint8x8, uint16_t, 8, QUARN_KEEP_LANE_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlv_u16, uint16x4, uint32_t, 4, QUARN_REDUCTION_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlv_u32, uint32x2, uint64_t, 2, QUARN_REDUCTION_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlvq_s8, int8x16, int16_t, 16, QUARN_KEEP_LANE_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlvq_s16, int16x8, int32_t, 8, QUARN_KEEP_LANE_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlvq_s32, int32x4, int64_t, 4, QUARN_REDUCTION_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlvq_u8, uint8x16, uint16_t, 16, QUARN_KEEP_LANE_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlvq_u16, uint16x8, uint32_t, 8, QUARN_KEEP_LANE_LOOP)
QUARN_DEFINE_VADDLV_(quarn_vaddlvq_u32, uint32x4, uint64_t, 4, QUARN_REDUCTION_LOOP)

#undef QUARN_DEFINE_VADDLV_

#endif /* !defined(QUARN_ARM_NEON_ADDLV_H) */
