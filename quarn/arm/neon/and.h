/* Bitwise AND of the whole bit pattern; the lane type only names the
 * vector.  No native branch: the vector expression compiles to the same
 * PAND a hand-written form would use (on 32-bit x86 through the lane-wise
 * views). */
#if !defined(QUARN_ARM_NEON_AND_H)
#define QUARN_ARM_NEON_AND_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vand_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  quarn_uint8x8_lanewise a_ = quarn_uint8x8_to_lanewise_(a), b_ = quarn_uint8x8_to_lanewise_(b), r_;

  r_.values = a_.values & b_.values;
  return quarn_uint8x8_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vandq_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
  quarn_uint8x16_lanewise a_ = quarn_uint8x16_to_lanewise_(a), b_ = quarn_uint8x16_to_lanewise_(b), r_;

  r_.values = a_.values & b_.values;
  return quarn_uint8x16_from_lanewise_(r_);
}

#endif /* !defined(QUARN_ARM_NEON_AND_H) */
