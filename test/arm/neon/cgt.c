/* Compares of a > b producing lane masks, every lane type. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/cgt.h"
#include "test/arm/neon/test-neon.h"

/* Plain a > b on two single-precision lanes, giving all ones or zero per lane. The input rows
   match vcagt_f32 in cagt.c, so the two tables show where the sign matters. Row 1 lane 0, 0.0
   against -1.0, is true here but false as magnitudes. */
static int
test_quarn_vcgt_f32(void) {
  /* Every NaN lane gives 0, including the -NAN on the right in row 6 lane 1. Lane 0 of that row,
     7.0 > -470.31, is still true, which shows lanes do not affect each other. -0.0 against 0.5 and
     4.897327e-39f against 355.94 fall below and give 0. Equal values such as -2.5 and -2.5 give 0
     because the test is strict. */
  static const struct {
    quarn_float32 a[2];
    quarn_float32 b[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f },
      { -1.0f, 0.5f },
      { UINT32_MAX, 0 } },
    { { 1.0f, -1.0f },
      { -0.5f, 1.5f },
      { UINT32_MAX, 0 } },
    { { NAN, 346.21f },
      { 8.436711e+22f, -NAN },
      { 0, 0 } },
    { { NAN, -498.53f },
      { NAN, -8.5f },
      { 0, 0 } },
    { { 173.09f, 700.82f },
      { 0.47466028f, 700.82f },
      { UINT32_MAX, 0 } },
    { { 7.0f, -731.07f },
      { -470.31f, -NAN },
      { UINT32_MAX, 0 } },
    { { 4.897327e-39f, -2.5f },
      { 355.94f, -2.5f },
      { 0, 0 } },
    { { -1.4013e-45f, -129.17f },
      { -1.4013e-45f, -0.057351083f },
      { 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Lane k is array element k, so the table is read left to right as lanes 0 and 1. */
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32x2_t b = quarn_vld1_f32(test_vec[i].b);
    quarn_uint32x2_t r = quarn_vcgt_f32(a, b);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* Single-lane double compare. Row 1, 0.0 > -1.0, is the only true case. Every other row has NaN on
   one or both sides, equal operands, or a smaller a, and expects 0. */
static int
test_quarn_vcgt_f64(void) {
  static const struct {
    quarn_float64 a[1];
    quarn_float64 b[1];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_f64 --seed 1 --rows 8 */
    { { 0.0 },
      { -1.0 },
      { UINT64_MAX } },
    { { -0.0 },
      { 0.5 },
      { UINT64_C(0) } },
    { { NAN },
      { -1.3138410553162166e-05 },
      { UINT64_C(0) } },
    { { -2.2250738585072014e-308 },
      { -NAN },
      { UINT64_C(0) } },
    { { NAN },
      { NAN },
      { UINT64_C(0) } },
    { { -8.5 },
      { -8.5 },
      { UINT64_C(0) } },
    { { 700.82 },
      { 700.82 },
      { UINT64_C(0) } },
    { { 1.0 },
      { 7.0 },
      { UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    quarn_float64x1_t b = quarn_vld1_f64(test_vec[i].b);
    quarn_uint64x1_t r = quarn_vcgt_f64(a, b);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Signed 8-bit compare across eight lanes. Row 1 lane 0, 0 > INT8_MIN, is true, while lane 3,
   INT8_MIN > 126, is false, so both ends of the range are exercised. Row 2 lane 7, INT8_MAX > 64,
   is true. */
static int
test_quarn_vcgt_s8(void) {
  static const struct {
    int8_t a[8];
    int8_t b[8];
    /* The mask type is unsigned even though the inputs are signed. A true lane holds UINT8_MAX,
       every bit set, and a false lane holds 0. */
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2 },
      { UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -15, 11, -100, -84, 1, -85, -118, -2 },
      { UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0 } },
    { { -127, 64, 24, 1, 99, -127, -64, 115 },
      { 116, 64, 1, -81, 99, 20, -68, 115 },
      { 0, 0, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, 0 } },
    { { 107, -69, -121, 115, 67, -66, -99, -31 },
      { 107, -79, 110, 115, -2, 75, -99, -112 },
      { 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX } },
    { { 1, 91, 37, 111, 108, 90, 94, 23 },
      { 47, 126, 37, -97, -2, 90, 64, -1 },
      { 0, 0, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX } },
    { { 126, -42, 19, 2, -77, 21, -28, INT8_MAX },
      { 1, -79, 19, -127, -87, 21, 2, -49 },
      { UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX } },
    { { 37, 69, -7, 126, -26, 91, -38, -1 },
      { -87, 69, 57, -103, -26, INT8_MIN, 56, -1 },
      { UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t b = quarn_vld1_s8(test_vec[i].b);
    /* The compare returns uint8x8 from two int8x8 inputs, so the expected row is loaded with
       vld1_u8, not vld1_s8. */
    quarn_uint8x8_t r = quarn_vcgt_s8(a, b);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Signed 16-bit compare. Row 4 lane 0, -30226 > 28981, is false and gives 0. The u16 table has
   35310 against 28981 in the same place and expects UINT16_MAX. Since 35310 is -30226 + 65536, the
   same 16 bits read as unsigned, the pair shows the signed and unsigned compares cannot be
   swapped. */
static int
test_quarn_vcgt_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t b[4];
    /* Row 6 lane 3, 16384 > INT16_MIN, is true. Lane 1 of that row, INT16_MIN against -68, is
       false. */
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { INT16_MIN, INT16_MAX, -32767, 32766 },
      { UINT16_MAX, 0, UINT16_MAX, 0 } },
    { { INT16_MAX, -32767, 32766, 128 },
      { 128, -128, 255, 256 },
      { UINT16_MAX, 0, UINT16_MAX, 0 } },
    { { -5017, -14069, 640, -31371 },
      { -5017, -29698, 32766, -31371 },
      { 0, UINT16_MAX, 0, 0 } },
    { { -30226, 0, -129, 128 },
      { 28981, -13017, -129, 11373 },
      { 0, UINT16_MAX, 0, 0 } },
    { { -244, 21441, 256, 10503 },
      { -244, 32312, -24682, 10503 },
      { 0, 0, UINT16_MAX, 0 } },
    { { -5896, INT16_MIN, 31407, 16384 },
      { -12780, -68, 31407, INT16_MIN },
      { UINT16_MAX, 0, 0, UINT16_MAX } },
    { { 5051, 4487, -12429, -30909 },
      { 25534, 30621, -12429, -31758 },
      { 0, 0, 0, UINT16_MAX } },
    { { -15495, 12636, 1, 4290 },
      { -31058, 12636, INT16_MAX, 7425 },
      { UINT16_MAX, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    quarn_uint16x4_t r = quarn_vcgt_s16(a, b);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Signed 32-bit compare. Row 4 lane 1 has 1269456320 > -1208153245, which is true. vcgt_u32 row 4
   holds 3086814051 in that place, which is -1208153245 + 4294967296, and expects 0 there, the
   unsigned reading of the same bits. */
static int
test_quarn_vcgt_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t b[2];
    /* Row 1 uses the range ends: 0 > INT32_MIN is true, and -1 > INT32_MAX is false. */
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { INT32_MIN, INT32_MAX },
      { UINT32_MAX, 0 } },
    { { 1, INT32_MIN },
      { -2147483647, 2147483646 },
      { UINT32_MAX, 0 } },
    { { 1703865447, -297613045 },
      { 1703865447, 304579957 },
      { 0, 0 } },
    { { 22433633, 1269456320 },
      { 1867274152, -1208153245 },
      { 0, UINT32_MAX } },
    { { 1945068808, 1546273948 },
      { 1056114348, 1546273948 },
      { UINT32_MAX, 0 } },
    { { 1146866983, 314953860 },
      { 1510419565, 65535 },
      { 0, UINT32_MAX } },
    { { 3494849, -32768 },
      { -2011289337, -32768 },
      { UINT32_MAX, 0 } },
    { { 0, 557265011 },
      { 0, -1117067016 },
      { 0, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    quarn_uint32x2_t r = quarn_vcgt_s32(a, b);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* Signed 64-bit, one lane. Row 1, 0 > INT64_MIN, is the only true row. Row 2, -1 against
   INT64_MAX, gives 0. The rest are equal pairs or a smaller a, so they also give 0. */
static int
test_quarn_vcgt_s64(void) {
  static const struct {
    int64_t a[1];
    int64_t b[1];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_s64 --seed 1 --rows 8 */
    { { INT64_C(0) },
      { INT64_MIN },
      { UINT64_MAX } },
    { { INT64_C(-1) },
      { INT64_MAX },
      { UINT64_C(0) } },
    { { INT64_C(-4689498862643123097) },
      { INT64_C(-4689498862643123097) },
      { UINT64_C(0) } },
    { { INT64_C(2147483647) },
      { INT64_C(5266705631892356520) },
      { UINT64_C(0) } },
    { { INT64_C(-7278709470210847746) },
      { INT64_C(9223372036854775806) },
      { UINT64_C(0) } },
    { { INT64_C(-6542421123680892061) },
      { INT64_C(-6542421123680892061) },
      { UINT64_C(0) } },
    { { INT64_C(1501835286251455644) },
      { INT64_C(1501835286251455644) },
      { UINT64_C(0) } },
    { { INT64_C(-8937080479701896907) },
      { INT64_C(807013244984872231) },
      { UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x1_t a = quarn_vld1_s64(test_vec[i].a);
    quarn_int64x1_t b = quarn_vld1_s64(test_vec[i].b);
    quarn_uint64x1_t r = quarn_vcgt_s64(a, b);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Unsigned 8-bit compare. Row 1 lane 6, 128 > 127, is true here, whereas the same bits read as
   signed would put 128 below 127. Lane 4, 0 > UINT8_MAX, gives 0, and lane 5, UINT8_MAX > 0, gives
   all ones. The equal pairs in lanes 0 to 2 give 0. */
static int
test_quarn_vcgt_u8(void) {
  static const struct {
    uint8_t a[8];
    uint8_t b[8];
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_u8 --seed 1 --rows 8 */
    { { 61, 241, 132, 244, 0, UINT8_MAX, 128, 127 },
      { 61, 241, 132, 186, UINT8_MAX, 0, 127, 128 },
      { 0, 0, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0 } },
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { UINT8_MAX, 254, 127, 128, 129, 64, 15, 16 },
      { 0, 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0, 0, UINT8_MAX, UINT8_MAX } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 241, 11, 156, 172, 2, 171, 138, 16 },
      { 0, 0, 0, 0, 0, UINT8_MAX, 0, 0 } },
    { { 127, 129, 24, 2, 99, 129, 64, 115 },
      { 116, 129, 2, 175, 99, 20, 188, 115 },
      { UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0 } },
    { { 107, 187, 135, 115, 67, 190, 157, 225 },
      { 107, 177, 110, 115, 16, 75, 157, 144 },
      { 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { 1, 91, 37, 111, 108, 90, 94, 23 },
      { 47, 128, 37, 159, 16, 90, 129, 1 },
      { 0, 0, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX } },
    { { 128, 214, 19, 15, 179, 21, 228, 127 },
      { 2, 177, 19, 127, 169, 21, 15, 207 },
      { UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    quarn_uint8x8_t r = quarn_vcgt_u8(a, b);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Unsigned 16-bit compare; row 4 lane 0 is the unsigned counterpart of the s16 row traced above.
   Row 1 lane 3, UINT16_MAX > 128, is true. Row 4 lane 1, 32768 against 52519, gives 0: both values
   are 32768 or above, so they are compared as plain unsigned magnitudes. */
static int
test_quarn_vcgt_u16(void) {
  static const struct {
    uint16_t a[4];
    uint16_t b[4];
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { UINT16_MAX, 65534, 127, 128 },
      { 0, 0, 0, UINT16_MAX } },
    { { 65534, 127, 128, 255 },
      { 255, 256, 32767, 32768 },
      { UINT16_MAX, 0, 0, 0 } },
    { { 60519, 51467, 640, 34165 },
      { 60519, 35838, 32768, 34165 },
      { 0, UINT16_MAX, 0, 0 } },
    { { 35310, 32768, 32767, UINT16_MAX },
      { 28981, 52519, 32767, 11373 },
      { UINT16_MAX, 0, 0, UINT16_MAX } },
    { { 65292, 21441, 65534, 10503 },
      { 65292, 32312, 40854, 10503 },
      { 0, 0, UINT16_MAX, 0 } },
    { { 59640, 32769, 31407, 32768 },
      { 52756, 65468, 31407, UINT16_MAX },
      { UINT16_MAX, 0, 0, 0 } },
    { { 5051, 4487, 53107, 34627 },
      { 25534, 30621, 53107, 33778 },
      { 0, 0, 0, UINT16_MAX } },
    { { 50041, 12636, 256, 4290 },
      { 34478, 12636, 128, 7425 },
      { UINT16_MAX, 0, UINT16_MAX, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    quarn_uint16x4_t r = quarn_vcgt_u16(a, b);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Unsigned 32-bit compare. Row 1 lane 0, 0 > UINT32_MAX, gives 0. Row 4 lane 1, 1269456320 against
   3086814051, gives 0, the opposite of the matching signed row in vcgt_s32. */
static int
test_quarn_vcgt_u32(void) {
  static const struct {
    uint32_t a[2];
    uint32_t b[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      { UINT32_MAX, 4294967294U },
      { 0, 0 } },
    { { 2, UINT32_MAX },
      { 255, 256 },
      { 0, UINT32_MAX } },
    { { 1703865447, 3997354251U },
      { 1703865447, 304579957 },
      { 0, UINT32_MAX } },
    { { 22433633, 1269456320 },
      { 1867274152, 3086814051U },
      { 0, 0 } },
    { { 1945068808, 1546273948 },
      { 1056114348, 1546273948 },
      { UINT32_MAX, 0 } },
    { { 1146866983, 314953860 },
      { 1510419565, 0 },
      { 0, UINT32_MAX } },
    { { 3494849, 4294967294U },
      { 2283677959U, 4294967294U },
      { 0, 0 } },
    { { UINT32_MAX, 557265011 },
      { UINT32_MAX, 3177900280U },
      { 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    quarn_uint32x2_t r = quarn_vcgt_u32(a, b);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* Unsigned 64-bit, one lane. Row 4: 18446744073709551614 is 2^64 - 2 and exceeds
   5266705631892356520, so the mask is UINT64_MAX. Row 5, 11168034603498703870 > 64, is also true,
   though its a lies above 2^63. */
static int
test_quarn_vcgt_u64(void) {
  static const struct {
    uint64_t a[1];
    uint64_t b[1];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgt_u64 --seed 1 --rows 8 */
    { { UINT64_C(0) },
      { UINT64_MAX },
      { UINT64_C(0) } },
    { { UINT64_C(1) },
      { UINT64_C(18446744073709551614) },
      { UINT64_C(0) } },
    { { UINT64_C(13757245211066428519) },
      { UINT64_C(13757245211066428519) },
      { UINT64_C(0) } },
    { { UINT64_C(18446744073709551614) },
      { UINT64_C(5266705631892356520) },
      { UINT64_MAX } },
    { { UINT64_C(11168034603498703870) },
      { UINT64_C(64) },
      { UINT64_MAX } },
    { { UINT64_C(11904322950028659555) },
      { UINT64_C(11904322950028659555) },
      { UINT64_C(0) } },
    { { UINT64_C(1501835286251455644) },
      { UINT64_C(1501835286251455644) },
      { UINT64_C(0) } },
    { { UINT64_C(9509663594007654709) },
      { UINT64_C(807013244984872231) },
      { UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x1_t a = quarn_vld1_u64(test_vec[i].a);
    quarn_uint64x1_t b = quarn_vld1_u64(test_vec[i].b);
    quarn_uint64x1_t r = quarn_vcgt_u64(a, b);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Four-lane single precision. The inputs match vcagtq_f32 in cagt.c. Row 1 gives {MAX, 0, MAX, 0}
   here and {0, 0, MAX, 0} there, since 0.0 > -1.0 holds but |0.0| > |-1.0| does not. Row 2 lane 3,
   -1.5 against 0.49999997, is 0 here but true as magnitudes. */
static int
test_quarn_vcgtq_f32(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 b[4];
    /* Row 6 lane 3, 1.0 against 3.4028235e+38f, gives 0. Row 7 lane 0, -9.597413e-28f against
       0.0f, gives 0 because a is negative. */
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      { -1.0f, 0.5f, -0.5f, 1.5f },
      { UINT32_MAX, 0, UINT32_MAX, 0 } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      { -1.5f, 2.5f, -2.5f, 0.49999997f },
      { UINT32_MAX, 0, UINT32_MAX, 0 } },
    { { NAN, 346.21f, NAN, 5.2860407e-28f },
      { 8.436711e+22f, -NAN, NAN, 5.2860407e-28f },
      { 0, 0, 0, 0 } },
    { { 1.2772128e-09f, 0.5f, -1.5f, -NAN },
      { 1.0f, 7.0f, -1.5f, -470.31f },
      { 0, 0, 0, 0 } },
    { { 6.5f, 4.897327e-39f, -2.5f, 355.94f },
      { 6.5f, 1.265289e-27f, 863.74f, 355.94f },
      { 0, 0, 0, 0 } },
    { { -0.057351083f, -NAN, -7.0f, 1.0f },
      { 89.69f, -16.0f, -7.0f, 3.4028235e+38f },
      { 0, 0, 0, 0 } },
    { { -9.597413e-28f, 4.4983036e-15f, 4.8839937e+28f, 948.36f },
      { 0.0f, 5.7631778e-11f, 4.8839937e+28f, -14.0f },
      { 0, 0, 0, UINT32_MAX } },
    { { 3.4752742e-05f, 158.03f, 2.1474836e+09f, 190.7f },
      { 6.5f, 158.03f, 4.2949673e+09f, 9.939715e+09f },
      { 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32x4_t b = quarn_vld1q_f32(test_vec[i].b);
    quarn_uint32x4_t r = quarn_vcgtq_f32(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Two-lane double compare. The inputs match vcagtq_f64 in cagt.c. Row 6 lane 0, 7.0 > -470.31,
   gives UINT64_MAX here but 0 as magnitudes. Lane 1 of that row flips the other way: -731.07 is
   below a tiny negative number here, yet larger in magnitude. */
static int
test_quarn_vcgtq_f64(void) {
  static const struct {
    quarn_float64 a[2];
    quarn_float64 b[2];
    /* Row 4 pairs NaN with NaN in lane 0 and gets 0. Lane 1, -498.53 against -8.5, also gives 0
       here, while the absolute compare marks it true. */
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_f64 --seed 1 --rows 8 */
    { { 0.0, -0.0 },
      { -1.0, 0.5 },
      { UINT64_MAX, UINT64_C(0) } },
    { { 1.0, -1.0 },
      { -0.5, 1.5 },
      { UINT64_MAX, UINT64_C(0) } },
    { { NAN, 346.21 },
      { -1.3138410553162166e-05, -NAN },
      { UINT64_C(0), UINT64_C(0) } },
    { { NAN, -498.53 },
      { NAN, -8.5 },
      { UINT64_C(0), UINT64_C(0) } },
    { { 173.09, 700.82 },
      { 7.306848419115437e-157, 700.82 },
      { UINT64_MAX, UINT64_C(0) } },
    { { 7.0, -731.07 },
      { -470.31, -2.2250738585072014e-308 },
      { UINT64_MAX, UINT64_C(0) } },
    { { -0.013843022292954534, 0.5 },
      { 355.94, 0.5 },
      { UINT64_C(0), UINT64_C(0) } },
    { { 2.225073858507201e-308, -129.17 },
      { 2.225073858507201e-308, 4.172823398296202e+93 },
      { UINT64_C(0), UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64x2_t b = quarn_vld1q_f64(test_vec[i].b);
    quarn_uint64x2_t r = quarn_vcgtq_f64(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Sixteen signed 8-bit lanes, each compared on its own. In row 3, lane 5, -2 > -78, is true. Lane
   2, INT8_MIN against -63, and lane 14, -118 against 126, are false. */
static int
test_quarn_vcgtq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t b[16];
    /* Row 8 lane 3, -22 > INT8_MIN, is true, and lane 8, -106 > INT8_MIN, is too. Every other lane
       of that row is false or an equal pair, except lanes 2 and 5. */
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1 },
      { 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 103, 12, -63, 117, 7, -78, -1, -106, 122, 8, -64, -81, -9, 82, 126, 126 },
      { 0, 0, 0, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { { 2, -87, 97, 117, 14, 83, 85, 57, -41, 9, 121, 92, -127, -62, -82, 64 },
      { 1, 1, 97, 37, 111, 83, 90, 94, -41, 47, 126, 92, -97, -2, -82, 64 },
      { UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { { -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126, 2 },
      { -49, 126, -13, -75, 2, 79, -37, -28, -4, 109, -79, -30, -41, -87, 112, -126 },
      { 0, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX } },
    { { -1, -102, 46, -64, -13, 59, -60, 11, -115, -1, INT8_MAX, -71, 30, 71, 107, 97 },
      { -1, -57, -48, -64, -66, -2, -60, -2, -61, -1, 30, -64, 30, -10, 83, 97 },
      { 0, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX, 0 } },
    { { 8, INT8_MAX, -70, 42, 69, -59, -80, 85, -127, 0, -110, -64, 120, 0, -52, -68 },
      { INT8_MAX, 120, -70, -87, 64, -59, 64, 39, -127, 45, -10, -64, 2, 13, -52, 29 },
      { 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, 0, 0, UINT8_MAX, 0, 0, 0 } },
    { { 34, -18, 64, -22, -122, 18, 4, -24, -106, -31, 103, -103, 59, -127, 1, 73 },
      { 101, -18, 13, INT8_MIN, -122, -1, 110, -24, INT8_MIN, -1, 103, -61, 77, -127, 75, 100 },
      { 0, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, 0, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int8x16_t b = quarn_vld1q_s8(test_vec[i].b);
    /* Sixteen lanes need the q-suffixed loads and the u8x16 assert. The 8-lane loads would read
       only the first half of each row. */
    quarn_uint8x16_t r = quarn_vcgtq_s8(a, b);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Eight signed 16-bit lanes. Row 2 lane 6, 0 > INT16_MIN, is true, and lane 7, -1 > INT16_MAX, is
   false. Lane 0, -128 > -129, shows that adjacent values separate correctly. */
static int
test_quarn_vcgtq_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t b[8];
    /* In row 3, lanes 1, 4 and 7 repeat the same value on both sides. Each gives 0 because the
       test is strict. */
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { INT16_MIN, INT16_MAX, -32767, 32766, 128, -128, 255, 256 },
      { UINT16_MAX, 0, UINT16_MAX, 0, UINT16_MAX, 0, UINT16_MAX, 0 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { -129, 16384, -16384, 0, -1, 1, INT16_MIN, INT16_MAX },
      { UINT16_MAX, 0, UINT16_MAX, 0, UINT16_MAX, 0, UINT16_MAX, 0 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -21775, -14069, 17564, 1708, INT16_MAX, -2133, 30602, -129 },
      { UINT16_MAX, 0, 0, 0, 0, 0, UINT16_MAX, 0 } },
    { { -1, 255, -25320, -128, -32413, 24705, 16384, 12403 },
      { 1396, 255, INT16_MIN, 31407, -32413, -12780, -68, 12403 },
      { 0, 0, UINT16_MAX, 0, 0, UINT16_MAX, UINT16_MAX, 0 } },
    { { -27797, 5051, 4487, -12429, -30909, 25534, 30621, 27873 },
      { -27797, 3761, -3474, -12429, 0, 10571, 30621, 5008 },
      { 0, UINT16_MAX, UINT16_MAX, 0, 0, UINT16_MAX, 0, UINT16_MAX } },
    { { 7425, -20901, 19237, 15983, -28820, 31834, 9054, -24809 },
      { 26927, 0, 19237, 31647, 256, 31834, 128, 255 },
      { 0, 0, 0, 0, 0, 0, UINT16_MAX, 0 } },
    { { 32766, -7466, -23789, -128, -3149, -19179, 27108, 25215 },
      { 16384, 20145, -23789, 32766, -9303, -19179, -128, 11727 },
      { UINT16_MAX, 0, 0, 0, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX } },
    { { 20517, 5189, 3321, 256, -27930, 16731, 5082, -1 },
      { 16041, 5189, -12487, 6041, -27930, 1, 26424, -1 },
      { UINT16_MAX, 0, UINT16_MAX, 0, 0, UINT16_MAX, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t b = quarn_vld1q_s16(test_vec[i].b);
    quarn_uint16x8_t r = quarn_vcgtq_s16(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Four signed 32-bit lanes. Row 4 lane 0, 816810478 > -2041941707, is true. vcgtq_u32 row 4 has
   2253025589 there, which is -2041941707 + 4294967296, and expects 0, the unsigned reading of the
   same bits. */
static int
test_quarn_vcgtq_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t b[4];
    /* Row 6 lane 3, 32768 > -1, is true. Lane 1, -32769 against 2031419324, is false. */
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { INT32_MIN, INT32_MAX, -2147483647, 2147483646 },
      { UINT32_MAX, 0, UINT32_MAX, 0 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { 128, -128, 32767, 32768 },
      { UINT32_MAX, 0, UINT32_MAX, 0 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { 1703865447, 349146110, -32768, 304579957 },
      { 0, 0, 0, 0 } },
    { { 816810478, 32768, 0, -128 },
      { -2041941707, 1146866983, 0, 1510419565 },
      { UINT32_MAX, 0, 0, 0 } },
    { { 1459552012, 3494849, -32768, -2011289337 },
      { 1459552012, 315129400, 810393494, -2011289337 },
      { 0, 0, 0, 0 } },
    { { -1117067016, -32769, -1697809745, 32768 },
      { 1558367764, 2031419324, -1697809745, -1 },
      { 0, 0, 0, UINT32_MAX } },
    { { -1835527237, 664932743, 1864224627, 1751549763 },
      { -1748343874, 779974557, 1864224627, 1749779442 },
      { 0, 0, 0, UINT32_MAX } },
    { { 940688249, -1251987108, -1073741824, 1982337218 },
      { -512522578, -1251987108, -1073741824, 1343495425 },
      { UINT32_MAX, 0, 0, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t b = quarn_vld1q_s32(test_vec[i].b);
    quarn_uint32x4_t r = quarn_vcgtq_s32(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Two signed 64-bit lanes. Row 3 lane 1, 8196980753821780235 > -8797857673641491083, is true.
   vcgtq_u64 row 3 has 9648886400068060533 there, which is 2^64 minus 8797857673641491083, and
   expects 0. */
static int
test_quarn_vcgtq_s64(void) {
  static const struct {
    int64_t a[2];
    int64_t b[2];
    /* Row 1 uses the range ends: 0 > INT64_MIN is true, and -1 > INT64_MAX is false. Row 2 pairs
       INT64_MIN with INT64_MAX - 1 and gets 0. */
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { INT64_MIN, INT64_MAX },
      { UINT64_MAX, UINT64_C(0) } },
    { { INT64_C(1), INT64_MIN },
      { INT64_C(-9223372036854775807), INT64_C(9223372036854775806) },
      { UINT64_MAX, UINT64_C(0) } },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      { INT64_C(-4689498862643123097), INT64_C(-8797857673641491083) },
      { UINT64_C(0), UINT64_MAX } },
    { { INT64_C(7455107161863376737), INT64_C(8392123148533390784) },
      { INT64_C(8042142155559163816), INT64_C(-6542421123680892061) },
      { UINT64_C(0), UINT64_MAX } },
    { { INT64_C(-2133835171996146424), INT64_C(1501835286251455644) },
      { INT64_C(2270958130545493676), INT64_C(1501835286251455644) },
      { UINT64_C(0), UINT64_C(0) } },
    { { INT64_C(807013244984872231), INT64_C(-7418318043626483580) },
      { INT64_C(7326479631639850093), INT64_C(-1) },
      { UINT64_C(0), UINT64_C(0) } },
    { { INT64_C(-4644238456028572735), INT64_C(-2147483649) },
      { INT64_C(-5383142681732044537), INT64_C(-2147483649) },
      { UINT64_MAX, UINT64_C(0) } },
    { { INT64_C(4294967296), INT64_C(-1956479571252006797) },
      { INT64_C(4294967296), INT64_C(6007802954062162168) },
      { UINT64_C(0), UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int64x2_t b = quarn_vld1q_s64(test_vec[i].b);
    quarn_uint64x2_t r = quarn_vcgtq_s64(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Sixteen unsigned 8-bit lanes. Row 1 lane 3, UINT8_MAX > 128, is true. Lane 11, 0 against
   UINT8_MAX, is false. Row 2 lane 9, UINT8_MAX > 128, is true, while lane 6, 0 against UINT8_MAX,
   is 0. */
static int
test_quarn_vcgtq_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t b[16];
    /* Row 8 lane 3, 234 against UINT8_MAX, gives 0. Lane 8, 150 against UINT8_MAX, also gives 0,
       so values near the top still compare correctly. */
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 0, 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0, 0, UINT8_MAX, UINT8_MAX } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 103, 12, 193, 117, 7, 178, 1, 150, 122, 8, 64, 175, 247, 82, 128, 128 },
      { 0, 0, 0, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX, 0 } },
    { { 15, 169, 97, 117, 14, 83, 85, 57, 215, 9, 121, 92, 127, 194, 174, 129 },
      { 2, 1, 97, 37, 111, 83, 90, 94, 215, 47, 128, 92, 159, 16, 174, 129 },
      { UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0, UINT8_MAX, 0, 0 } },
    { { 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128, 15 },
      { 207, 128, 243, 181, 15, 79, 219, 228, 252, 109, 177, 226, 215, 169, 112, 130 },
      { 0, 0, 0, 0, 0, UINT8_MAX, 0, 0, 0, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0 } },
    { { 1, 154, 46, 64, 243, 59, 196, 11, 141, 1, 254, 185, 30, 71, 107, 97 },
      { 1, 199, 208, 64, 190, 16, 196, 16, 195, 1, 30, 64, 30, 246, 83, 97 },
      { 0, 0, 0, 0, UINT8_MAX, UINT8_MAX, 0, 0, 0, 0, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, 0 } },
    { { 8, 254, 186, 42, 69, 197, 176, 85, 129, 0, 146, 64, 120, 0, 204, 188 },
      { 254, 120, 186, 169, 129, 197, 64, 39, 129, 45, 246, 64, 15, 13, 204, 29 },
      { 0, UINT8_MAX, 0, 0, 0, 0, UINT8_MAX, UINT8_MAX, 0, 0, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX } },
    { { 34, 238, 129, 234, 134, 18, 4, 232, 150, 225, 103, 153, 59, 127, 2, 73 },
      { 101, 238, 13, UINT8_MAX, 134, 1, 110, 232, UINT8_MAX, 1, 103, 195, 77, 127, 75, 100 },
      { 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, 0, UINT8_MAX, 0, 0, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    quarn_uint8x16_t b = quarn_vld1q_u8(test_vec[i].b);
    quarn_uint8x16_t r = quarn_vcgtq_u8(a, b);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Eight unsigned 16-bit lanes. Row 2 lane 3, 32769 > 2, is true, and lane 4, 0 against UINT16_MAX,
   is false. Row 1 lane 7, 255 against 32768, gives 0. */
static int
test_quarn_vcgtq_u16(void) {
  static const struct {
    uint16_t a[8];
    uint16_t b[8];
    /* Row 3 lanes 4 and 7 repeat 32768 and 32769 on both sides and give 0. Lane 6, 32768 > 30602,
       is true. */
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { UINT16_MAX, 65534, 127, 128, 255, 256, 32767, 32768 },
      { 0, 0, 0, UINT16_MAX, UINT16_MAX, 0, 0, 0 } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { 32769, 0, 1, 2, UINT16_MAX, 65534, 127, 128 },
      { 0, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, 0, 0, UINT16_MAX } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 43761, 51467, 17564, 1708, 32768, 63403, 30602, 32769 },
      { UINT16_MAX, 0, 0, UINT16_MAX, 0, 0, UINT16_MAX, 0 } },
    { { UINT16_MAX, 127, 40216, 2, 33123, 24705, 128, 12403 },
      { 1396, 127, 32769, 31407, 33123, 52756, 65468, 12403 },
      { UINT16_MAX, 0, UINT16_MAX, 0, 0, 0, 0, 0 } },
    { { 37739, 5051, 4487, 53107, 34627, 25534, 30621, 27873 },
      { 37739, 3761, 62062, 53107, 128, 10571, 30621, 5008 },
      { 0, UINT16_MAX, 0, 0, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX } },
    { { 7425, 44635, 19237, 15983, 36716, 31834, 9054, 40727 },
      { 26927, 32768, 19237, 31647, 256, 31834, 1, 1 },
      { 0, UINT16_MAX, 0, 0, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX } },
    { { 256, 58070, 41747, 128, 62387, 46357, 27108, 25215 },
      { 128, 20145, 41747, 2, 56233, 46357, 0, 11727 },
      { UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX } },
    { { 20517, 5189, 3321, 128, 37606, 16731, 5082, 32769 },
      { 16041, 5189, 53049, 6041, 37606, 32768, 26424, 32769 },
      { UINT16_MAX, 0, 0, 0, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint16x8_t b = quarn_vld1q_u16(test_vec[i].b);
    quarn_uint16x8_t r = quarn_vcgtq_u16(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Four unsigned 32-bit lanes. Row 2 lanes 2 and 3 compare 256 with 2147483647 and 65535 with
   2147483648U; both are 0. Row 6 lane 1, 2147483649U > 2031419324, is true. */
static int
test_quarn_vcgtq_u32(void) {
  static const struct {
    uint32_t a[4];
    uint32_t b[4];
    /* Row 3 lane 1, 3997354251U > 349146110, is true. Read as signed, 3997354251U would be
       negative and the lane would be false. */
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { UINT32_MAX, 4294967294U, 255, 256 },
      { 0, 0, 0, UINT32_MAX } },
    { { 4294967294U, 255, 256, 65535 },
      { 65535, 65536, 2147483647, 2147483648U },
      { UINT32_MAX, 0, 0, 0 } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { 1703865447, 349146110, 65535, 304579957 },
      { 0, UINT32_MAX, UINT32_MAX, 0 } },
    { { 816810478, 1, 0, UINT32_MAX },
      { 2253025589U, 1146866983, 0, 1510419565 },
      { 0, 0, 0, UINT32_MAX } },
    { { 1459552012, 3494849, 4294967294U, 2283677959U },
      { 1459552012, 315129400, 810393494, 2283677959U },
      { 0, 0, UINT32_MAX, 0 } },
    { { 3177900280U, 2147483649U, 2597157551U, 32 },
      { 1558367764, 2031419324, 2597157551U, 256 },
      { UINT32_MAX, UINT32_MAX, 0, 0 } },
    { { 2459440059U, 664932743, 1864224627, 1751549763 },
      { 2546623422U, 779974557, 1864224627, 1749779442 },
      { 0, 0, 0, UINT32_MAX } },
    { { 940688249, 3042980188U, 2, 1982337218 },
      { 3782444718U, 3042980188U, 0, 1343495425 },
      { 0, 0, UINT32_MAX, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint32x4_t b = quarn_vld1q_u32(test_vec[i].b);
    quarn_uint32x4_t r = quarn_vcgtq_u32(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Two unsigned 64-bit lanes. Row 1 compares 0 with UINT64_MAX and 1 with 2^64 - 2; both are 0. Row
   6 lane 1, 11028426030083068036 > 9223372036854775808, is true, with both operands at or above
   2^63. */
static int
test_quarn_vcgtq_u64(void) {
  static const struct {
    uint64_t a[2];
    uint64_t b[2];
    /* Row 7 lane 1 and row 8 lane 0 are equal pairs, 2 against 2 and 63 against 63, and give 0. */
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cgt vcgtq_u64 --seed 1 --rows 8 */
    { { UINT64_C(0), UINT64_C(1) },
      { UINT64_MAX, UINT64_C(18446744073709551614) },
      { UINT64_C(0), UINT64_C(0) } },
    { { UINT64_C(2), UINT64_MAX },
      { UINT64_C(4294967295), UINT64_C(4294967296) },
      { UINT64_C(0), UINT64_MAX } },
    { { UINT64_C(13757245211066428519), UINT64_C(8196980753821780235) },
      { UINT64_C(13757245211066428519), UINT64_C(9648886400068060533) },
      { UINT64_C(0), UINT64_C(0) } },
    { { UINT64_C(7455107161863376737), UINT64_C(8392123148533390784) },
      { UINT64_C(8042142155559163816), UINT64_C(11904322950028659555) },
      { UINT64_C(0), UINT64_C(0) } },
    { { UINT64_C(16312908901713405192), UINT64_C(1501835286251455644) },
      { UINT64_C(2270958130545493676), UINT64_C(1501835286251455644) },
      { UINT64_MAX, UINT64_C(0) } },
    { { UINT64_C(807013244984872231), UINT64_C(11028426030083068036) },
      { UINT64_C(7326479631639850093), UINT64_C(9223372036854775808) },
      { UINT64_C(0), UINT64_MAX } },
    { { UINT64_C(13802505617680978881), UINT64_C(2) },
      { UINT64_C(13063601391977507079), UINT64_C(2) },
      { UINT64_MAX, UINT64_C(0) } },
    { { UINT64_C(63), UINT64_C(16490264502457544819) },
      { UINT64_C(63), UINT64_C(6007802954062162168) },
      { UINT64_C(0), UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    quarn_uint64x2_t b = quarn_vld1q_u64(test_vec[i].b);
    quarn_uint64x2_t r = quarn_vcgtq_u64(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs a test function with its name string. The order runs from the 64-bit d-register
   forms to the 128-bit q-register forms, matching the order of the functions above. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vcgt_f32, "vcgt_f32" },
  { test_quarn_vcgt_f64, "vcgt_f64" },
  { test_quarn_vcgt_s8, "vcgt_s8" },
  { test_quarn_vcgt_s16, "vcgt_s16" },
  { test_quarn_vcgt_s32, "vcgt_s32" },
  { test_quarn_vcgt_s64, "vcgt_s64" },
  { test_quarn_vcgt_u8, "vcgt_u8" },
  { test_quarn_vcgt_u16, "vcgt_u16" },
  { test_quarn_vcgt_u32, "vcgt_u32" },
  { test_quarn_vcgt_u64, "vcgt_u64" },
  { test_quarn_vcgtq_f32, "vcgtq_f32" },
  { test_quarn_vcgtq_f64, "vcgtq_f64" },
  { test_quarn_vcgtq_s8, "vcgtq_s8" },
  { test_quarn_vcgtq_s16, "vcgtq_s16" },
  { test_quarn_vcgtq_s32, "vcgtq_s32" },
  { test_quarn_vcgtq_s64, "vcgtq_s64" },
  { test_quarn_vcgtq_u8, "vcgtq_u8" },
  { test_quarn_vcgtq_u16, "vcgtq_u16" },
  { test_quarn_vcgtq_u32, "vcgtq_u32" },
  { test_quarn_vcgtq_u64, "vcgtq_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
