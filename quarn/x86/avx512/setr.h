/* Element-wise construction in reverse: the first argument is element 0
 * (the lane at the lowest address); parameters keep the names of the set
 * forms, e15 (or e7) first.  Each is the set form with its arguments
 * reversed. */
#if !defined(QUARN_X86_AVX512_SETR_H)
#define QUARN_X86_AVX512_SETR_H

#include "set.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_setr_epi32(int32_t e15, int32_t e14, int32_t e13, int32_t e12, int32_t e11,
                       int32_t e10, int32_t e9, int32_t e8, int32_t e7, int32_t e6,
                       int32_t e5, int32_t e4, int32_t e3, int32_t e2, int32_t e1,
                       int32_t e0) {
  return quarn_mm512_set_epi32(e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_setr_epi64(int64_t e7, int64_t e6, int64_t e5, int64_t e4, int64_t e3, int64_t e2,
                       int64_t e1, int64_t e0) {
  return quarn_mm512_set_epi64(e0, e1, e2, e3, e4, e5, e6, e7);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_setr_ps(quarn_float32 e15, quarn_float32 e14, quarn_float32 e13, quarn_float32 e12,
                    quarn_float32 e11, quarn_float32 e10, quarn_float32 e9, quarn_float32 e8,
                    quarn_float32 e7, quarn_float32 e6, quarn_float32 e5, quarn_float32 e4,
                    quarn_float32 e3, quarn_float32 e2, quarn_float32 e1, quarn_float32 e0) {
  return quarn_mm512_set_ps(e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_setr_pd(quarn_float64 e7, quarn_float64 e6, quarn_float64 e5, quarn_float64 e4,
                    quarn_float64 e3, quarn_float64 e2, quarn_float64 e1, quarn_float64 e0) {
  return quarn_mm512_set_pd(e0, e1, e2, e3, e4, e5, e6, e7);
}

#endif /* !defined(QUARN_X86_AVX512_SETR_H) */
