/* Population count of every byte (0 to 8).  A signed lane counts the bits
 * of its pattern, so -128 counts 1 and -1 counts 8. */
#if !defined(QUARN_ARM_NEON_CNT_H)
#define QUARN_ARM_NEON_CNT_H

#include "reinterpret.h"

/* One byte by the classic bit-slice sums in 8-bit arithmetic. */
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x_arm_neon_cntb(uint8_t v) {
  v = QUARN_STATIC_CAST(uint8_t, v - ((v >> 1) & 0x55));          /* 2-bit sums */
  v = QUARN_STATIC_CAST(uint8_t, (v & 0x33) + ((v >> 2) & 0x33)); /* 4-bit sums */
  return QUARN_STATIC_CAST(uint8_t, (v + (v >> 4)) & 0x0F);
}

/* Each nibble counted by a 16-entry table where there is a byte shuffle;
 * elsewhere the bit-slice sums above on whole vectors (byte shifts are a
 * 16-bit shift and a mask on x86). */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_private
quarn_vcntq_u8_slices_(quarn_uint8x16_private a_) {
#if defined(QUARN_BYTE_SHUFFLE)
  quarn_uint8x16_private counts_ = { { 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4 } };

  a_.values = QUARN_SHUFFLE_BYTES16(counts_.values, a_.values >> 4) +
              QUARN_SHUFFLE_BYTES16(counts_.values, a_.values);
#else
  __typeof__(a_.values) v = a_.values;

  v -= (v >> 1) & 0x55;                   /* 2-bit sums */
  v = (v & 0x33) + ((v >> 2) & 0x33);     /* 4-bit sums */
  a_.values = (v + (v >> 4)) & 0x0F;
#endif
  return a_;
}

/* The lane loop where the compiler counts the lanes in one instruction. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_private
quarn_vcntq_u8_(quarn_uint8x16_private a_) {
  QUARN_POPCOUNT_LANES(a_.values, a_.values, quarn_vcntq_u8_slices_(a_).values);
  return a_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vcntq_u8(quarn_uint8x16_t a) {
  return quarn_uint8x16_from_private(quarn_vcntq_u8_(quarn_uint8x16_to_private(a)));
}

/* The 64-bit form counts the bytes twice over in the 128-bit form and
 * keeps the low half (compilers split a byte shift of an 8-byte vector
 * into lanes on x86), or runs the lane loop on its own lanes. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vcnt_u8(quarn_uint8x8_t a) {
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a);
  quarn_uint8x16_private w_;

  w_.values = __builtin_shufflevector(a_.values, a_.values, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
  w_ = quarn_vcntq_u8_slices_(w_);
  QUARN_POPCOUNT_LANES(a_.values, a_.values, __builtin_shufflevector(w_.values, w_.values, 0, 1, 2, 3, 4, 5, 6, 7));
  return quarn_uint8x8_from_private(a_);
}

/* Signed forms: the count of the same bytes read as unsigned. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vcnt_s8(quarn_int8x8_t a) {
  return quarn_vreinterpret_s8_u8(quarn_vcnt_u8(quarn_vreinterpret_u8_s8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vcntq_s8(quarn_int8x16_t a) {
  return quarn_vreinterpretq_s8_u8(quarn_vcntq_u8(quarn_vreinterpretq_u8_s8(a)));
}

#endif /* !defined(QUARN_ARM_NEON_CNT_H) */
