/* Element-wise construction in reverse: the first argument is element 0
 * (the lane at the lowest address); parameters keep the names of the set
 * forms, e15 (or e7) first. */
#if !defined(QUARN_X86_AVX512_SETR_H)
#define QUARN_X86_AVX512_SETR_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_setr_epi32(int32_t e15, int32_t e14, int32_t e13, int32_t e12, int32_t e11,
                       int32_t e10, int32_t e9, int32_t e8, int32_t e7, int32_t e6,
                       int32_t e5, int32_t e4, int32_t e3, int32_t e2, int32_t e1,
                       int32_t e0) {
  quarn__m512i_private r_;
  r_.i32 = __extension__ (__typeof__(r_.i32)) {
      e15, e14, e13, e12, e11, e10, e9, e8, e7, e6, e5, e4, e3, e2, e1, e0
  };
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_setr_epi64(int64_t e7, int64_t e6, int64_t e5, int64_t e4, int64_t e3, int64_t e2,
                       int64_t e1, int64_t e0) {
  /* a plain array: i686 builds a vector of 64-bit lanes from stack
   * arguments badly (47 instructions against 30) */
  int64_t lanes[8] = { e7, e6, e5, e4, e3, e2, e1, e0 };
  quarn__m512i_private r_;
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_setr_ps(quarn_float32 e15, quarn_float32 e14, quarn_float32 e13, quarn_float32 e12,
                    quarn_float32 e11, quarn_float32 e10, quarn_float32 e9, quarn_float32 e8,
                    quarn_float32 e7, quarn_float32 e6, quarn_float32 e5, quarn_float32 e4,
                    quarn_float32 e3, quarn_float32 e2, quarn_float32 e1, quarn_float32 e0) {
  quarn__m512_private r_;
  r_.f32 = __extension__ (__typeof__(r_.f32)) {
      e15, e14, e13, e12, e11, e10, e9, e8, e7, e6, e5, e4, e3, e2, e1, e0
  };
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_setr_pd(quarn_float64 e7, quarn_float64 e6, quarn_float64 e5, quarn_float64 e4,
                    quarn_float64 e3, quarn_float64 e2, quarn_float64 e1, quarn_float64 e0) {
  quarn__m512d_private r_;
  r_.f64 = __extension__ (__typeof__(r_.f64)) {
      e7, e6, e5, e4, e3, e2, e1, e0
  };
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SETR_H) */
