/* Bitwise select: r takes b's bit where a has a 1 and c's where a has a 0.
 * It works per bit, not per lane, so a partial mask mixes b and c inside a
 * lane.  Written c ^ ((b ^ c) & a): three logic operations on SSE2. */
#if !defined(QUARN_ARM_NEON_BSL_H)
#define QUARN_ARM_NEON_BSL_H

#include "and.h"
#include "eor.h"
#include "reinterpret.h"

/* one expression on the lane-wise views: 32-bit x86 then keeps the three
 * operations in one XMM register, with no re-zeroing of the upper half
 * between them */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vbsl_u8(quarn_uint8x8_t a, quarn_uint8x8_t b, quarn_uint8x8_t c) {
  quarn_uint8x8_lanewise a_ = quarn_uint8x8_to_lanewise_(a), b_ = quarn_uint8x8_to_lanewise_(b),
                         c_ = quarn_uint8x8_to_lanewise_(c), r_;

  r_.values = c_.values ^ ((b_.values ^ c_.values) & a_.values);
  return quarn_uint8x8_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vbslq_u8(quarn_uint8x16_t a, quarn_uint8x16_t b, quarn_uint8x16_t c) {
  return quarn_veorq_u8(c, quarn_vandq_u8(quarn_veorq_u8(b, c), a));
}

/* The other lane types select the same bits seen as bytes. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vbsl_s8(quarn_uint8x8_t a, quarn_int8x8_t b, quarn_int8x8_t c) {
  return quarn_vreinterpret_s8_u8(quarn_vbsl_u8(a, quarn_vreinterpret_u8_s8(b), quarn_vreinterpret_u8_s8(c)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vbsl_s16(quarn_uint16x4_t a, quarn_int16x4_t b, quarn_int16x4_t c) {
  return quarn_vreinterpret_s16_u8(quarn_vbsl_u8(quarn_vreinterpret_u8_u16(a), quarn_vreinterpret_u8_s16(b),
                                                 quarn_vreinterpret_u8_s16(c)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vbsl_s32(quarn_uint32x2_t a, quarn_int32x2_t b, quarn_int32x2_t c) {
  return quarn_vreinterpret_s32_u8(quarn_vbsl_u8(quarn_vreinterpret_u8_u32(a), quarn_vreinterpret_u8_s32(b),
                                                 quarn_vreinterpret_u8_s32(c)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vbslq_s8(quarn_uint8x16_t a, quarn_int8x16_t b, quarn_int8x16_t c) {
  return quarn_vreinterpretq_s8_u8(quarn_vbslq_u8(a, quarn_vreinterpretq_u8_s8(b), quarn_vreinterpretq_u8_s8(c)));
}

#endif /* !defined(QUARN_ARM_NEON_BSL_H) */
