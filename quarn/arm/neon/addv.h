/* Across-vector sum, in the lane type.  Integer sums wrap (summed in
 * unsigned types, so nothing overflows on the way).  Float sums start at +0
 * and add lane by lane in order, rounding after each add: four -0.0 lanes
 * give +0, and the result is the same whatever pairing a vector unit would
 * choose. */
#if !defined(QUARN_ARM_NEON_ADDV_H)
#define QUARN_ARM_NEON_ADDV_H

#include "types.h"

/* E is the lane type, U the unsigned vector that carries the wrapping sum. */
#define QUARN_DEFINE_VADDV_INT_(name, T, E, U)              \
  QUARN_FUNCTION_ATTRIBUTES E                               \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);     \
    quarn_##U##_private u_;                                 \
    u_.values = QUARN_REINTERPRET_CAST(__typeof__(u_.values), a_.values); \
    return QUARN_STATIC_CAST(E, QUARN_REDUCE_ADD(u_.values)); \
  }

/* Starting at +0 only turns a -0 lane 0 into +0 (no later partial sum can
 * be -0 then), so AArch64 gives the lanes that add as one vector op and
 * starts at lane 0, which keeps the lanes in vector registers; x86 hosts
 * keep the plain scalar chain, as short there. */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_VADDV_FROM_LANE_0_ 0
#else
#  define QUARN_VADDV_FROM_LANE_0_ 1
#endif
#define QUARN_DEFINE_VADDV_FLOAT_(name, T, E, N)            \
  QUARN_FUNCTION_ATTRIBUTES E                               \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);     \
    E r = 0;                                                \
    if (QUARN_VADDV_FROM_LANE_0_) {                         \
      a_.values = a_.values + QUARN_STATIC_CAST(E, 0);      \
      r = a_.values[0];                                     \
    }                                                       \
    for (int i = QUARN_VADDV_FROM_LANE_0_; i < N; i++) {    \
      r += a_.values[i];                                    \
      QUARN_ROUND_TO_TYPE(r);                               \
    }                                                       \
    return r;                                               \
  }

QUARN_DEFINE_VADDV_INT_(quarn_vaddv_s8, int8x8, int8_t, uint8x8)
QUARN_DEFINE_VADDV_INT_(quarn_vaddv_s16, int16x4, int16_t, uint16x4)
QUARN_DEFINE_VADDV_INT_(quarn_vaddv_s32, int32x2, int32_t, uint32x2)
QUARN_DEFINE_VADDV_INT_(quarn_vaddv_u8, uint8x8, uint8_t, uint8x8)
QUARN_DEFINE_VADDV_INT_(quarn_vaddv_u16, uint16x4, uint16_t, uint16x4)
QUARN_DEFINE_VADDV_INT_(quarn_vaddv_u32, uint32x2, uint32_t, uint32x2)
QUARN_DEFINE_VADDV_FLOAT_(quarn_vaddv_f32, float32x2, quarn_float32_t, 2)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_s8, int8x16, int8_t, uint8x16)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_s16, int16x8, int16_t, uint16x8)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_s32, int32x4, int32_t, uint32x4)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_s64, int64x2, int64_t, uint64x2)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_u8, uint8x16, uint8_t, uint8x16)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_u16, uint16x8, uint16_t, uint16x8)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_u32, uint32x4, uint32_t, uint32x4)
QUARN_DEFINE_VADDV_INT_(quarn_vaddvq_u64, uint64x2, uint64_t, uint64x2)
QUARN_DEFINE_VADDV_FLOAT_(quarn_vaddvq_f32, float32x4, quarn_float32_t, 4)
QUARN_DEFINE_VADDV_FLOAT_(quarn_vaddvq_f64, float64x2, quarn_float64_t, 2)

#undef QUARN_DEFINE_VADDV_INT_
#undef QUARN_DEFINE_VADDV_FLOAT_
#undef QUARN_VADDV_FROM_LANE_0_

#endif /* !defined(QUARN_ARM_NEON_ADDV_H) */
