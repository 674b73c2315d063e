/* Arithmetic right shift of every 16-bit lane by the low 64 bits of a
 * count vector, read unsigned (the high 64 bits are ignored): the sign
 * fills in, and any count above 15 acts as 15. */
#if !defined(QUARN_X86_AVX512_SRA_H)
#define QUARN_X86_AVX512_SRA_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_sra_epi16(quarn__m512i a, quarn__m128i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
#if defined(QUARN_NATIVE_SSE2)
  /* psraw saturates the count: anything over 15 acts as 15 */
  for (int i = 0; i < 4; i++) {
    r_.m128i[i] = _mm_sra_epi16(a_.m128i[i], count);
  }
#else
  uint64_t n = quarn__m128i_to_private(count).u64[0];
  int shift = n < 15 ? QUARN_STATIC_CAST(int, n) : 15;
  r_.i16 = a_.i16 >> shift;
#endif
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SRA_H) */
