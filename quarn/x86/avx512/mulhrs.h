/* Rounded, scaled high half of the signed 16-bit product: bits 15..30 of
 * (a * b + 0x4000).  Nothing saturates: -32768 * -32768 wraps to -32768. */
#if !defined(QUARN_X86_AVX512_MULHRS_H)
#define QUARN_X86_AVX512_MULHRS_H

#include "../ssse3.h"
#include "quarters.h"

/* The whole vector: the products widened to 32 bits, where adding 0x4000
 * cannot overflow (|p| <= 2^30), shifted and narrowed. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_mulhrs_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  typedef int32_t quarn_i32x32_ QUARN_VECTOR(128);
  quarn_i32x32_ p = __builtin_convertvector(a_.i16, quarn_i32x32_) * __builtin_convertvector(b_.i16, quarn_i32x32_);
  r_.i16 = __builtin_convertvector((p + 0x4000) >> 15, __typeof__(r_.i16));
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhrs_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_or_whole_epi_(quarn_mm_mulhrs_epi16, quarn_x86_mulhrs_epi16_whole_, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_MULHRS_H) */
