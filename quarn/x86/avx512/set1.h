/* Broadcasts: one value in every lane of a 512-bit vector. */
#if !defined(QUARN_X86_AVX512_SET1_H)
#define QUARN_X86_AVX512_SET1_H

#include "types.h"

/* A vector constructor with the value in every lane: the compilers build
 * it with one broadcast. */

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set1_epi32(int32_t a) {
  quarn__m512i_private r_;
  r_.i32 = __extension__ (__typeof__(r_.i32)) { a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a };
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_set1_ps(quarn_float32 a) {
  quarn__m512_private r_;
  r_.f32 = __extension__ (__typeof__(r_.f32)) { a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a };
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_set1_pd(quarn_float64 a) {
  quarn__m512d_private r_;
  r_.f64 = __extension__ (__typeof__(r_.f64)) { a, a, a, a, a, a, a, a };
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SET1_H) */
