/* Lower halves: lanes 0 .. N-1 of a 128-bit vector. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/get_low.h"
#include "test/arm/neon/test-neon.h"

/* Each row pairs a four-lane input with the two lanes expected back, so r must hold exactly a[0]
   and a[1] in that order. Lanes 2 and 3 are there only to show that they are discarded. */
static int
test_quarn_vget_low_f32(void) {
  /* Because the table is static const, it stays in read-only storage for the program's lifetime
     instead of being rebuilt on every call. */
  static const struct {
    /* Four floats fill the 128-bit input vector, and lane i of that vector corresponds to a[i]. */
    quarn_float32 a[4];
    /* r is half the length of a. In row four, a is {2.1474836e+09f, 2.0956876e-26f, NAN, -1.0f}
       and r is {2.1474836e+09f, 2.0956876e-26f}, so the NaN in lane 2 never reaches the result. */
    quarn_float32 r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      { 0.0f, -0.0f } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      { 0.5f, -0.5f } },
    { { 8.436711e+22f, 346.21f, -2.9386995e-29f, 5.2860407e-28f },
      { 8.436711e+22f, 346.21f } },
    { { 2.1474836e+09f, 2.0956876e-26f, NAN, -1.0f },
      { 2.1474836e+09f, 2.0956876e-26f } },
    { { -15.5f, 173.09f, 700.82f, 0.47466028f },
      { -15.5f, 173.09f } },
    { { -9.0f, 5.360786e-31f, -1.5f, -1.4013e-45f },
      { -9.0f, 5.360786e-31f } },
    { { 452352.88f, 6.5f, 4.897327e-39f, -2.5f },
      { 452352.88f, 6.5f } },
    { { 355.94f, 8.0f, 1.265289e-27f, 863.74f },
      { 355.94f, 8.0f } },
  };

  /* The loop runs once per row, and its bound follows the table, so adding or removing rows needs
     no change here. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The row's four floats are built into a 128-bit vector, which is the form the extracting
       function takes. */
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32x2_t r = quarn_vget_low_f32(a);
    /* The expected lanes go through the matching 64-bit load, so both sides of the comparison have
       the same vector type. This float helper takes a tolerance argument, which the integer
       helpers below do not. */
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  /* Reaching this point, after every row has been checked, yields 0. */
  return 0;
}

/* With two 64-bit lanes the low half is a single lane, so each row checks that a[0] comes back
   alone and a[1] is dropped. */
