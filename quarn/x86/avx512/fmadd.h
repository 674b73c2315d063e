/* Fused multiply-add at 512 bits: a*b + c per lane, rounded once; the
 * masked forms blend the fused result by k (into a, or zero).
 * Each 512-bit form runs the 256-bit form on its two halves. */
#if !defined(QUARN_X86_AVX512_FMADD_H)
#define QUARN_X86_AVX512_FMADD_H

#include "../fma.h"
#include "types.h"
#include "mov.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_fmadd_ps(quarn__m512 a, quarn__m512 b, quarn__m512 c) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b),
                      c_ = quarn__m512_to_private(c), r_;
  r_.m256[0] = quarn_mm256_fmadd_ps(a_.m256[0], b_.m256[0], c_.m256[0]);
  r_.m256[1] = quarn_mm256_fmadd_ps(a_.m256[1], b_.m256[1], c_.m256[1]);
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_mask_fmadd_ps(quarn__m512 a, quarn__mmask16 k, quarn__m512 b, quarn__m512 c) {
  return quarn_mm512_mask_mov_ps(a, k, quarn_mm512_fmadd_ps(a, b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_maskz_fmadd_ps(quarn__mmask16 k, quarn__m512 a, quarn__m512 b, quarn__m512 c) {
  return quarn_mm512_maskz_mov_ps(k, quarn_mm512_fmadd_ps(a, b, c));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_fmadd_pd(quarn__m512d a, quarn__m512d b, quarn__m512d c) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b),
                       c_ = quarn__m512d_to_private(c), r_;
  r_.m256d[0] = quarn_mm256_fmadd_pd(a_.m256d[0], b_.m256d[0], c_.m256d[0]);
  r_.m256d[1] = quarn_mm256_fmadd_pd(a_.m256d[1], b_.m256d[1], c_.m256d[1]);
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_FMADD_H) */
