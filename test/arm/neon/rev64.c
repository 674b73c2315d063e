/* Lane order reversed inside every 64-bit group. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/rev64.h"
#include "test/arm/neon/test-neon.h"

/* Tests lane reversal on 8 int8_t lanes. The whole 64-bit vector is one group, so lane i moves to
   lane 7 - i and the values themselves do not change. In row 0, lane 7 (64) comes out in lane 0
   and lane 0 (0) comes out in lane 7. */
static int
test_quarn_vrev64_s8(void) {
  static const struct {
    int8_t a[8];
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 64, 126, -127, INT8_MAX, INT8_MIN, 1, -1, 0 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { INT8_MAX, INT8_MIN, 1, -1, 0, -2, 2, -64 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -2, -1, -2, 1, 117, INT8_MIN, 11, 103 } },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      { 126, -118, -85, -9, -84, -100, 8, -15 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { -106, 56, -78, 7, -64, -63, 12, 28 } },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      { -2, 126, 82, -52, -81, -64, 2, 122 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { -99, -66, 67, 115, -121, -69, 107, -84 } },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      { -8, 75, -2, 64, 110, -79, -14, -31 } },
  };

  /* Reversing twice restores the input, so every row would still hold with a and r exchanged. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t r = quarn_vrev64_s8(a);
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Tests 4 int16_t lanes. Four 16-bit lanes fill one 64-bit group, so lane i moves to lane 3 - i;
   row 1 {INT16_MAX, -32767, 32766, 128} becomes {128, 32766, -32767, INT16_MAX}. */