static int
test_quarn_vget_low_f64(void) {
  static const struct {
    quarn_float64 a[2];
    /* One element. In the row {-2147483649.0, -INFINITY} the expected value is -2147483649.0, and
       the infinity in lane 1 must not leak into it. */
    quarn_float64 r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_f64 --seed 1 --rows 8 */
    { { 0.0, -0.0 },
      { 0.0 } },
    { { 1.0, -1.0 },
      { 1.0 } },
    { { -1.3138410553162166e-05, 346.21 },
      { -1.3138410553162166e-05 } },
    { { -1.635193317294208e+16, -3.268319996163445e-280 },
      { -1.635193317294208e+16 } },
    { { 0.49999999999999994, -1.1116208892769011e-178 },
      { 0.49999999999999994 } },
    { { -2147483649.0, -INFINITY },
      { -2147483649.0 } },
    { { -15.5, 173.09 },
      { -15.5 } },
    { { 700.82, 7.306848419115437e-157 },
      { 700.82 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    /* The result type has one lane, so the expected side is also loaded as a one-lane vector. */
    quarn_float64x1_t r = quarn_vget_low_f64(a);
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* Sixteen 8-bit lanes go in and the first eight come out. The first row puts INT8_MIN at lane 3
   and INT8_MAX at lane 4, so both extremes must survive. */
static int
test_quarn_vget_low_s8(void) {
  static const struct {
    int8_t a[16];
    /* In the second row, a starts {-127, 126, 64, -64, 2, -2, 0, -1, 1, ...}, so r is the first
       eight of those values. The second eight, beginning with 1 and INT8_MIN, are cut. */
    int8_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { -127, 126, 64, -64, 2, -2, 0, -1 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      { 28, 12, -63, -64, 7, -78, 56, -106 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { -84, 107, -69, -121, 115, 67, -66, -99 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      { -112, 81, 83, -110, 11, -42, 126, 38 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { -8, -106, 126, -42, 19, 2, -77, 21 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      { 2, -49, -89, -13, -75, -100, 79, -37 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int8x8_t r = quarn_vget_low_s8(a);
    /* Integer lanes are compared without a tolerance argument, so every lane must match exactly. */
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Eight 16-bit lanes go in and four come out. In the first row INT16_MIN at lane 3 is the last
   value kept and INT16_MAX at lane 4 is the first one dropped, which pins the split exactly at the
   half. */
static int
test_quarn_vget_low_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 0, -1, 1, INT16_MIN } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { -128, 255, 256, -129 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -5017, -14069, 640, -31371 } },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { -21775, 25864, 17564, 1708 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { -8164, -244, 21441, 256 } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { -10886, 255, 32766, -4945 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 24492, -27797, 5051, 4487 } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { 27873, -31758, 3761, -3474 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x4_t r = quarn_vget_low_s16(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Four 32-bit lanes go in and two come out. The second row keeps INT32_MAX and -2147483647 and
   drops 2147483646 and 128. */
static int
test_quarn_vget_low_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 0, -1 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { INT32_MAX, -2147483647 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { 1703865447, -297613045 } },
    { { -1, 349146110, -32768, 0 },
      { -1, 349146110 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 1462479601, 1945068808 } },
    { { -1049118985, 221116331, 420050826, 1 },
      { -1049118985, 221116331 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { 1222434844, 1459552012 } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { -2011289337, -2037907534 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x2_t r = quarn_vget_low_s32(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* The second row keeps 1 and discards INT64_MIN from lane 1. A result taken from the wrong lane
   would therefore show up as the most negative 64-bit value. */
static int
test_quarn_vget_low_s64(void) {
  static const struct {
    int64_t a[2];
    int64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { INT64_C(0) } },
    { { INT64_C(1), INT64_MIN },
      { INT64_C(1) } },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      { INT64_C(-4689498862643123097) } },
    { { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      { INT64_C(-4373826470845021568) } },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      { INT64_MAX } },
    { { INT64_C(9223372036854775806), INT64_C(4294967295) },
      { INT64_C(9223372036854775806) } },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424) },
      { INT64_C(-3406180531968431375) } },
    { { INT64_C(1501835286251455644), INT64_C(2270958130545493676) },
      { INT64_C(1501835286251455644) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int64x1_t r = quarn_vget_low_s64(a);
    quarn_test_arm_neon_assert_equal_i64x1(r, quarn_vld1_s64(test_vec[i].r));
  }
  return 0;
}

/* In this unsigned 8-bit variant, the first row keeps UINT8_MAX at lane 3 and the values 127, 128
   and 129 around the top-bit boundary at lanes 5 to 7. */
static int
test_quarn_vget_low_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 127, 128, 129, 64, 15, 16, 0, 1 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 103, 11, 128, 117, 2, 254, 1, 16 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      { 28, 12, 193, 64, 7, 178, 56, 150 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 172, 107, 187, 135, 115, 67, 190, 157 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      { 144, 81, 83, 146, 11, 214, 128, 38 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 248, 150, 128, 214, 19, 15, 179, 21 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      { 15, 207, 167, 243, 181, 156, 79, 219 } },
  };

  /* The loads use the unsigned variants, so values above 127, such as 254, keep their unsigned
     meaning in both the input and the expected vector. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    quarn_uint8x8_t r = quarn_vget_low_u8(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* In the first row UINT16_MAX sits at lane 3, the last lane of the low half, and 65534 at lane 4
   is the first value dropped. */
static int
test_quarn_vget_low_u16(void) {
  static const struct {
    uint16_t a[8];
    uint16_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { 0, 1, 2, UINT16_MAX } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { 256, 32767, 32768, 32769 } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 60519, 51467, 640, 34165 } },
    { { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      { 43761, 25864, 17564, 1708 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 57372, 65292, 21441, 65534 } },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { 54650, 127, 0, 60591 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 24492, 37739, 5051, 4487 } },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { 27873, 33778, 3761, 62062 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint16x4_t r = quarn_vget_low_u16(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* The second row keeps 4294967294U and 255 and drops 256 and 65535. */
static int
test_quarn_vget_low_u32(void) {
  static const struct {
    uint32_t a[4];
    uint32_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { 0, 1 } },
    { { 4294967294U, 255, 256, 65535 },
      { 4294967294U, 255 } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { 1703865447, 3997354251U } },
    { { 2147483648U, 349146110, 65535, 33 },
      { 2147483648U, 349146110 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 1462479601, 1945068808 } },
    { { 3245848311U, 221116331, 420050826, 31 },
      { 3245848311U, 221116331 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 1222434844, 1459552012 } },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      { 2283677959U, 2257059762U } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint32x2_t r = quarn_vget_low_u32(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* The row {64, 64} has equal lanes, so it passes whichever lane is returned. The other rows carry
   distinct values and do pin lane 0. */
static int
test_quarn_vget_low_u64(void) {
  static const struct {
    uint64_t a[2];
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_low vget_low_u64 --seed 1 --rows 8 */
    { { UINT64_C(0), UINT64_C(1) },
      { UINT64_C(0) } },
    { { UINT64_C(2), UINT64_MAX },
      { UINT64_C(2) } },
    { { UINT64_C(13757245211066428519), UINT64_C(8196980753821780235) },
      { UINT64_C(13757245211066428519) } },
    { { UINT64_C(14072917602864530048), UINT64_C(9648886400068060533) },
      { UINT64_C(14072917602864530048) } },
    { { UINT64_C(4294967295), UINT64_C(11168034603498703870) },
      { UINT64_C(4294967295) } },
    { { UINT64_C(64), UINT64_C(64) },
      { UINT64_C(64) } },
    { { UINT64_C(15040563541741120241), UINT64_C(16312908901713405192) },
      { UINT64_C(15040563541741120241) } },
    { { UINT64_C(1501835286251455644), UINT64_C(2270958130545493676) },
      { UINT64_C(1501835286251455644) } },
  };

  /* Values above INT64_MAX, such as 13757245211066428519 in the third row, exercise the full
     unsigned range of the single kept lane. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    quarn_uint64x1_t r = quarn_vget_low_u64(a);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs a test function with its name string. A test function left out of this table is
   referenced nowhere else in the file. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vget_low_f32, "vget_low_f32" },
  { test_quarn_vget_low_f64, "vget_low_f64" },
  { test_quarn_vget_low_s8, "vget_low_s8" },
  { test_quarn_vget_low_s16, "vget_low_s16" },
  { test_quarn_vget_low_s32, "vget_low_s32" },
  { test_quarn_vget_low_s64, "vget_low_s64" },
  { test_quarn_vget_low_u8, "vget_low_u8" },
  { test_quarn_vget_low_u16, "vget_low_u16" },
  { test_quarn_vget_low_u32, "vget_low_u32" },
  { test_quarn_vget_low_u64, "vget_low_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
