/* AVX2 layer: 256-bit integer operations, carried out on the two 128-bit
 * halves (element 0 of the m128i view is the low half).
 *
 * Sign-bit gathers read bits; the byte gather fills all 32 bits of its
 * result, so bit 31 set makes it negative. */
#if !defined(QUARN_X86_AVX2_H)
#define QUARN_X86_AVX2_H

#include "avx.h"

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_mm256_movemask_epi8(quarn__m256i a) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a);
  /* unsigned: the high half's bit 15 moves into bit 31 */
  uint32_t r = QUARN_STATIC_CAST(uint32_t, quarn_mm_movemask_epi8(a_.m128i[0]));
  r |= QUARN_STATIC_CAST(uint32_t, quarn_mm_movemask_epi8(a_.m128i[1])) << 16;
  return QUARN_STATIC_CAST(int32_t, r);
}

#endif /* !defined(QUARN_X86_AVX2_H) */
