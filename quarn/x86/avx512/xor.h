/* Bitwise XOR of float vectors: the lanes' bit patterns, with no float
 * meaning.  With native paths on, the 256-bit form (SSE XOR per 128-bit
 * quarter) on each half; otherwise one XOR over the whole vector. */
#if !defined(QUARN_X86_AVX512_XOR_H)
#define QUARN_X86_AVX512_XOR_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_xor_ps(quarn__m512 a, quarn__m512 b) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE)
  r_.m256[0] = quarn_mm256_xor_ps(a_.m256[0], b_.m256[0]);
  r_.m256[1] = quarn_mm256_xor_ps(a_.m256[1], b_.m256[1]);
#else
  r_.u32 = a_.u32 ^ b_.u32;
#endif
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_xor_pd(quarn__m512d a, quarn__m512d b) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m256d[0] = quarn_mm256_xor_pd(a_.m256d[0], b_.m256d[0]);
  r_.m256d[1] = quarn_mm256_xor_pd(a_.m256d[1], b_.m256d[1]);
#else
  r_.u64 = a_.u64 ^ b_.u64;
#endif
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_XOR_H) */
