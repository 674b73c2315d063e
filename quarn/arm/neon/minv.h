/* The smallest lane, by a scan in lane order that replaces the running value
 * only with a strictly smaller lane: of tied lanes (+0 against -0 as well)
 * the first wins, and a NaN anywhere wins over numbers (the last NaN seen).
 * Integer scans start at the type's maximum, so compilers can use the host's
 * vector min; float scans start at lane 0, which is the same as starting at
 * +infinity. */
#if !defined(QUARN_ARM_NEON_MINV_H)
#define QUARN_ARM_NEON_MINV_H

#include "types.h"

#define QUARN_DEFINE_VMINV_INT_(name, T, E, N, start)       \
  QUARN_FUNCTION_ATTRIBUTES E                               \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);     \
    E r = start;                                            \
    for (int i = 0; i < N; i++) {                           \
      r = a_.values[i] < r ? a_.values[i] : r;              \
    }                                                       \
    return r;                                               \
  }

/* x != x: a NaN lane always takes over; a number never replaces a NaN. */
#define QUARN_DEFINE_VMINV_FLOAT_(name, T, E, N)            \
  QUARN_FUNCTION_ATTRIBUTES E                               \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);     \
    E r = a_.values[0];                                     \
    for (int i = 1; i < N; i++) {                           \
      E x = a_.values[i];                                   \
      r = (x < r || x != x) ? x : r;                        \
    }                                                       \
    return r;                                               \
  }

QUARN_DEFINE_VMINV_INT_(quarn_vminv_s8, int8x8, int8_t, 8, INT8_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminv_s16, int16x4, int16_t, 4, INT16_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminv_s32, int32x2, int32_t, 2, INT32_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminv_u8, uint8x8, uint8_t, 8, UINT8_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminv_u16, uint16x4, uint16_t, 4, UINT16_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminv_u32, uint32x2, uint32_t, 2, UINT32_MAX)
QUARN_DEFINE_VMINV_FLOAT_(quarn_vminv_f32, float32x2, quarn_float32_t, 2)
QUARN_DEFINE_VMINV_INT_(quarn_vminvq_s8, int8x16, int8_t, 16, INT8_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminvq_s16, int16x8, int16_t, 8, INT16_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminvq_s32, int32x4, int32_t, 4, INT32_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminvq_u8, uint8x16, uint8_t, 16, UINT8_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminvq_u16, uint16x8, uint16_t, 8, UINT16_MAX)
QUARN_DEFINE_VMINV_INT_(quarn_vminvq_u32, uint32x4, uint32_t, 4, UINT32_MAX)
QUARN_DEFINE_VMINV_FLOAT_(quarn_vminvq_f32, float32x4, quarn_float32_t, 4)
QUARN_DEFINE_VMINV_FLOAT_(quarn_vminvq_f64, float64x2, quarn_float64_t, 2)

#undef QUARN_DEFINE_VMINV_INT_
#undef QUARN_DEFINE_VMINV_FLOAT_

#endif /* !defined(QUARN_ARM_NEON_MINV_H) */
