/* mulhi_epi16: the upper 16 bits of each signed 16 x 16 product.  The full
 * product fits in 32 bits, so nothing saturates: -32768 squared gives
 * 16384.  The 128-bit multiply on each quarter. */
#if !defined(QUARN_X86_AVX512_MULHI_H)
#define QUARN_X86_AVX512_MULHI_H

#include "quarters.h"

/* The whole vector: the products widened to 32 bits, their high halves
 * narrowed. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_mulhi_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  typedef int32_t quarn_i32x32_ QUARN_VECTOR(128);
  quarn_i32x32_ p = __builtin_convertvector(a_.i16, quarn_i32x32_) * __builtin_convertvector(b_.i16, quarn_i32x32_);
  r_.i16 = __builtin_convertvector(p >> 16, __typeof__(r_.i16));
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhi_epi16(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_quarters_or_whole_epi_(quarn_mm_mulhi_epi16, quarn_x86_mulhi_epi16_whole_, a, b);
}

#endif /* !defined(QUARN_X86_AVX512_MULHI_H) */
