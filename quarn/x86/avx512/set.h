/* Element-wise construction, highest element first: the last argument is
 * element 0 (the lane at the lowest address). */
#if !defined(QUARN_X86_AVX512_SET_H)
#define QUARN_X86_AVX512_SET_H

#include "types.h"

/* The 64 arguments run from e63 down to e0, so a call ending in ..., 5, 9 puts 9 in byte 0 and 5
   in byte 1; the body only has to list them back in ascending order. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set_epi8(int8_t e63, int8_t e62, int8_t e61, int8_t e60, int8_t e59, int8_t e58,
                     int8_t e57, int8_t e56, int8_t e55, int8_t e54, int8_t e53, int8_t e52,
                     int8_t e51, int8_t e50, int8_t e49, int8_t e48, int8_t e47, int8_t e46,
                     int8_t e45, int8_t e44, int8_t e43, int8_t e42, int8_t e41, int8_t e40,
                     int8_t e39, int8_t e38, int8_t e37, int8_t e36, int8_t e35, int8_t e34,
                     int8_t e33, int8_t e32, int8_t e31, int8_t e30, int8_t e29, int8_t e28,
                     int8_t e27, int8_t e26, int8_t e25, int8_t e24, int8_t e23, int8_t e22,
                     int8_t e21, int8_t e20, int8_t e19, int8_t e18, int8_t e17, int8_t e16,
                     int8_t e15, int8_t e14, int8_t e13, int8_t e12, int8_t e11, int8_t e10,
                     int8_t e9, int8_t e8, int8_t e7, int8_t e6, int8_t e5, int8_t e4,
                     int8_t e3, int8_t e2, int8_t e1, int8_t e0) {
  quarn__m512i_private r_;
  /* A compound literal of the i8 lane type is written through the private union, so all 64 bytes
     are set at once; __extension__ keeps pedantic builds from warning about the GNU vector literal
     and __typeof__. */
  r_.i8 = __extension__ (__typeof__(r_.i8)) {
      /* Initialiser position is lane index, and this is where the argument order gets reversed. */
      e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19,
      e20, e21, e22, e23, e24, e25, e26, e27, e28, e29, e30, e31, e32, e33, e34, e35, e36, e37,
      e38, e39, e40, e41, e42, e43, e44, e45, e46, e47, e48, e49, e50, e51, e52, e53, e54, e55,
      e56, e57, e58, e59, e60, e61, e62, e63
  };
  /* Converts the filled private union back to the public vector type; each form here ends the same
     way. */
  return quarn__m512i_from_private(r_);
}

/* Same pattern at 16-bit width: 32 arguments, e31 first, listed back from e0 into the i16 view. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set_epi16(int16_t e31, int16_t e30, int16_t e29, int16_t e28, int16_t e27,
                      int16_t e26, int16_t e25, int16_t e24, int16_t e23, int16_t e22,
                      int16_t e21, int16_t e20, int16_t e19, int16_t e18, int16_t e17,
                      int16_t e16, int16_t e15, int16_t e14, int16_t e13, int16_t e12,
                      int16_t e11, int16_t e10, int16_t e9, int16_t e8, int16_t e7,
                      int16_t e6, int16_t e5, int16_t e4, int16_t e3, int16_t e2,
                      int16_t e1, int16_t e0) {
  quarn__m512i_private r_;
  r_.i16 = __extension__ (__typeof__(r_.i16)) {
      e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19,
      e20, e21, e22, e23, e24, e25, e26, e27, e28, e29, e30, e31
  };
  return quarn__m512i_from_private(r_);
}

/* Sixteen 32-bit lanes; setr_epi32 reaches this form by passing its arguments in reverse. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set_epi32(int32_t e15, int32_t e14, int32_t e13, int32_t e12, int32_t e11,
                      int32_t e10, int32_t e9, int32_t e8, int32_t e7, int32_t e6,
                      int32_t e5, int32_t e4, int32_t e3, int32_t e2, int32_t e1,
                      int32_t e0) {
  quarn__m512i_private r_;
  r_.i32 = __extension__ (__typeof__(r_.i32)) {
      e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15
  };
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set_epi64(int64_t e7, int64_t e6, int64_t e5, int64_t e4, int64_t e3, int64_t e2,
                      int64_t e1, int64_t e0) {
  /* a plain array: i686 builds a vector of 64-bit lanes from stack
   * arguments badly (47 instructions against 30) */
  int64_t lanes[8] = { e0, e1, e2, e3, e4, e5, e6, e7 };
  quarn__m512i_private r_;
  /* lanes[0] is copied to the lowest address, so e0 becomes element 0 just as in the
     vector-literal forms; the copy writes the bytes of r_ from the array without going through a
     lane view. */
  memcpy(&r_, lanes, sizeof(r_));
  return quarn__m512i_from_private(r_);
}

/* Sixteen single-precision lanes, e15 first, written through the f32 view of the private union. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_set_ps(quarn_float32 e15, quarn_float32 e14, quarn_float32 e13, quarn_float32 e12,
                   quarn_float32 e11, quarn_float32 e10, quarn_float32 e9, quarn_float32 e8,
                   quarn_float32 e7, quarn_float32 e6, quarn_float32 e5, quarn_float32 e4,
                   quarn_float32 e3, quarn_float32 e2, quarn_float32 e1, quarn_float32 e0) {
  quarn__m512_private r_;
  r_.f32 = __extension__ (__typeof__(r_.f32)) {
      e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15
  };
  return quarn__m512_from_private(r_);
}

/* Eight double-precision lanes, e7 first, through the f64 view; unlike set_epi64 it keeps the
   vector literal. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_set_pd(quarn_float64 e7, quarn_float64 e6, quarn_float64 e5, quarn_float64 e4,
                   quarn_float64 e3, quarn_float64 e2, quarn_float64 e1, quarn_float64 e0) {
  quarn__m512d_private r_;
  r_.f64 = __extension__ (__typeof__(r_.f64)) {
      e0, e1, e2, e3, e4, e5, e6, e7
  };
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SET_H) */
