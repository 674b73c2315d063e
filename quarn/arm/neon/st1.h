/* Whole-vector stores: ptr[i] = lane i, exactly 8 or 16 bytes written, no
 * alignment needed beyond the lane type's.  Bytes are copied, never
 * converted, so NaN payloads and negative zeros pass unchanged. */
#if !defined(QUARN_ARM_NEON_ST1_H)
#define QUARN_ARM_NEON_ST1_H

#include "types.h"

/* The private view is copied, not the lane-wise one, so a 64-bit form writes exactly sizeof of its
   private view, 8 bytes, even where lane-wise views are 128 bits wide; ptr must point to room for
   every lane. */
#define QUARN_DEFINE_VST1_(name, E, T)                       \
  QUARN_FUNCTION_ATTRIBUTES void                             \
  name(E *ptr, quarn_##T##_t val) {                          \
    quarn_##T##_private val_ = quarn_##T##_to_private(val);  \
    memcpy(ptr, &val_, sizeof(val_));                        \
  }
/* The arguments are the function name, the element type ptr points to, and the vector type:
   quarn_vst1_s16 stores four int16_t (8 bytes) and quarn_vst1q_s16 stores eight (16 bytes); the
   element type only sets the pointer type, while the byte count comes from the vector. */
QUARN_DEFINE_VST1_(quarn_vst1_s8, int8_t, int8x8)
QUARN_DEFINE_VST1_(quarn_vst1_s16, int16_t, int16x4)
QUARN_DEFINE_VST1_(quarn_vst1_s32, int32_t, int32x2)
QUARN_DEFINE_VST1_(quarn_vst1_s64, int64_t, int64x1)
QUARN_DEFINE_VST1_(quarn_vst1_u8, uint8_t, uint8x8)
QUARN_DEFINE_VST1_(quarn_vst1_u16, uint16_t, uint16x4)
QUARN_DEFINE_VST1_(quarn_vst1_u32, uint32_t, uint32x2)
QUARN_DEFINE_VST1_(quarn_vst1_u64, uint64_t, uint64x1)
QUARN_DEFINE_VST1_(quarn_vst1_f32, quarn_float32_t, float32x2)
QUARN_DEFINE_VST1_(quarn_vst1_f64, quarn_float64_t, float64x1)
QUARN_DEFINE_VST1_(quarn_vst1q_s8, int8_t, int8x16)
QUARN_DEFINE_VST1_(quarn_vst1q_s16, int16_t, int16x8)
QUARN_DEFINE_VST1_(quarn_vst1q_s32, int32_t, int32x4)
QUARN_DEFINE_VST1_(quarn_vst1q_s64, int64_t, int64x2)
QUARN_DEFINE_VST1_(quarn_vst1q_u8, uint8_t, uint8x16)
QUARN_DEFINE_VST1_(quarn_vst1q_u16, uint16_t, uint16x8)
QUARN_DEFINE_VST1_(quarn_vst1q_u32, uint32_t, uint32x4)
QUARN_DEFINE_VST1_(quarn_vst1q_u64, uint64_t, uint64x2)
QUARN_DEFINE_VST1_(quarn_vst1q_f32, quarn_float32_t, float32x4)
QUARN_DEFINE_VST1_(quarn_vst1q_f64, quarn_float64_t, float64x2)
#undef QUARN_DEFINE_VST1_

#endif /* !defined(QUARN_ARM_NEON_ST1_H) */
