/* The largest lane, by a scan in lane order that replaces the running value
 * only with a strictly larger lane: of tied lanes (+0 against -0 as well)
 * the first wins, and a NaN anywhere wins over numbers (the last NaN seen).
 * Integer scans start at the type's minimum, so compilers can use the host's
 * vector max; float scans start at lane 0, which is the same as starting at
 * -infinity. */
#if !defined(QUARN_ARM_NEON_MAXV_H)
#define QUARN_ARM_NEON_MAXV_H

#include "types.h"

#define QUARN_DEFINE_VMAXV_INT_(name, T, E, N, start)       \
  QUARN_FUNCTION_ATTRIBUTES E                               \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);     \
    E r = start;                                            \
    for (int i = 0; i < N; i++) {                           \
      r = a_.values[i] > r ? a_.values[i] : r;              \
    }                                                       \
    return r;                                               \
  }

/* x != x: a NaN lane always takes over; a number never replaces a NaN. */
#define QUARN_DEFINE_VMAXV_FLOAT_(name, T, E, N)            \
  QUARN_FUNCTION_ATTRIBUTES E                               \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);     \
    E r = a_.values[0];                                     \
    for (int i = 1; i < N; i++) {                           \
      E x = a_.values[i];                                   \
      r = (x > r || x != x) ? x : r;                        \
    }                                                       \
    return r;                                               \
  }

QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_s8, int8x8, int8_t, 8, INT8_MIN)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_s16, int16x4, int16_t, 4, INT16_MIN)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_s32, int32x2, int32_t, 2, INT32_MIN)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_u8, uint8x8, uint8_t, 8, 0)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_u16, uint16x4, uint16_t, 4, 0)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_u32, uint32x2, uint32_t, 2, 0)
QUARN_DEFINE_VMAXV_FLOAT_(quarn_vmaxv_f32, float32x2, quarn_float32_t, 2)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_s8, int8x16, int8_t, 16, INT8_MIN)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_s16, int16x8, int16_t, 8, INT16_MIN)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_s32, int32x4, int32_t, 4, INT32_MIN)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_u8, uint8x16, uint8_t, 16, 0)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_u16, uint16x8, uint16_t, 8, 0)
QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_u32, uint32x4, uint32_t, 4, 0)
QUARN_DEFINE_VMAXV_FLOAT_(quarn_vmaxvq_f32, float32x4, quarn_float32_t, 4)
QUARN_DEFINE_VMAXV_FLOAT_(quarn_vmaxvq_f64, float64x2, quarn_float64_t, 2)

#undef QUARN_DEFINE_VMAXV_INT_
#undef QUARN_DEFINE_VMAXV_FLOAT_

#endif /* !defined(QUARN_ARM_NEON_MAXV_H) */
