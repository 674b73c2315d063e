/* Negated fused multiply-subtract at 512 bits: -(a*b) - c per lane,
 * rounded once; a zero product minus +0.0 gives -0.0.
 * Each 512-bit form runs the 256-bit form on its two halves. */
#if !defined(QUARN_X86_AVX512_FNMSUB_H)
#define QUARN_X86_AVX512_FNMSUB_H

#include "../fma.h"
#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_fnmsub_ps(quarn__m512 a, quarn__m512 b, quarn__m512 c) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b),
                      c_ = quarn__m512_to_private(c), r_;
  r_.m256[0] = quarn_mm256_fnmsub_ps(a_.m256[0], b_.m256[0], c_.m256[0]);
  r_.m256[1] = quarn_mm256_fnmsub_ps(a_.m256[1], b_.m256[1], c_.m256[1]);
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_fnmsub_pd(quarn__m512d a, quarn__m512d b, quarn__m512d c) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b),
                       c_ = quarn__m512d_to_private(c), r_;
  r_.m256d[0] = quarn_mm256_fnmsub_pd(a_.m256d[0], b_.m256d[0], c_.m256d[0]);
  r_.m256d[1] = quarn_mm256_fnmsub_pd(a_.m256d[1], b_.m256d[1], c_.m256d[1]);
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_FNMSUB_H) */
