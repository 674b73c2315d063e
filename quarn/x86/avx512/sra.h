/* Arithmetic right shift of every 16-bit lane by the low 64 bits of a
 * count vector, read unsigned (the high 64 bits are ignored): the sign
 * fills in, and any count above 15 acts as 15.  The 128-bit shift on each
 * quarter, or one whole-vector shift where the compiler targets AVX-512BW. */
#if !defined(QUARN_X86_AVX512_SRA_H)
#define QUARN_X86_AVX512_SRA_H

#include "quarters.h"

/* The whole-vector form, used where the compiler targets AVX-512BW. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_sra_epi16_whole_(quarn__m512i a, quarn__m128i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  uint64_t n = quarn__m128i_to_private(count).u64[0];
  r_.i16 = a_.i16 >> QUARN_STATIC_CAST(int, n < 15 ? n : 15);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_sra_epi16(quarn__m512i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_sra_epi16_whole_(a, count);
#else
  return quarn_x86_quarters_count_epi_(quarn_mm_sra_epi16, a, count);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_SRA_H) */
