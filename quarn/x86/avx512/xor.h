/* Bitwise XOR of float vectors: the lanes' bit patterns, with no float
 * meaning (NaNs, denormals and signed zeros are just bits).  One XOR over
 * the whole vector. */
#if !defined(QUARN_X86_AVX512_XOR_H)
#define QUARN_X86_AVX512_XOR_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_xor_ps(quarn__m512 a, quarn__m512 b) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b), r_;
  r_.u32 = a_.u32 ^ b_.u32;
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_xor_pd(quarn__m512d a, quarn__m512d b) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b), r_;
  r_.u64 = a_.u64 ^ b_.u64;
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_XOR_H) */
