/* xorsign: dest's sign bit XORed with src's, i.e. |dest| carrying the sign
 * of dest * src.  A set sign bit in src flips dest whatever src is (-0.0
 * and NaNs included).  Only bits move, so nothing rounds. */
#if !defined(QUARN_X86_AVX512_XORSIGN_H)
#define QUARN_X86_AVX512_XORSIGN_H

#include "and.h"
#include "set1.h"
#include "xor.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x_mm512_xorsign_ps(quarn__m512 dest, quarn__m512 src) {
  return quarn_mm512_xor_ps(quarn_mm512_and_ps(quarn_mm512_set1_ps(-0.0f), src), dest);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x_mm512_xorsign_pd(quarn__m512d dest, quarn__m512d src) {
  return quarn_mm512_xor_pd(quarn_mm512_and_pd(quarn_mm512_set1_pd(-0.0), src), dest);
}

#endif /* !defined(QUARN_X86_AVX512_XORSIGN_H) */
