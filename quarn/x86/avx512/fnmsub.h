/* Negated fused multiply-subtract at 512 bits: -(a*b) - c per lane,
 * rounded once; a zero product minus +0.0 gives -0.0.
 * Every lane as in the FMA layer. */
#if !defined(QUARN_X86_AVX512_FNMSUB_H)
#define QUARN_X86_AVX512_FNMSUB_H

#include "../fma.h"
#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_fnmsub_ps(quarn__m512 a, quarn__m512 b, quarn__m512 c) {
  quarn__m512 r;
  quarn_x86_fma_ps_(&r, &a, &b, &c, 16, 1, 1);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_fnmsub_pd(quarn__m512d a, quarn__m512d b, quarn__m512d c) {
  quarn__m512d r;
  quarn_x86_fma_pd_(&r, &a, &b, &c, 8, 1, 1);
  return r;
}

#endif /* !defined(QUARN_X86_AVX512_FNMSUB_H) */
