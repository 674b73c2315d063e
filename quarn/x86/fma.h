/* FMA layer: fused multiply-add forms at 128 and 256 bits.
 *
 * Every lane is the exact a*b combined with c, rounded once: the standard
 * library's fmaf/fma per lane, never a separate multiply and add, so the
 * result does not depend on -ffp-contract.  fnmadd is c - a*b and fnmsub
 * -(a*b) - c; negating an operand first is exact, so each form is one
 * fused call.  NaNs and infinities follow the fused operation. */
#if !defined(QUARN_X86_FMA_H)
#define QUARN_X86_FMA_H

#include <math.h>

#include "avx.h"

/* The lanes of every form: r[i] = fma(+-a[i], b[i], +-c[i]) over n lanes,
 * on plain arrays (clang does not vectorise a loop that indexes vector
 * lanes).  The compilers vectorise it where the target has fused
 * instructions and call fmaf/fma per lane elsewhere; kept a loop, so that
 * GCC -O3 in a caller's loop does not unroll it before vectorising. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_fma_ps_(void *r, const void *a, const void *b, const void *c, int n,
                  int negate_ab, int negate_c) {
  quarn_float32 a_[16], b_[16], c_[16], r_[16];
  size_t size = QUARN_STATIC_CAST(size_t, n) * sizeof(a_[0]);
  memcpy(a_, a, size);
  memcpy(b_, b, size);
  memcpy(c_, c, size);
  QUARN_KEEP_LANE_LOOP
  for (int i = 0; i < n; i++) {
    r_[i] = fmaf(negate_ab ? -a_[i] : a_[i], b_[i], negate_c ? -c_[i] : c_[i]);
  }
  memcpy(r, r_, size);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_fma_pd_(void *r, const void *a, const void *b, const void *c, int n,
                  int negate_ab, int negate_c) {
  quarn_float64 a_[8], b_[8], c_[8], r_[8];
  size_t size = QUARN_STATIC_CAST(size_t, n) * sizeof(a_[0]);
  memcpy(a_, a, size);
  memcpy(b_, b, size);
  memcpy(c_, c, size);
  QUARN_KEEP_LANE_LOOP
  for (int i = 0; i < n; i++) {
    r_[i] = fma(negate_ab ? -a_[i] : a_[i], b_[i], negate_c ? -c_[i] : c_[i]);
  }
  memcpy(r, r_, size);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_fmadd_ps(quarn__m128 a, quarn__m128 b, quarn__m128 c) {
  quarn__m128 r;
  quarn_x86_fma_ps_(&r, &a, &b, &c, 4, 0, 0);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fmadd_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  quarn__m256 r;
  quarn_x86_fma_ps_(&r, &a, &b, &c, 8, 0, 0);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fmadd_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  quarn__m256d r;
  quarn_x86_fma_pd_(&r, &a, &b, &c, 4, 0, 0);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fmsub_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  quarn__m256 r;
  quarn_x86_fma_ps_(&r, &a, &b, &c, 8, 0, 1);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fmsub_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  quarn__m256d r;
  quarn_x86_fma_pd_(&r, &a, &b, &c, 4, 0, 1);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fnmadd_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  quarn__m256 r;
  quarn_x86_fma_ps_(&r, &a, &b, &c, 8, 1, 0);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fnmadd_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  quarn__m256d r;
  quarn_x86_fma_pd_(&r, &a, &b, &c, 4, 1, 0);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fnmsub_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  quarn__m256 r;
  quarn_x86_fma_ps_(&r, &a, &b, &c, 8, 1, 1);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fnmsub_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  quarn__m256d r;
  quarn_x86_fma_pd_(&r, &a, &b, &c, 4, 1, 1);
  return r;
}

#endif /* !defined(QUARN_X86_FMA_H) */
