/* Arithmetic right shift of every 16-bit lane by the low 64 bits of a
 * count vector, read unsigned (the high 64 bits are ignored): the sign
 * fills in, and any count above 15 acts as 15.  The 128-bit shift on each
 * quarter. */
#if !defined(QUARN_X86_AVX512_SRA_H)
#define QUARN_X86_AVX512_SRA_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_sra_epi16(quarn__m512i a, quarn__m128i count) {
  return quarn_x86_quarters_count_epi_(quarn_mm_sra_epi16, a, count);
}

#endif /* !defined(QUARN_X86_AVX512_SRA_H) */
