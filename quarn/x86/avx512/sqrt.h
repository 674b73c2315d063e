/* Square root per lane, correctly rounded in the lane's precision:
 * sqrt(-0.0) is -0.0, sqrt(+inf) is +inf, and a negative non-zero lane or
 * a NaN gives a NaN.  The mask_ forms keep src where the mask bit is clear,
 * whatever a holds there.  With native paths on, the SSE/SSE2 square root
 * per 128-bit quarter (the same IEEE result, without the scalar loop and
 * the library's errno fallback on negative lanes). */
#if !defined(QUARN_X86_AVX512_SQRT_H)
#define QUARN_X86_AVX512_SQRT_H

#include <math.h>

#include "mov.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_sqrt_ps(quarn__m512 a) {
  return quarn_x86_quarters_ps_(quarn_mm_sqrt_ps, a);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_mask_sqrt_ps(quarn__m512 src, quarn__mmask16 k, quarn__m512 a) {
  return quarn_mm512_mask_mov_ps(src, k, quarn_mm512_sqrt_ps(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_sqrt_pd(quarn__m512d a) {
  return quarn_x86_quarters_pd_(quarn_mm_sqrt_pd, a);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_mask_sqrt_pd(quarn__m512d src, quarn__mmask8 k, quarn__m512d a) {
  return quarn_mm512_mask_mov_pd(src, k, quarn_mm512_sqrt_pd(a));
}

#endif /* !defined(QUARN_X86_AVX512_SQRT_H) */
