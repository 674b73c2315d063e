/* Count of leading zero bits in every lane, 0 to the lane width (a zero
 * lane counts the whole width).  Signed lanes count the bits of their two's
 * complement pattern, so a negative lane counts 0.  The 8- and 16-bit
 * helpers binary-search the highest set bit; the 32-bit one uses the
 * compiler's count, which is undefined for 0, so 0 is tested first.  The
 * 16-bit vector forms read the bit length off a float's exponent. */
#if !defined(QUARN_ARM_NEON_CLZ_H)
#define QUARN_ARM_NEON_CLZ_H

#include "movl.h"
#include "reinterpret.h"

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
QUARN_DEFINE_VCLZ_(quarn_vclz_s32, int32x2, quarn_x_vclzs_s32, 2)
QUARN_DEFINE_VCLZ_(quarn_vclz_u8, uint8x8, quarn_x_vclzb_u8, 8)
QUARN_DEFINE_VCLZ_(quarn_vclz_u32, uint32x2, quarn_x_vclzs_u32, 2)
QUARN_DEFINE_VCLZ_(quarn_vclzq_s8, int8x16, quarn_x_vclzb_s8, 16)
QUARN_DEFINE_VCLZ_(quarn_vclzq_s32, int32x4, quarn_x_vclzs_s32, 4)
QUARN_DEFINE_VCLZ_(quarn_vclzq_u8, uint8x16, quarn_x_vclzb_u8, 16)
QUARN_DEFINE_VCLZ_(quarn_vclzq_u32, uint32x4, quarn_x_vclzs_u32, 4)
#undef QUARN_DEFINE_VCLZ_

/* 16-bit lanes a whole vector at a time: 2v + 1 converts exactly to a float
 * whose exponent field is 127 plus the bit length of v, so the count is 143
 * minus that field (v = 0 gives 1.0f and counts 16).  This takes the 16-bit
 * values held in 32-bit lanes. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_private
quarn_neon_clz16_in32_(quarn_int32x4_private v_) {
  quarn_float32x4_private f_;
  quarn_uint32x4_private e_;

  f_.values = __builtin_convertvector(v_.values * 2 + 1, __typeof__(f_.values));
  e_ = quarn_float32x4_to_unsigned_private(quarn_float32x4_from_private(f_));
  e_.values = 143 - (e_.values >> 23);
  return e_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vclz_u16(quarn_uint16x4_t a) {
  quarn_int32x4_private w_ = quarn_int32x4_to_private(quarn_vreinterpretq_s32_u32(quarn_vmovl_u16(a)));
  quarn_uint16x4_private r_;

  r_.values = __builtin_convertvector(quarn_neon_clz16_in32_(w_).values, __typeof__(r_.values));
  return quarn_uint16x4_from_private(r_);
}

/* Each 32-bit lane holds two 16-bit lanes; both halves are counted in
 * place. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vclzq_u16(quarn_uint16x8_t a) {
  quarn_int32x4_private w_ = quarn_int32x4_to_private(quarn_vreinterpretq_s32_u16(a)), low_, high_;
  quarn_uint32x4_private r_;

  low_.values = w_.values & 0xFFFF;
  high_.values = (w_.values >> 16) & 0xFFFF;
  r_.values = quarn_neon_clz16_in32_(low_).values | (quarn_neon_clz16_in32_(high_).values << 16);
  return quarn_vreinterpretq_u16_u32(quarn_uint32x4_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vclz_s16(quarn_int16x4_t a) {
  return quarn_vreinterpret_s16_u16(quarn_vclz_u16(quarn_vreinterpret_u16_s16(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vclzq_s16(quarn_int16x8_t a) {
  return quarn_vreinterpretq_s16_u16(quarn_vclzq_u16(quarn_vreinterpretq_u16_s16(a)));
}

#endif /* !defined(QUARN_ARM_NEON_CLZ_H) */
