/* A group of four repeated over the vector: a in element 4k, then b, c
 * and d (four groups of 32-bit lanes, two of 64-bit lanes). */
#if !defined(QUARN_X86_AVX512_SET4_H)
#define QUARN_X86_AVX512_SET4_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set4_epi32(int32_t d, int32_t c, int32_t b, int32_t a) {
  return quarn_x86_repeat4_epi32_(a, b, c, d);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set4_epi64(int64_t d, int64_t c, int64_t b, int64_t a) {
  return quarn_x86_repeat4_epi64_(a, b, c, d);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_set4_ps(quarn_float32 d, quarn_float32 c, quarn_float32 b, quarn_float32 a) {
  return quarn_x86_repeat4_ps_(a, b, c, d);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_set4_pd(quarn_float64 d, quarn_float64 c, quarn_float64 b, quarn_float64 a) {
  return quarn_x86_repeat4_pd_(a, b, c, d);
}

#endif /* !defined(QUARN_X86_AVX512_SET4_H) */
