/* Count of leading sign bits: how many bits below the sign bit equal it, 0
 * to the lane width minus 1 (0 and -1 count 7, 15 or 31; the lane minimum
 * and maximum count 0).  Negative lanes are inverted so that their leading
 * sign bits become leading zeros (a XOR (a >> (w - 1))); the zero count
 * then includes the sign bit's own place, hence minus 1, which is folded
 * into the zero counts' constants.  Where the compiler counts sign bits in
 * one instruction, QUARN_CLS_LANES takes that route instead. */
#if !defined(QUARN_ARM_NEON_CLS_H)
#define QUARN_ARM_NEON_CLS_H

#include "clz.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vcls_s8(quarn_int8x8_t a) {
  quarn_int8x8_lanewise a_ = quarn_int8x8_to_lanewise_(a), r_;
  quarn_uint8x8_lanewise x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values < 0));
  QUARN_CLS_LANES(r_.values, a_.values, uint8_t, int16_t,
                  QUARN_REINTERPRET_CAST(__typeof__(r_.values), quarn_neon_clz8_64_(x_, 1).values));
  return quarn_int8x8_from_lanewise_(r_);
}

/* 16-bit lanes: x86 counts the lanes as they are (see clz.h); a lane
 * widened with its sign counts 16 more. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vcls_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vreinterpret_s16_u16(quarn_neon_clz16_64_(quarn_vreinterpret_u16_s16(a), 1));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), r_;
  quarn_uint16x4_private x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values >> 15));
  x_ = quarn_uint16x4_to_private(quarn_neon_clz16_64_(quarn_uint16x4_from_private(x_), 1));
  QUARN_CLS_LANES(r_.values, a_.values, uint16_t, int32_t, QUARN_REINTERPRET_CAST(__typeof__(r_.values), x_.values));
  return quarn_int16x4_from_private(r_);
#endif
}

/* 32-bit lanes: the zero count of the inverted lanes less 1. */
QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vcls_s32(quarn_int32x2_t a) {
  quarn_int32x2_lanewise a_ = quarn_int32x2_to_lanewise_(a), r_;
  quarn_uint32x2_lanewise x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values >> 31));
  QUARN_CLS_LANES(r_.values, a_.values, uint32_t, int64_t,
                  QUARN_REINTERPRET_CAST(__typeof__(r_.values), quarn_neon_clz32_64_(x_, 1).values));
  return quarn_int32x2_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vclsq_s8(quarn_int8x16_t a) {
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), r_;
  quarn_uint8x16_private x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values < 0));
  QUARN_CLS_LANES(r_.values, a_.values, uint8_t, int16_t,
                  QUARN_REINTERPRET_CAST(__typeof__(r_.values), quarn_neon_clz8_(x_, 1).values));
  return quarn_int8x16_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vclsq_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vreinterpretq_s16_u16(quarn_neon_clz16_(quarn_vreinterpretq_u16_s16(a), 1));
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), r_;
  quarn_uint16x8_private x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values >> 15));
  x_ = quarn_uint16x8_to_private(quarn_neon_clz16_(quarn_uint16x8_from_private(x_), 1));
  QUARN_CLS_LANES(r_.values, a_.values, uint16_t, int32_t, QUARN_REINTERPRET_CAST(__typeof__(r_.values), x_.values));
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vclsq_s32(quarn_int32x4_t a) {
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), r_;
  quarn_uint32x4_private x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values >> 31));
  QUARN_CLS_LANES(r_.values, a_.values, uint32_t, int64_t,
                  QUARN_REINTERPRET_CAST(__typeof__(r_.values), quarn_neon_clz32_(x_, 1).values));
  return quarn_int32x4_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_CLS_H) */
