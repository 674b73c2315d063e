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

/* The lanes of every form: r[i] = fma(+-a[i], b[i], +-c[i]) on the
 * private views.  Where the target has FMA the loop becomes one fused
 * instruction (see QUARN_FMA_UNROLL); elsewhere each lane is one call of
 * fmaf/fma. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_x86_fma_ps_(quarn__m128 a, quarn__m128 b, quarn__m128 c, int negate_ab, int negate_c) {
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b),
                      c_ = quarn__m128_to_private(c), r_;
  QUARN_FMA_UNROLL
  for (int i = 0; i < 4; i++) {
    r_.f32[i] = fmaf(negate_ab ? -a_.f32[i] : a_.f32[i], b_.f32[i], negate_c ? -c_.f32[i] : c_.f32[i]);
  }
  return quarn__m128_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_x86_fma256_ps_(quarn__m256 a, quarn__m256 b, quarn__m256 c, int negate_ab, int negate_c) {
  quarn__m256_private a_ = quarn__m256_to_private(a), b_ = quarn__m256_to_private(b),
                      c_ = quarn__m256_to_private(c), r_;
  QUARN_FMA_UNROLL
  for (int i = 0; i < 8; i++) {
    r_.f32[i] = fmaf(negate_ab ? -a_.f32[i] : a_.f32[i], b_.f32[i], negate_c ? -c_.f32[i] : c_.f32[i]);
  }
  return quarn__m256_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_x86_fma256_pd_(quarn__m256d a, quarn__m256d b, quarn__m256d c, int negate_ab, int negate_c) {
  quarn__m256d_private a_ = quarn__m256d_to_private(a), b_ = quarn__m256d_to_private(b),
                       c_ = quarn__m256d_to_private(c), r_;
  QUARN_FMA_UNROLL
  for (int i = 0; i < 4; i++) {
    r_.f64[i] = fma(negate_ab ? -a_.f64[i] : a_.f64[i], b_.f64[i], negate_c ? -c_.f64[i] : c_.f64[i]);
  }
  return quarn__m256d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_fmadd_ps(quarn__m128 a, quarn__m128 b, quarn__m128 c) {
  return quarn_x86_fma_ps_(a, b, c, 0, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fmadd_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  return quarn_x86_fma256_ps_(a, b, c, 0, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fmadd_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  return quarn_x86_fma256_pd_(a, b, c, 0, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fmsub_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  return quarn_x86_fma256_ps_(a, b, c, 0, 1);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fmsub_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  return quarn_x86_fma256_pd_(a, b, c, 0, 1);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fnmadd_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  return quarn_x86_fma256_ps_(a, b, c, 1, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fnmadd_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  return quarn_x86_fma256_pd_(a, b, c, 1, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_fnmsub_ps(quarn__m256 a, quarn__m256 b, quarn__m256 c) {
  return quarn_x86_fma256_ps_(a, b, c, 1, 1);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_fnmsub_pd(quarn__m256d a, quarn__m256d b, quarn__m256d c) {
  return quarn_x86_fma256_pd_(a, b, c, 1, 1);
}

#endif /* !defined(QUARN_X86_FMA_H) */
