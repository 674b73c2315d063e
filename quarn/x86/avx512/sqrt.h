/* Per-lane square root, correctly rounded: -0.0 stays -0.0, +inf stays
 * +inf, and a NaN or any negative lane other than -0.0 yields NaN.  mask_
 * forms take src where the mask bit is 0, whatever a holds there.  Where
 * GCC targets AVX-512BW the 256-bit root on each half, one instruction
 * each; elsewhere the SSE/SSE2 root on each 128-bit quarter. */
#if !defined(QUARN_X86_AVX512_SQRT_H)
#define QUARN_X86_AVX512_SQRT_H

#include <math.h>

#include "mov.h"
#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_sqrt_ps(quarn__m512 a) {
#if defined(QUARN_WHOLE_512) && defined(QUARN_LANES_BY_HALVES)
  return quarn_x86_halves512_ps_(quarn_x86_sqrt256_ps_, a);
#else
  return quarn_x86_quarters_ps_(quarn_mm_sqrt_ps, a);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_mask_sqrt_ps(quarn__m512 src, quarn__mmask16 k, quarn__m512 a) {
  return quarn_mm512_mask_mov_ps(src, k, quarn_mm512_sqrt_ps(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_sqrt_pd(quarn__m512d a) {
#if defined(QUARN_WHOLE_512) && defined(QUARN_LANES_BY_HALVES)
  return quarn_x86_halves512_pd_(quarn_x86_sqrt256_pd_, a);
#else
  return quarn_x86_quarters_pd_(quarn_mm_sqrt_pd, a);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_mask_sqrt_pd(quarn__m512d src, quarn__mmask8 k, quarn__m512d a) {
  return quarn_mm512_mask_mov_pd(src, k, quarn_mm512_sqrt_pd(a));
}

#endif /* !defined(QUARN_X86_AVX512_SQRT_H) */
