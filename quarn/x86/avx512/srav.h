/* Arithmetic right shift of each 16-bit lane by its own count, read
 * unsigned: the sign fills in, and a count above 15 acts as 15 in that
 * lane only.  The 512-bit form shifts each 128-bit quarter, each 256-bit
 * half as 32-bit lane pairs where the compiler targets AVX2, or the whole
 * vector where it targets AVX-512BW. */
#if !defined(QUARN_X86_AVX512_SRAV_H)
#define QUARN_X86_AVX512_SRAV_H

#include "../avx2.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_srav_epi16_quarter_(quarn__m128i a, quarn__m128i count) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), count_ = quarn__m128i_to_private(count), c_, r_;
  c_.i16 = (count_.u16 > 15);
  c_.u16 = (count_.u16 & ~c_.u16) | (15 & c_.u16);
  r_.i16 = a_.i16 >> c_.i16;
  return quarn__m128i_from_private(r_);
}

/* On AVX2 targets: each pair of 16-bit lanes as one 32-bit lane (the even
 * lane is the low half; x86 only, so little-endian), each half brought to
 * the top of its own 32-bit lane for the arithmetic shift, counts clamped
 * to 15. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_srav_epi16_pairs_(quarn__m256i a, quarn__m256i count) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), lo_, hi_, r_;
  quarn_x86_pair_counts_epi16_(count, 15, &lo_, &hi_);
  r_.u32 = a_.u32 << 16; /* unsigned: the low lane's sign to bit 31 */
  lo_.i32 = (r_.i32 >> lo_.i32) >> 16;
  hi_.i32 = a_.i32 >> hi_.i32;
  r_.u32 = (lo_.u32 & 0xFFFF) | (hi_.u32 & 0xFFFF0000u);
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_srav_epi16_whole_(quarn__m512i a, quarn__m512i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), count_ = quarn__m512i_to_private(count), c_, r_;
  c_.i16 = (count_.u16 > 15);
  c_.u16 = (count_.u16 & ~c_.u16) | (15 & c_.u16);
  r_.i16 = a_.i16 >> c_.i16;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_srav_epi16(quarn__m512i a, quarn__m512i count) {
  return quarn_x86_quarters_halves_or_whole_epi_(quarn_x86_srav_epi16_quarter_, quarn_x86_srav_epi16_pairs_,
                                                 quarn_x86_srav_epi16_whole_, a, count);
}

#endif /* !defined(QUARN_X86_AVX512_SRAV_H) */
