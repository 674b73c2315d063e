/* mulhi_epi16: the upper 16 bits of each signed 16 x 16 product.  The full
 * product fits in 32 bits, so nothing saturates: -32768 squared gives
 * 16384. */
#if !defined(QUARN_X86_AVX512_MULHI_H)
#define QUARN_X86_AVX512_MULHI_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhi_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  /* widen, multiply (|p| <= 2^30 fits), keep the high half, which fits 16
   * bits, so the narrowing is exact; one whole-vector expression, which
   * clang turns into pmulhw */
  typedef int32_t quarn_i32x32_ QUARN_VECTOR(128);
  quarn_i32x32_ p = __builtin_convertvector(a_.i16, quarn_i32x32_) *
                    __builtin_convertvector(b_.i16, quarn_i32x32_);
  r_.i16 = __builtin_convertvector(p >> 16, __typeof__(r_.i16));
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_MULHI_H) */
