/* Count of leading sign bits: how many bits below the sign bit equal it, 0
 * to the lane width minus 1 (0 and -1 count 7, 15 or 31; the lane minimum
 * and maximum count 0).  Negative lanes are inverted so that their leading
 * sign bits become leading zeros (a XOR (a >> (w - 1))); the zero count
 * then includes the sign bit's own place, hence minus 1, which is folded
 * into the zero counts' constants.  Where the compiler has a vector sign
 * count for 32-bit lanes (cls on AArch64, which is defined for every
 * value), the 16- and 32-bit forms use it instead. */
#if !defined(QUARN_ARM_NEON_CLS_H)
#define QUARN_ARM_NEON_CLS_H

#include "clz.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vcls_s8(quarn_int8x8_t a) {
  quarn_int8x8_lanewise a_ = quarn_int8x8_to_lanewise_(a);
  quarn_uint8x8_lanewise x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values < 0));
  return quarn_int8x8_from_unsigned_lanewise_(quarn_neon_clz8_64_(x_, 1));
}

/* 16-bit lanes: x86 counts the lanes as they are (see clz.h); a lane
 * widened with its sign counts 16 more. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vcls_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vreinterpret_s16_u16(quarn_neon_clz16_64_(quarn_vreinterpret_u16_s16(a), 1));
#else
#  if defined(QUARN_VECTOR_CLZ32)
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), r_;

  QUARN_KEEP_LANE_LOOP
  for (size_t i = 0; i < 4; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int16_t, __builtin_clrsb(a_.values[i]) - 16);
  }
  return quarn_int16x4_from_private(r_);
#  else
  quarn_int16x4_lanewise a_ = quarn_int16x4_to_lanewise_(a);
  quarn_uint16x4_lanewise x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values >> 15));
  return quarn_vreinterpret_s16_u16(quarn_neon_clz16_64_(quarn_uint16x4_from_lanewise_(x_), 1));
#  endif
#endif
}

/* 32-bit lanes: one vector cls where the compiler has it, else the zero
 * count of the inverted lanes less 1. */
#if defined(QUARN_VECTOR_CLZ32)
#  define QUARN_DEFINE_CLS32_(name, T, U, clz32)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_private a_ = quarn_##T##_to_private(a);                        \
    QUARN_KEEP_LANE_LOOP                                                       \
    for (size_t i = 0; i < sizeof(a_.values) / sizeof(a_.values[0]); i++) {  \
      a_.values[i] = __builtin_clrsb(a_.values[i]);                            \
    }                                                                          \
    return quarn_##T##_from_private(a_);                                       \
  }
#else
#  define QUARN_DEFINE_CLS32_(name, T, U, clz32)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a) {                                                      \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a);                     \
    quarn_##U##_lanewise x_;                                                   \
    x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values >> 31)); \
    return quarn_##T##_from_unsigned_lanewise_(clz32(x_, 1));                  \
  }
#endif
QUARN_DEFINE_CLS32_(quarn_vcls_s32, int32x2, uint32x2, quarn_neon_clz32_64_)

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vclsq_s8(quarn_int8x16_t a) {
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a);
  quarn_uint8x16_private x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values < 0));
  return quarn_int8x16_from_unsigned_private(quarn_neon_clz8_(x_, 1));
}

/* With the 32-bit sign count: each lane v goes on top of ~v in a 32-bit
 * lane (an interleave), so the count stops at ~v's top bit at the latest
 * and equals v's own. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vclsq_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vreinterpretq_s16_u16(quarn_neon_clz16_(quarn_vreinterpretq_u16_s16(a), 1));
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a);
#  if defined(QUARN_VECTOR_CLZ32)
  quarn_int16x8_private n_, r_;
  quarn_int32x4_private low_, high_;

  n_.values = ~a_.values;
  low_.values = QUARN_REINTERPRET_CAST(__typeof__(low_.values),
      __builtin_shufflevector(n_.values, a_.values, 0, 8, 1, 9, 2, 10, 3, 11));
  high_.values = QUARN_REINTERPRET_CAST(__typeof__(high_.values),
      __builtin_shufflevector(n_.values, a_.values, 4, 12, 5, 13, 6, 14, 7, 15));
  QUARN_KEEP_LANE_LOOP
  for (size_t i = 0; i < 4; i++) {
    low_.values[i] = __builtin_clrsb(low_.values[i]);
    high_.values[i] = __builtin_clrsb(high_.values[i]);
  }
  n_.values = QUARN_REINTERPRET_CAST(__typeof__(n_.values), low_.values);
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), high_.values);
  r_.values = __builtin_shufflevector(n_.values, r_.values, 0, 2, 4, 6, 8, 10, 12, 14);
  return quarn_int16x8_from_private(r_);
#  else
  quarn_uint16x8_private x_;

  x_.values = QUARN_REINTERPRET_CAST(__typeof__(x_.values), a_.values ^ (a_.values >> 15));
  return quarn_vreinterpretq_s16_u16(quarn_neon_clz16_(quarn_uint16x8_from_private(x_), 1));
#  endif
#endif
}

QUARN_DEFINE_CLS32_(quarn_vclsq_s32, int32x4, uint32x4, quarn_neon_clz32_)
#undef QUARN_DEFINE_CLS32_

#endif /* !defined(QUARN_ARM_NEON_CLS_H) */
