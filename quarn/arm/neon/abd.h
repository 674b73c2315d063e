/* Absolute difference |a - b| of each lane pair, taken exactly and stored
 * modulo 2 to the lane width: the bits are the unsigned absolute
 * difference, so a signed lane reads 128 .. 255 (and the like) as negative
 * numbers (|-128 - 127| = 255 reads as -1). */
#if !defined(QUARN_ARM_NEON_ABD_H)
#define QUARN_ARM_NEON_ABD_H

#include "abdl.h"
#include "movn.h"

/* The 64-bit forms are the long absolute difference narrowed again: the
 * wide difference always fits, so the narrow lane keeps its low bits. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vabd_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmovn_s16(quarn_vabdl_s8(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vabd_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vmovn_s32(quarn_vabdl_s16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vabd_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmovn_u16(quarn_vabdl_u8(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vabd_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  return quarn_vmovn_u32(quarn_vabdl_u16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vabd_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  return quarn_vmovn_u64(quarn_vabdl_u32(a, b));
}

/* E lane type, U its unsigned twin, W a signed type of twice the width
 * that holds every difference exactly. */
#define QUARN_DEFINE_VABDQ_(name, T, E, U, W, N)                          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                 \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                   \
                        b_ = quarn_##T##_to_private(b), r_;               \
    QUARN_VECTORIZE                                                       \
    for (int i = 0; i < N; i++) {                                         \
      W d = QUARN_STATIC_CAST(W, QUARN_STATIC_CAST(W, a_.values[i]) - b_.values[i]); \
      r_.values[i] = QUARN_STATIC_CAST(E, QUARN_STATIC_CAST(U, d < 0 ? -d : d)); \
    }                                                                     \
    return quarn_##T##_from_private(r_);                                  \
  }
QUARN_DEFINE_VABDQ_(quarn_vabdq_s8, int8x16, int8_t, uint8_t, int16_t, 16)
QUARN_DEFINE_VABDQ_(quarn_vabdq_s16, int16x8, int16_t, uint16_t, int32_t, 8)
QUARN_DEFINE_VABDQ_(quarn_vabdq_s32, int32x4, int32_t, uint32_t, int64_t, 4)
QUARN_DEFINE_VABDQ_(quarn_vabdq_u8, uint8x16, uint8_t, uint8_t, int16_t, 16)
QUARN_DEFINE_VABDQ_(quarn_vabdq_u16, uint16x8, uint16_t, uint16_t, int32_t, 8)
QUARN_DEFINE_VABDQ_(quarn_vabdq_u32, uint32x4, uint32_t, uint32_t, int64_t, 4)
#undef QUARN_DEFINE_VABDQ_

#endif /* !defined(QUARN_ARM_NEON_ABD_H) */
