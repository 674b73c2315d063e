/* One lane to memory.  Its bytes are copied, so ptr may have any alignment
 * (as with vst1) and NaN payloads survive; only those bytes are written.
 * lane is taken modulo the lane count, keeping a bad one inside val. */
#if !defined(QUARN_ARM_NEON_ST1_LANE_H)
#define QUARN_ARM_NEON_ST1_LANE_H

#include "types.h"

#define QUARN_DEFINE_VST1_LANE_(name, E, T, N)                           \
  QUARN_FUNCTION_ATTRIBUTES void                                         \
  name(E *ptr, quarn_##T##_t val, int lane) {                            \
    quarn_##T##_private val_ = quarn_##T##_to_private(val);              \
    const char *bytes_ = QUARN_REINTERPRET_CAST(const char *, &val_);   \
    memcpy(ptr, bytes_ + (lane & (N - 1)) * sizeof(*ptr), sizeof(*ptr)); \
  }
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_s8, int8_t, int8x8, 8)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_s16, int16_t, int16x4, 4)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_s32, int32_t, int32x2, 2)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_s64, int64_t, int64x1, 1)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_u8, uint8_t, uint8x8, 8)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_u16, uint16_t, uint16x4, 4)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_u32, uint32_t, uint32x2, 2)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_u64, uint64_t, uint64x1, 1)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_f32, quarn_float32_t, float32x2, 2)
QUARN_DEFINE_VST1_LANE_(quarn_vst1_lane_f64, quarn_float64_t, float64x1, 1)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_s8, int8_t, int8x16, 16)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_s16, int16_t, int16x8, 8)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_s32, int32_t, int32x4, 4)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_s64, int64_t, int64x2, 2)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_u8, uint8_t, uint8x16, 16)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_u16, uint16_t, uint16x8, 8)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_u32, uint32_t, uint32x4, 4)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_u64, uint64_t, uint64x2, 2)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_f32, quarn_float32_t, float32x4, 4)
QUARN_DEFINE_VST1_LANE_(quarn_vst1q_lane_f64, quarn_float64_t, float64x2, 2)
#undef QUARN_DEFINE_VST1_LANE_

#endif /* !defined(QUARN_ARM_NEON_ST1_LANE_H) */