static int
test_quarn_vrev64_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { INT16_MIN, 1, -1, 0 } },
    { { INT16_MAX, -32767, 32766, 128 },
      { 128, 32766, -32767, INT16_MAX } },
    { { -5017, -14069, 640, -31371 },
      { -31371, 640, -14069, -5017 } },
    { { INT16_MAX, -29698, 32766, -129 },
      { -129, 32766, -29698, INT16_MAX } },
    { { -21775, 25864, 17564, 1708 },
      { 1708, 17564, 25864, -21775 } },
    { { -18697, -2133, 30602, 256 },
      { 256, 30602, -2133, -18697 } },
    { { -8164, -244, 21441, 256 },
      { 256, 21441, -244, -8164 } },
    { { 10503, -78, 32312, -24682 },
      { -24682, 32312, -78, 10503 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t r = quarn_vrev64_s16(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Tests 2 int32_t lanes. With two 32-bit lanes per 64-bit group the operation is a plain swap, so
   row 1 {1, INT32_MIN} becomes {INT32_MIN, 1}. */
static int
test_quarn_vrev64_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { -1, 0 } },
    { { 1, INT32_MIN },
      { INT32_MIN, 1 } },
    { { INT32_MAX, -2147483647 },
      { -2147483647, INT32_MAX } },
    { { 2147483646, 128 },
      { 128, 2147483646 } },
    { { 1703865447, -297613045 },
      { -297613045, 1703865447 } },
    { { -1877671296, 304579957 },
      { 304579957, -1877671296 } },
    { { -1, 349146110 },
      { 349146110, -1 } },
    { { -32768, 0 },
      { 0, -32768 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t r = quarn_vrev64_s32(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* Tests the unsigned 8-lane form, where lane i moves to lane 7 - i exactly as for int8_t. Row 0
   includes UINT8_MAX, 128 and 129, values with the top bit set, and they move unchanged. */
static int
test_quarn_vrev64_u8(void) {
  static const struct {
    uint8_t a[8];
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 129, 128, 127, 254, UINT8_MAX, 2, 1, 0 } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 254, UINT8_MAX, 2, 1, 0, 16, 15, 64 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 16, 1, 254, 2, 117, 128, 11, 103 } },
    { { 241, 8, 156, 172, 247, 171, 138, 128 },
      { 128, 138, 171, 247, 172, 156, 8, 241 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 150, 56, 178, 7, 64, 193, 12, 28 } },
    { { 122, 15, 64, 175, 204, 82, 128, 16 },
      { 16, 128, 82, 204, 175, 64, 15, 122 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 157, 190, 67, 115, 135, 187, 107, 172 } },
    { { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 248, 75, 16, 129, 110, 177, 242, 225 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint8x8_t r = quarn_vrev64_u8(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Tests 4 uint16_t lanes, reversed from lane i to lane 3 - i. Values above INT16_MAX, such as
   60519 and 32768, pass through unchanged. */
static int
test_quarn_vrev64_u16(void) {
  static const struct {
    uint16_t a[4];
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { UINT16_MAX, 2, 1, 0 } },
    { { 65534, 127, 128, 255 },
      { 255, 128, 127, 65534 } },
    { { 60519, 51467, 640, 34165 },
      { 34165, 640, 51467, 60519 } },
    { { 32768, 35838, 32768, 32769 },
      { 32769, 32768, 35838, 32768 } },
    { { 43761, 25864, 17564, 1708 },
      { 1708, 17564, 25864, 43761 } },
    { { 46839, 63403, 30602, 128 },
      { 128, 30602, 63403, 46839 } },
    { { 57372, 65292, 21441, 65534 },
      { 65534, 21441, 65292, 57372 } },
    { { 10503, 65458, 32312, 40854 },
      { 40854, 32312, 65458, 10503 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint16x4_t r = quarn_vrev64_u16(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Tests 2 uint32_t lanes as a swap, including values with the top bit set such as 2147483648U and
   UINT32_MAX. */
static int
test_quarn_vrev64_u32(void) {
  static const struct {
    uint32_t a[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      { 1, 0 } },
    { { 2, UINT32_MAX },
      { UINT32_MAX, 2 } },
    { { 4294967294U, 255 },
      { 255, 4294967294U } },
    { { 256, 65535 },
      { 65535, 256 } },
    { { 1703865447, 3997354251U },
      { 3997354251U, 1703865447 } },
    { { 2417296000U, 304579957 },
      { 304579957, 2417296000U } },
    { { 2147483648U, 349146110 },
      { 349146110, 2147483648U } },
    { { 65535, 33 },
      { 33, 65535 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint32x2_t r = quarn_vrev64_u32(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* Tests 2 float lanes, swapped like the 32-bit integer lanes. Rows pair 0.0f with -0.0f, which
   differ only in sign, and NAN with -1.0f, where NAN compares unequal even to itself. */
static int
test_quarn_vrev64_f32(void) {
  static const struct {
    quarn_float32 a[2];
    quarn_float32 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f },
      { -0.0f, 0.0f } },
    { { 1.0f, -1.0f },
      { -1.0f, 1.0f } },
    { { 0.5f, -0.5f },
      { -0.5f, 0.5f } },
    { { 1.5f, -1.5f },
      { -1.5f, 1.5f } },
    { { 8.436711e+22f, 346.21f },
      { 346.21f, 8.436711e+22f } },
    { { -2.9386995e-29f, 5.2860407e-28f },
      { 5.2860407e-28f, -2.9386995e-29f } },
    { { 2.1474836e+09f, 2.0956876e-26f },
      { 2.0956876e-26f, 2.1474836e+09f } },
    { { NAN, -1.0f },
      { -1.0f, NAN } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32x2_t r = quarn_vrev64_f32(a);
    /* The float assertion takes a third argument, 0.1f, that the integer assertions lack. Since
       rev64 only moves lanes, the expected values are the input values themselves. */
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

/* Tests 16 int8_t lanes. The 128-bit vector is two 64-bit groups, so lanes 0-7 reverse among
   themselves and lanes 8-15 among themselves: lane i goes to (i & 8) + 7 - (i & 7). In row 0,
   input lane 8 (-64) lands in lane 15, and no value crosses between the halves. */
static int
test_quarn_vrev64q_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64q_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 64, 126, -127, INT8_MAX, INT8_MIN, 1, -1, 0, INT8_MAX, INT8_MIN, 1, -1, 0, -2, 2, -64 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { -1, 0, -2, 2, -64, 64, 126, -127, 2, -64, 64, 126, -127, INT8_MAX, INT8_MIN, 1 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { -2, -1, -2, 1, 117, INT8_MIN, 11, 103, 126, -118, -85, -9, -84, -100, 8, -15 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      { -106, 56, -78, 7, -64, -63, 12, 28, -2, 126, 82, -52, -81, -64, 2, 122 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { -99, -66, 67, 115, -121, -69, 107, -84, -8, 75, -2, 64, 110, -79, -14, -31 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      { 38, 126, -42, 11, -110, 83, 81, -112, 68, -2, 112, -34, -69, -60, 18, -94 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 21, -77, 2, 19, -42, 126, -106, -8, 126, -87, -127, -20, -79, 1, INT8_MAX, -28 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      { -37, 79, -100, -75, -13, -89, -49, 2, 112, 64, -41, -30, 86, 109, -4, 99 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int8x16_t r = quarn_vrev64q_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Tests 8 int16_t lanes in two groups of four, where lane i goes to (i & 4) + 3 - (i & 3). Row 0's
   INT16_MAX in lane 4 ends in lane 7, not in lane 3 where a full reversal would put it. */
static int
test_quarn_vrev64q_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64q_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { INT16_MIN, 1, -1, 0, 128, 32766, -32767, INT16_MAX } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { -129, 256, 255, -128, -1, 0, -16384, 16384 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -31371, 640, -14069, -5017, -129, 32766, -29698, INT16_MAX } },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { 1708, 17564, 25864, -21775, 256, 30602, -2133, -18697 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 256, 21441, -244, -8164, -24682, 32312, -78, 10503 } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { -4945, 32766, 255, -10886, -129, INT16_MIN, -14254, -27444 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 4487, 5051, -27797, 24492, 30621, 25534, -30909, -12429 } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { -3474, 3761, -31758, 27873, 504, 10571, 0, -128 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t r = quarn_vrev64q_s16(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Tests 4 int32_t lanes. Each 64-bit group holds two lanes, so lanes 0 and 1 swap and lanes 2 and
   3 swap. Row 0 {0, -1, 1, INT32_MIN} gives {-1, 0, INT32_MIN, 1}, not the full reversal
   {INT32_MIN, 1, -1, 0}. */
static int
test_quarn_vrev64q_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64q_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { -1, 0, INT32_MIN, 1 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { -2147483647, INT32_MAX, 128, 2147483646 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { -297613045, 1703865447, 304579957, -1877671296 } },
    { { -1, 349146110, -32768, 0 },
      { 349146110, -1, 0, -32768 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 1945068808, 1462479601, 1056114348, 1546273948 } },
    { { -1049118985, 221116331, 420050826, 1 },
      { 221116331, -1049118985, 1, 420050826 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { 1459552012, 1222434844, -32768, 3494849 } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { -2037907534, -2011289337, 810393494, 315129400 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t r = quarn_vrev64q_s32(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Tests 16 uint8_t lanes with the same half-by-half reversal as the signed 16-lane form. Rows 0,
   2, 3 and 4 join the inputs of two consecutive 8-lane rows, and their expected halves equal those
   rows' results. */
static int
test_quarn_vrev64q_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64q_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 129, 128, 127, 254, UINT8_MAX, 2, 1, 0, 254, UINT8_MAX, 2, 1, 0, 16, 15, 64 } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 1, 0, 16, 15, 64, 129, 128, 127, 15, 64, 129, 128, 127, 254, UINT8_MAX, 2 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 16, 1, 254, 2, 117, 128, 11, 103, 128, 138, 171, 247, 172, 156, 8, 241 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      { 150, 56, 178, 7, 64, 193, 12, 28, 16, 128, 82, 204, 175, 64, 15, 122 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 157, 190, 67, 115, 135, 187, 107, 172, 248, 75, 16, 129, 110, 177, 242, 225 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      { 38, 128, 214, 11, 146, 83, 81, 144, 68, 16, 112, 222, 187, 196, 18, 162 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 21, 179, 15, 19, 214, 128, 150, 248, 128, 169, 127, 236, 177, 2, 127, 228 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      { 219, 79, 156, 181, 243, 167, 207, 15, 112, 64, 215, 226, 86, 109, 252, 99 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    quarn_uint8x16_t r = quarn_vrev64q_u8(a);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Tests 8 uint16_t lanes in two groups of four. Row 2 joins the 4-lane rows 2 and 3 and expects
   their two results side by side; row 3 does the same with rows 4 and 5. */
static int
test_quarn_vrev64q_u16(void) {
  static const struct {
    uint16_t a[8];
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64q_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { UINT16_MAX, 2, 1, 0, 255, 128, 127, 65534 } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { 32769, 32768, 32767, 256, UINT16_MAX, 2, 1, 0 } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 34165, 640, 51467, 60519, 32769, 32768, 35838, 32768 } },
    { { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      { 1708, 17564, 25864, 43761, 128, 30602, 63403, 46839 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 65534, 21441, 65292, 57372, 40854, 32312, 65458, 10503 } },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { 60591, 0, 127, 54650, 32769, 32769, 51282, 38092 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 4487, 5051, 37739, 24492, 30621, 25534, 34627, 53107 } },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { 62062, 3761, 33778, 27873, 504, 10571, 128, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint16x8_t r = quarn_vrev64q_u16(a);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Tests 4 uint32_t lanes with pairwise swaps, so row 0 {0, 1, 2, UINT32_MAX} gives {1, 0,
   UINT32_MAX, 2}. */
static int
test_quarn_vrev64q_u32(void) {
  static const struct {
    uint32_t a[4];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64q_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { 1, 0, UINT32_MAX, 2 } },
    { { 4294967294U, 255, 256, 65535 },
      { 255, 4294967294U, 65535, 256 } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { 3997354251U, 1703865447, 304579957, 2417296000U } },
    { { 2147483648U, 349146110, 65535, 33 },
      { 349146110, 2147483648U, 33, 65535 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 1945068808, 1462479601, 1056114348, 1546273948 } },
    { { 3245848311U, 221116331, 420050826, 31 },
      { 221116331, 3245848311U, 31, 420050826 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 1459552012, 1222434844, 4294967294U, 3494849 } },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      { 2257059762U, 2283677959U, 810393494, 315129400 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint32x4_t r = quarn_vrev64q_u32(a);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Tests 4 float lanes with pairwise swaps. Row 3 keeps NAN next to -1.0f, and rows 5 and 6 put
   subnormal values (-1.4013e-45f, 4.897327e-39f) beside normal ones, each expected to move to the
   other lane of its pair. */
static int
test_quarn_vrev64q_f32(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rev64 vrev64q_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      { -0.0f, 0.0f, -1.0f, 1.0f } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      { -0.5f, 0.5f, -1.5f, 1.5f } },
    { { 8.436711e+22f, 346.21f, -2.9386995e-29f, 5.2860407e-28f },
      { 346.21f, 8.436711e+22f, 5.2860407e-28f, -2.9386995e-29f } },
    { { 2.1474836e+09f, 2.0956876e-26f, NAN, -1.0f },
      { 2.0956876e-26f, 2.1474836e+09f, -1.0f, NAN } },
    { { -15.5f, 173.09f, 700.82f, 0.47466028f },
      { 173.09f, -15.5f, 0.47466028f, 700.82f } },
    { { -9.0f, 5.360786e-31f, -1.5f, -1.4013e-45f },
      { 5.360786e-31f, -9.0f, -1.4013e-45f, -1.5f } },
    { { 452352.88f, 6.5f, 4.897327e-39f, -2.5f },
      { 6.5f, 452352.88f, -2.5f, 4.897327e-39f } },
    { { 355.94f, 8.0f, 1.265289e-27f, 863.74f },
      { 8.0f, 355.94f, 863.74f, 1.265289e-27f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32x4_t r = quarn_vrev64q_f32(a);
    /* Passes the same 0.1f third argument as the 2-lane float test. */
    quarn_test_arm_neon_assert_equal_f32x4(r, quarn_vld1q_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

/* Lists all fourteen rev64 tests with their name strings, the seven 64-bit forms first and then
   the seven 128-bit q forms. The table comes before the footer include so that the header can use
   test_suite_tests. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vrev64_s8, "vrev64_s8" },
  { test_quarn_vrev64_s16, "vrev64_s16" },
  { test_quarn_vrev64_s32, "vrev64_s32" },
  { test_quarn_vrev64_u8, "vrev64_u8" },
  { test_quarn_vrev64_u16, "vrev64_u16" },
  { test_quarn_vrev64_u32, "vrev64_u32" },
  { test_quarn_vrev64_f32, "vrev64_f32" },
  { test_quarn_vrev64q_s8, "vrev64q_s8" },
  { test_quarn_vrev64q_s16, "vrev64q_s16" },
  { test_quarn_vrev64q_s32, "vrev64q_s32" },
  { test_quarn_vrev64q_u8, "vrev64q_u8" },
  { test_quarn_vrev64q_u16, "vrev64q_u16" },
  { test_quarn_vrev64q_u32, "vrev64q_u32" },
  { test_quarn_vrev64q_f32, "vrev64q_f32" },
};

#include "test/arm/neon/test-neon-footer.h"
