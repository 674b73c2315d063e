/* Element-wise construction, highest element first: the last argument is
 * element 0 (the lane at the lowest address). */
#if !defined(QUARN_X86_AVX512_SET_H)
#define QUARN_X86_AVX512_SET_H

#include "types.h"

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
  r_.i8[0] = e0; r_.i8[1] = e1; r_.i8[2] = e2; r_.i8[3] = e3;
  r_.i8[4] = e4; r_.i8[5] = e5; r_.i8[6] = e6; r_.i8[7] = e7;
  r_.i8[8] = e8; r_.i8[9] = e9; r_.i8[10] = e10; r_.i8[11] = e11;
  r_.i8[12] = e12; r_.i8[13] = e13; r_.i8[14] = e14; r_.i8[15] = e15;
  r_.i8[16] = e16; r_.i8[17] = e17; r_.i8[18] = e18; r_.i8[19] = e19;
  r_.i8[20] = e20; r_.i8[21] = e21; r_.i8[22] = e22; r_.i8[23] = e23;
  r_.i8[24] = e24; r_.i8[25] = e25; r_.i8[26] = e26; r_.i8[27] = e27;
  r_.i8[28] = e28; r_.i8[29] = e29; r_.i8[30] = e30; r_.i8[31] = e31;
  r_.i8[32] = e32; r_.i8[33] = e33; r_.i8[34] = e34; r_.i8[35] = e35;
  r_.i8[36] = e36; r_.i8[37] = e37; r_.i8[38] = e38; r_.i8[39] = e39;
  r_.i8[40] = e40; r_.i8[41] = e41; r_.i8[42] = e42; r_.i8[43] = e43;
  r_.i8[44] = e44; r_.i8[45] = e45; r_.i8[46] = e46; r_.i8[47] = e47;
  r_.i8[48] = e48; r_.i8[49] = e49; r_.i8[50] = e50; r_.i8[51] = e51;
  r_.i8[52] = e52; r_.i8[53] = e53; r_.i8[54] = e54; r_.i8[55] = e55;
  r_.i8[56] = e56; r_.i8[57] = e57; r_.i8[58] = e58; r_.i8[59] = e59;
  r_.i8[60] = e60; r_.i8[61] = e61; r_.i8[62] = e62; r_.i8[63] = e63;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set_epi16(int16_t e31, int16_t e30, int16_t e29, int16_t e28, int16_t e27,
                      int16_t e26, int16_t e25, int16_t e24, int16_t e23, int16_t e22,
                      int16_t e21, int16_t e20, int16_t e19, int16_t e18, int16_t e17,
                      int16_t e16, int16_t e15, int16_t e14, int16_t e13, int16_t e12,
                      int16_t e11, int16_t e10, int16_t e9, int16_t e8, int16_t e7,
                      int16_t e6, int16_t e5, int16_t e4, int16_t e3, int16_t e2,
                      int16_t e1, int16_t e0) {
  quarn__m512i_private r_;
  r_.i16[0] = e0; r_.i16[1] = e1; r_.i16[2] = e2; r_.i16[3] = e3;
  r_.i16[4] = e4; r_.i16[5] = e5; r_.i16[6] = e6; r_.i16[7] = e7;
  r_.i16[8] = e8; r_.i16[9] = e9; r_.i16[10] = e10; r_.i16[11] = e11;
  r_.i16[12] = e12; r_.i16[13] = e13; r_.i16[14] = e14; r_.i16[15] = e15;
  r_.i16[16] = e16; r_.i16[17] = e17; r_.i16[18] = e18; r_.i16[19] = e19;
  r_.i16[20] = e20; r_.i16[21] = e21; r_.i16[22] = e22; r_.i16[23] = e23;
  r_.i16[24] = e24; r_.i16[25] = e25; r_.i16[26] = e26; r_.i16[27] = e27;
  r_.i16[28] = e28; r_.i16[29] = e29; r_.i16[30] = e30; r_.i16[31] = e31;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set_epi32(int32_t e15, int32_t e14, int32_t e13, int32_t e12, int32_t e11,
                      int32_t e10, int32_t e9, int32_t e8, int32_t e7, int32_t e6,
                      int32_t e5, int32_t e4, int32_t e3, int32_t e2, int32_t e1,
                      int32_t e0) {
  quarn__m512i_private r_;
  r_.i32[0] = e0; r_.i32[1] = e1; r_.i32[2] = e2; r_.i32[3] = e3;
  r_.i32[4] = e4; r_.i32[5] = e5; r_.i32[6] = e6; r_.i32[7] = e7;
  r_.i32[8] = e8; r_.i32[9] = e9; r_.i32[10] = e10; r_.i32[11] = e11;
  r_.i32[12] = e12; r_.i32[13] = e13; r_.i32[14] = e14; r_.i32[15] = e15;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_set_epi64(int64_t e7, int64_t e6, int64_t e5, int64_t e4, int64_t e3, int64_t e2,
                      int64_t e1, int64_t e0) {
  quarn__m512i_private r_;
  r_.i64[0] = e0; r_.i64[1] = e1; r_.i64[2] = e2; r_.i64[3] = e3;
  r_.i64[4] = e4; r_.i64[5] = e5; r_.i64[6] = e6; r_.i64[7] = e7;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_set_ps(quarn_float32 e15, quarn_float32 e14, quarn_float32 e13, quarn_float32 e12,
                   quarn_float32 e11, quarn_float32 e10, quarn_float32 e9, quarn_float32 e8,
                   quarn_float32 e7, quarn_float32 e6, quarn_float32 e5, quarn_float32 e4,
                   quarn_float32 e3, quarn_float32 e2, quarn_float32 e1, quarn_float32 e0) {
  quarn__m512_private r_;
  r_.f32[0] = e0; r_.f32[1] = e1; r_.f32[2] = e2; r_.f32[3] = e3;
  r_.f32[4] = e4; r_.f32[5] = e5; r_.f32[6] = e6; r_.f32[7] = e7;
  r_.f32[8] = e8; r_.f32[9] = e9; r_.f32[10] = e10; r_.f32[11] = e11;
  r_.f32[12] = e12; r_.f32[13] = e13; r_.f32[14] = e14; r_.f32[15] = e15;
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_set_pd(quarn_float64 e7, quarn_float64 e6, quarn_float64 e5, quarn_float64 e4,
                   quarn_float64 e3, quarn_float64 e2, quarn_float64 e1, quarn_float64 e0) {
  quarn__m512d_private r_;
  r_.f64[0] = e0; r_.f64[1] = e1; r_.f64[2] = e2; r_.f64[3] = e3;
  r_.f64[4] = e4; r_.f64[5] = e5; r_.f64[6] = e6; r_.f64[7] = e7;
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_SET_H) */
