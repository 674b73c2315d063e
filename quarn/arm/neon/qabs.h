/* Saturating absolute value: the lane minimum, whose magnitude does not
 * fit, gives the lane maximum (-128 gives 127); every other value its
 * magnitude.  No flag records the saturation. */
#if !defined(QUARN_ARM_NEON_QABS_H)
#define QUARN_ARM_NEON_QABS_H

#include "types.h"

/* 8 to 32 bits: the magnitude taken in a wider type, where it always
 * fits, then cut to the maximum (only the minimum's magnitude exceeds it);
 * GCC vectorises that as abs and umin. */
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vqabsb_s8(int8_t a) {
  uint8_t u = QUARN_STATIC_CAST(uint8_t, __builtin_abs(a));
  return QUARN_STATIC_CAST(int8_t, (u < INT8_MAX) ? u : INT8_MAX);
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vqabsh_s16(int16_t a) {
  uint16_t u = QUARN_STATIC_CAST(uint16_t, __builtin_abs(a));
  return QUARN_STATIC_CAST(int16_t, (u < INT16_MAX) ? u : INT16_MAX);
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqabss_s32(int32_t a) {
  uint32_t u = QUARN_STATIC_CAST(uint32_t, __builtin_llabs(a));
  return QUARN_STATIC_CAST(int32_t, (u < INT32_MAX) ? u : INT32_MAX);
}

/* 64 bits: the minimum first raised to -MAX, after which the magnitude
 * always fits. */
QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vqabsd_s64(int64_t a) {
  int64_t x = (a > -INT64_MAX) ? a : -INT64_MAX;
  return (x < 0) ? -x : x;
}

#define QUARN_DEFINE_VQABS_(name, T, N, scalar)                                \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N; i++) {                                              \
      r_.values[i] = scalar(a_.values[i]);                                     \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VQABS_(quarn_vqabs_s8, int8x8, 8, quarn_vqabsb_s8)
QUARN_DEFINE_VQABS_(quarn_vqabs_s16, int16x4, 4, quarn_vqabsh_s16)
QUARN_DEFINE_VQABS_(quarn_vqabs_s32, int32x2, 2, quarn_vqabss_s32)
QUARN_DEFINE_VQABS_(quarn_vqabs_s64, int64x1, 1, quarn_vqabsd_s64)
QUARN_DEFINE_VQABS_(quarn_vqabsq_s8, int8x16, 16, quarn_vqabsb_s8)
QUARN_DEFINE_VQABS_(quarn_vqabsq_s16, int16x8, 8, quarn_vqabsh_s16)
QUARN_DEFINE_VQABS_(quarn_vqabsq_s32, int32x4, 4, quarn_vqabss_s32)
QUARN_DEFINE_VQABS_(quarn_vqabsq_s64, int64x2, 2, quarn_vqabsd_s64)

#undef QUARN_DEFINE_VQABS_

#endif /* !defined(QUARN_ARM_NEON_QABS_H) */
