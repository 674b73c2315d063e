/* A group of four repeated over the vector: a in element 4k, then b, c
 * and d (four groups of 32-bit lanes, two of 64-bit lanes). */
#if !defined(QUARN_X86_AVX512_SET4_H)
#define QUARN_X86_AVX512_SET4_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set4_epi32(int32_t d, int32_t c, int32_t b, int32_t a) {
  quarn__m512i_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 16; i += 4) {
    r_.i32[i] = a;
    r_.i32[i + 1] = b;
    r_.i32[i + 2] = c;
    r_.i32[i + 3] = d;
  }
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set4_epi64(int64_t d, int64_t c, int64_t b, int64_t a) {
  quarn__m512i_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 8; i += 4) {
    r_.i64[i] = a;
    r_.i64[i + 1] = b;
    r_.i64[i + 2] = c;
    r_.i64[i + 3] = d;
  }
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_set4_ps(quarn_float32 d, quarn_float32 c, quarn_float32 b, quarn_float32 a) {
  quarn__m512_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 16; i += 4) {
    r_.f32[i] = a;
    r_.f32[i + 1] = b;
    r_.f32[i + 2] = c;
    r_.f32[i + 3] = d;
  }
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_set4_pd(quarn_float64 d, quarn_float64 c, quarn_float64 b, quarn_float64 a) {
  quarn__m512d_private r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 8; i += 4) {
    r_.f64[i] = a;
    r_.f64[i + 1] = b;
    r_.f64[i + 2] = c;
    r_.f64[i + 3] = d;
  }
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SET4_H) */
