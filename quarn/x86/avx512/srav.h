/* Arithmetic right shift of each 16-bit lane by its own count, read
 * unsigned: the sign fills in, and a count above 15 acts as 15 in that
 * lane only. */
#if !defined(QUARN_X86_AVX512_SRAV_H)
#define QUARN_X86_AVX512_SRAV_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srav_epi16(quarn__m512i a, quarn__m512i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), count_ = quarn__m512i_to_private(count), r_;
  QUARN_VECTORIZE
  for (size_t i = 0; i < sizeof(r_.i16) / sizeof(r_.i16[0]); i++) {
    uint16_t shift = count_.u16[i] > 15 ? 15 : count_.u16[i];
    r_.i16[i] = QUARN_STATIC_CAST(int16_t, a_.i16[i] >> shift);
  }
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SRAV_H) */
