/* Fused multiply-subtract at 512 bits: a*b - c per lane, rounded once.
 * Every lane as in the FMA layer; for GCC with AVX2 or on AArch64 the
 * 256-bit form on each half (QUARN_LANES_BY_HALVES). */
#if !defined(QUARN_X86_AVX512_FMSUB_H)
#define QUARN_X86_AVX512_FMSUB_H

#include "../fma.h"
#include "quarters.h"
#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x86_fmsub512_ps_lanes_(quarn__m512 a, quarn__m512 b, quarn__m512 c) {
  quarn__m512 r;
  quarn_x86_fma_ps_(&r, &a, &b, &c, 16, 0, 1);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_fmsub_ps(quarn__m512 a, quarn__m512 b, quarn__m512 c) {
#if defined(QUARN_LANES_BY_HALVES)
  return quarn_x86_halves512_ps3_(quarn_mm256_fmsub_ps, a, b, c);
#else
  return quarn_x86_fmsub512_ps_lanes_(a, b, c);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x86_fmsub512_pd_lanes_(quarn__m512d a, quarn__m512d b, quarn__m512d c) {
  quarn__m512d r;
  quarn_x86_fma_pd_(&r, &a, &b, &c, 8, 0, 1);
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_fmsub_pd(quarn__m512d a, quarn__m512d b, quarn__m512d c) {
#if defined(QUARN_LANES_BY_HALVES)
  return quarn_x86_halves512_pd3_(quarn_mm256_fmsub_pd, a, b, c);
#else
  return quarn_x86_fmsub512_pd_lanes_(a, b, c);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_FMSUB_H) */
