/* Reverse the bits of every byte (1 gives 128, 0x55 gives 0xAA).  The
 * signed forms reinterpret their bytes as unsigned and run those.  No
 * native branch: a hand-written swap of bit pairs, pairs of pairs and
 * nibbles with 16-bit shifts and masks costs more on x86 than the vector
 * expression below. */
#if !defined(QUARN_ARM_NEON_RBIT_H)
#define QUARN_ARM_NEON_RBIT_H

#include "reinterpret.h"

/* Each nibble reversed by a 16-entry table, looked up with the compiler's
 * byte shuffle where it has one (tbl on AArch64, pshufb with SSSE3), else
 * nibbles, bit pairs and bits swapped on whole vectors. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_private
quarn_vrbitq_u8_(quarn_uint8x16_private a_) {
  quarn_uint8x16_private r_;
#if defined(QUARN_BYTE_SHUFFLE)
  const __typeof__(r_.values) reversed = { 0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15 };

  r_.values = QUARN_STATIC_CAST(__typeof__(r_.values), QUARN_SHUFFLE_BYTES16(reversed, a_.values) << 4) |
              QUARN_SHUFFLE_BYTES16(reversed, a_.values >> 4);
#else
  r_.values = (a_.values << 4) | (a_.values >> 4);
  r_.values = ((r_.values & 0xCC) >> 2) | ((r_.values & 0x33) << 2);
  r_.values = ((r_.values & 0xAA) >> 1) | ((r_.values & 0x55) << 1);
#endif
  return r_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vrbitq_u8(quarn_uint8x16_t a) {
  return quarn_uint8x16_from_private(quarn_vrbitq_u8_(quarn_uint8x16_to_private(a)));
}

/* the 128-bit form on the bytes twice over; the low half is the result */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vrbit_u8(quarn_uint8x8_t a) {
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), r_;
  quarn_uint8x16_private w_;

  w_.values = __builtin_shufflevector(a_.values, a_.values, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
  w_ = quarn_vrbitq_u8_(w_);
  r_.values = __builtin_shufflevector(w_.values, w_.values, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn_uint8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vrbit_s8(quarn_int8x8_t a) {
  return quarn_vreinterpret_s8_u8(quarn_vrbit_u8(quarn_vreinterpret_u8_s8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vrbitq_s8(quarn_int8x16_t a) {
  return quarn_vreinterpretq_s8_u8(quarn_vrbitq_u8(quarn_vreinterpretq_u8_s8(a)));
}

#endif /* !defined(QUARN_ARM_NEON_RBIT_H) */
