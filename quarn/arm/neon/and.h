/* Bitwise AND of the whole bit pattern; the lane type only names the
 * vector.  On SSE2 hosts one PAND, the 64-bit form in XMM registers so no
 * MMX state is touched. */
#if !defined(QUARN_ARM_NEON_AND_H)
#define QUARN_ARM_NEON_AND_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vand_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_and_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)));
#else
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), b_ = quarn_uint8x8_to_private(b), r_;

  r_.values = a_.values & b_.values;
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vandq_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_and_si128(a, b);
#else
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a), b_ = quarn_uint8x16_to_private(b), r_;

  r_.values = a_.values & b_.values;
  return quarn_uint8x16_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_AND_H) */
