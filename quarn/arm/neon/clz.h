/* Count of leading zero bits in every lane, 0 to the lane width (a zero
 * lane counts the whole width).  Signed lanes count the bits of their two's
 * complement pattern, so a negative lane counts 0.  The 8- and 16-bit
 * helpers binary-search the highest set bit; the 32-bit one uses the
 * compiler's count, which is undefined for 0, so 0 is tested first. */
#if !defined(QUARN_ARM_NEON_CLZ_H)
#define QUARN_ARM_NEON_CLZ_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x_vclzb_u8(uint8_t a) {
  uint8_t r, shift;

  if (a == 0) {
    return 8;
  }
  r = QUARN_STATIC_CAST(uint8_t, (a > 0x0F) << 2);
  a = QUARN_STATIC_CAST(uint8_t, a >> r);
  shift = QUARN_STATIC_CAST(uint8_t, (a > 0x03) << 1);
  a = QUARN_STATIC_CAST(uint8_t, a >> shift);
  r |= shift;
  r |= QUARN_STATIC_CAST(uint8_t, a >> 1);
  /* r is now the index of the highest set bit */
  return QUARN_STATIC_CAST(uint8_t, 7 - r);
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_x_vclzh_u16(uint16_t a) {
  uint16_t r, shift;

  if (a == 0) {
    return 16;
  }
  r = QUARN_STATIC_CAST(uint16_t, (a > 0xFF) << 3);
  a = QUARN_STATIC_CAST(uint16_t, a >> r);
  shift = QUARN_STATIC_CAST(uint16_t, (a > 0x0F) << 2);
  a = QUARN_STATIC_CAST(uint16_t, a >> shift);
  r |= shift;
  shift = QUARN_STATIC_CAST(uint16_t, (a > 0x03) << 1);
  a = QUARN_STATIC_CAST(uint16_t, a >> shift);
  r |= shift;
  r |= QUARN_STATIC_CAST(uint16_t, a >> 1);
  return QUARN_STATIC_CAST(uint16_t, 15 - r);
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_x_vclzs_u32(uint32_t a) {
  if (a == 0) {
    return 32;
  }
  return QUARN_STATIC_CAST(uint32_t, __builtin_clz(a));
}

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_x_vclzb_s8(int8_t a) {
  return QUARN_STATIC_CAST(int8_t, quarn_x_vclzb_u8(QUARN_STATIC_CAST(uint8_t, a)));
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_x_vclzh_s16(int16_t a) {
  return QUARN_STATIC_CAST(int16_t, quarn_x_vclzh_u16(QUARN_STATIC_CAST(uint16_t, a)));
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_x_vclzs_s32(int32_t a) {
  return QUARN_STATIC_CAST(int32_t, quarn_x_vclzs_u32(QUARN_STATIC_CAST(uint32_t, a)));
}

#define QUARN_DEFINE_VCLZ_(name, T, helper, N)              \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                   \
  name(quarn_##T##_t a) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_; \
    QUARN_VECTORIZE                                         \
    for (int i = 0; i < N; i++) {                           \
      r_.values[i] = helper(a_.values[i]);                  \
    }                                                       \
    return quarn_##T##_from_private(r_);                    \
  }
QUARN_DEFINE_VCLZ_(quarn_vclz_s8, int8x8, quarn_x_vclzb_s8, 8)
QUARN_DEFINE_VCLZ_(quarn_vclz_s16, int16x4, quarn_x_vclzh_s16, 4)
QUARN_DEFINE_VCLZ_(quarn_vclz_s32, int32x2, quarn_x_vclzs_s32, 2)
QUARN_DEFINE_VCLZ_(quarn_vclz_u8, uint8x8, quarn_x_vclzb_u8, 8)
QUARN_DEFINE_VCLZ_(quarn_vclz_u16, uint16x4, quarn_x_vclzh_u16, 4)
QUARN_DEFINE_VCLZ_(quarn_vclz_u32, uint32x2, quarn_x_vclzs_u32, 2)
QUARN_DEFINE_VCLZ_(quarn_vclzq_s8, int8x16, quarn_x_vclzb_s8, 16)
QUARN_DEFINE_VCLZ_(quarn_vclzq_s16, int16x8, quarn_x_vclzh_s16, 8)
QUARN_DEFINE_VCLZ_(quarn_vclzq_s32, int32x4, quarn_x_vclzs_s32, 4)
QUARN_DEFINE_VCLZ_(quarn_vclzq_u8, uint8x16, quarn_x_vclzb_u8, 16)
QUARN_DEFINE_VCLZ_(quarn_vclzq_u16, uint16x8, quarn_x_vclzh_u16, 8)
QUARN_DEFINE_VCLZ_(quarn_vclzq_u32, uint32x4, quarn_x_vclzs_u32, 4)
#undef QUARN_DEFINE_VCLZ_

#endif /* !defined(QUARN_ARM_NEON_CLZ_H) */
