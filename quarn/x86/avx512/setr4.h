/* A group of four repeated over the vector in argument order: d in
 * element 4k, then c, b and a. */
#if !defined(QUARN_X86_AVX512_SETR4_H)
#define QUARN_X86_AVX512_SETR4_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_setr4_epi32(int32_t d, int32_t c, int32_t b, int32_t a) {
  return quarn_x86_repeat4_epi32_(d, c, b, a);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_setr4_epi64(int64_t d, int64_t c, int64_t b, int64_t a) {
  return quarn_x86_repeat4_epi64_(d, c, b, a);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_setr4_ps(quarn_float32 d, quarn_float32 c, quarn_float32 b, quarn_float32 a) {
  return quarn_x86_repeat4_ps_(d, c, b, a);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_setr4_pd(quarn_float64 d, quarn_float64 c, quarn_float64 b, quarn_float64 a) {
  return quarn_x86_repeat4_pd_(d, c, b, a);
}

#endif /* !defined(QUARN_X86_AVX512_SETR4_H) */
