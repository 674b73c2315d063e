/* Signed accumulate of an unsigned value: the exact sum a + b, clamped to
 * the signed maximum (b is never negative, so only the maximum can be
 * reached).  Every width sums in unsigned lanes, b cut to the room left
 * below the maximum, so nothing overflows. */
#if !defined(QUARN_ARM_NEON_UQADD_H)
#define QUARN_ARM_NEON_UQADD_H

#include "types.h"

/* The room MAX - a always fits the unsigned lane, and a + min(b, room)
 * is exact there: a min, a sub and an add, which GCC vectorises. */
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vuqaddb_s8(int8_t a, uint8_t b) {
  uint8_t room = QUARN_STATIC_CAST(uint8_t, QUARN_STATIC_CAST(uint8_t, INT8_MAX) - QUARN_STATIC_CAST(uint8_t, a));
  uint8_t add = (b < room) ? b : room;

  return QUARN_STATIC_CAST(int8_t, QUARN_STATIC_CAST(uint8_t, QUARN_STATIC_CAST(uint8_t, a) + add));
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vuqaddh_s16(int16_t a, uint16_t b) {
  uint16_t room = QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(uint16_t, INT16_MAX) - QUARN_STATIC_CAST(uint16_t, a));
  uint16_t add = (b < room) ? b : room;

  return QUARN_STATIC_CAST(int16_t, QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(uint16_t, a) + add));
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vuqadds_s32(int32_t a, uint32_t b) {
  uint32_t room = QUARN_STATIC_CAST(uint32_t, QUARN_STATIC_CAST(uint32_t, INT32_MAX) - QUARN_STATIC_CAST(uint32_t, a));
  uint32_t add = (b < room) ? b : room;

  return QUARN_STATIC_CAST(int32_t, QUARN_STATIC_CAST(uint32_t, QUARN_STATIC_CAST(uint32_t, a) + add));
}

QUARN_FUNCTION_ATTRIBUTES int64_t
quarn_vuqaddd_s64(int64_t a, uint64_t b) {
  uint64_t room = QUARN_STATIC_CAST(uint64_t, QUARN_STATIC_CAST(uint64_t, INT64_MAX) - QUARN_STATIC_CAST(uint64_t, a));
  uint64_t add = (b < room) ? b : room;

  return QUARN_STATIC_CAST(int64_t, QUARN_STATIC_CAST(uint64_t, QUARN_STATIC_CAST(uint64_t, a) + add));
}

#define QUARN_DEFINE_VUQADD_(name, T, U, N, scalar)                            \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##U##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;                    \
    quarn_##U##_private b_ = quarn_##U##_to_private(b);                        \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N; i++) {                                              \
      r_.values[i] = scalar(a_.values[i], b_.values[i]);                       \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VUQADD_(quarn_vuqadd_s8, int8x8, uint8x8, 8, quarn_vuqaddb_s8)
QUARN_DEFINE_VUQADD_(quarn_vuqadd_s16, int16x4, uint16x4, 4, quarn_vuqaddh_s16)
QUARN_DEFINE_VUQADD_(quarn_vuqadd_s32, int32x2, uint32x2, 2, quarn_vuqadds_s32)
QUARN_DEFINE_VUQADD_(quarn_vuqadd_s64, int64x1, uint64x1, 1, quarn_vuqaddd_s64)
QUARN_DEFINE_VUQADD_(quarn_vuqaddq_s8, int8x16, uint8x16, 16, quarn_vuqaddb_s8)
QUARN_DEFINE_VUQADD_(quarn_vuqaddq_s16, int16x8, uint16x8, 8, quarn_vuqaddh_s16)
QUARN_DEFINE_VUQADD_(quarn_vuqaddq_s32, int32x4, uint32x4, 4, quarn_vuqadds_s32)
QUARN_DEFINE_VUQADD_(quarn_vuqaddq_s64, int64x2, uint64x2, 2, quarn_vuqaddd_s64)

#undef QUARN_DEFINE_VUQADD_

#endif /* !defined(QUARN_ARM_NEON_UQADD_H) */
