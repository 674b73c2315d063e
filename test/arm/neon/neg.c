/* Lane negation: integer lanes wrap (the minimum stays), float lanes flip
 * the sign bit. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/neg.h"
#include "test/arm/neon/test-neon.h"

/* Checks each lane-negation routine against fixed rows of inputs and expected results, for f32,
   f64, s8, s16, s32 and s64 lanes in both the 64-bit and the 128-bit (q) vector sizes. Every test
   function takes the same path: a row's input array is loaded into a vector with the matching
   quarn_vld1 load, negated, and compared with the expected array loaded the same way. Integer rows
   include the type's minimum, whose negation wraps back to itself, and its maximum, whose negation
   lands one above the minimum. Float comparisons pass one extra argument that integer comparisons
   lack. The functions share no state and are listed in test_suite_tests in the order they are
   defined. */
static int
test_quarn_vneg_f32(void) {
  /* Each row pairs an input array a with an expected array r of the same length and type, where
     r[k] is the negation of a[k], so a row can be checked lane by lane by eye. */
  static const struct {
    /* Two lanes, matching quarn_float32x2_t, so one row fills exactly one vector for
       quarn_vld1_f32. */
    quarn_float32 a[2];
    quarn_float32 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vneg_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f },
      { -0.0f, 0.0f } },
    { { 1.0f, -1.0f },
      { -1.0f, 1.0f } },
    { { 0.5f, -0.5f },
      { -0.5f, 0.5f } },
    { { 1.5f, -1.5f },
      { -1.5f, 1.5f } },
    { { 8.436711e+22f, 346.21f },
      { -8.436711e+22f, -346.21f } },
    { { -2.9386995e-29f, 5.2860407e-28f },
      { 2.9386995e-29f, -5.2860407e-28f } },
    { { 2.1474836e+09f, 2.0956876e-26f },
      { -2.1474836e+09f, -2.0956876e-26f } },
    { { NAN, -1.0f },
      { -NAN, 1.0f } },
  };

  /* One iteration per row, and nothing is carried from one row to the next, so rows can be added
     or reordered without touching the loop. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* A vld1 load puts array element k in lane k, which keeps the lane order the same as the order
       written in the row. */
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32x2_t r = quarn_vneg_f32(a);
    /* The expected row goes through the same load, so both sides of the comparison have the same
       vector type; 0.1f is the extra argument that float comparisons take. */
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  /* Every path that reaches the end of the function returns 0. */
  return 0;
}

/* quarn_float64x1_t holds a single lane, so each row here has one input and one expected value. */
static int
test_quarn_vneg_f64(void) {
  /* With one lane per row, the signed zeros need two separate rows, 0.0 and -0.0, whereas the
     two-lane f32 table puts them side by side in its first row. */
  static const struct {
    quarn_float64 a[1];
    quarn_float64 r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vneg_f64 --seed 1 --rows 8 */
    { { 0.0 },
      { -0.0 } },
    { { -0.0 },
      { 0.0 } },
    { { 1.0 },
      { -1.0 } },
    { { -1.0 },
      { 1.0 } },
    { { -1.3138410553162166e-05 },
      { 1.3138410553162166e-05 } },
    { { 346.21 },
      { -346.21 } },
    { { -1.635193317294208e+16 },
      { 1.635193317294208e+16 } },
    { { -3.268319996163445e-280 },
      { 3.268319996163445e-280 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    quarn_float64x1_t r = quarn_vneg_f64(a);
    /* The same extra argument as in the f32 test, written as a double literal to match the f64
       comparison. */
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* Worked example from the first row: INT8_MIN (-128) has no positive counterpart in int8_t, so its
   expected result is INT8_MIN again, while INT8_MAX (127) becomes -127 and -127 becomes INT8_MAX. */
static int
test_quarn_vneg_s8(void) {
  /* Inputs and expected values have the same width, int8_t, so any wrap has to show up in r;
     nothing is widened away. */
  static const struct {
    int8_t a[8];
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vneg_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 0, 1, -1, INT8_MIN, -127, INT8_MAX, -126, -64 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 64, -2, 2, 0, 1, -1, INT8_MIN, -127 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -103, -11, INT8_MIN, -117, -1, 2, 1, 2 } },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      { 15, -8, 100, 84, 9, 85, 118, -126 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { -28, -12, 63, 64, -7, 78, -56, 106 } },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      { -122, -2, 64, 81, 52, -82, -126, 2 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 84, -107, 69, 121, -115, -67, 66, 99 } },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      { 31, 14, 79, -110, -64, 2, -75, 8 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t r = quarn_vneg_s8(a);
    /* The integer comparison takes no extra argument. For INT8_MIN it expects -128; a result
       clamped to 127 would not match. */
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Four lanes per row. INT16_MIN (-32768) maps to itself in the first row, and INT16_MAX maps to
   -32767 in the second and fourth rows. */
static int
test_quarn_vneg_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vneg_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { 0, 1, -1, INT16_MIN } },
    { { INT16_MAX, -32767, 32766, 128 },
      { -32767, INT16_MAX, -32766, -128 } },
    { { -5017, -14069, 640, -31371 },
      { 5017, 14069, -640, 31371 } },
    { { INT16_MAX, -29698, 32766, -129 },
      { -32767, 29698, -32766, 129 } },
    { { -21775, 25864, 17564, 1708 },
      { 21775, -25864, -17564, -1708 } },
    { { -18697, -2133, 30602, 256 },
      { 18697, 2133, -30602, -256 } },
    { { -8164, -244, 21441, 256 },
      { 8164, 244, -21441, -256 } },
    { { 10503, -78, 32312, -24682 },
      { -10503, 78, -32312, 24682 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t r = quarn_vneg_s16(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Two lanes per row. The second row checks INT32_MIN against INT32_MIN, and the last row checks
   -32768 against 32768, a value too wide for int16_t that must come through whole. */
static int
test_quarn_vneg_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vneg_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { 0, 1 } },
    { { 1, INT32_MIN },
      { -1, INT32_MIN } },
    { { INT32_MAX, -2147483647 },
      { -2147483647, INT32_MAX } },
    { { 2147483646, 128 },
      { -2147483646, -128 } },
    { { 1703865447, -297613045 },
      { -1703865447, 297613045 } },
    { { -1877671296, 304579957 },
      { 1877671296, -304579957 } },
    { { -1, 349146110 },
      { 1, -349146110 } },
    { { -32768, 0 },
      { 32768, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t r = quarn_vneg_s32(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* Single lane. INT64_MIN appears alone in the fourth row, with itself as the expected value, which
   is the widest case of the wrap. */
static int
test_quarn_vneg_s64(void) {
  static const struct {
    int64_t a[1];
    int64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vneg_s64 --seed 1 --rows 8 */
    { { INT64_C(0) },
      { INT64_C(0) } },
    { { INT64_C(-1) },
      { INT64_C(1) } },
    { { INT64_C(1) },
      { INT64_C(-1) } },
    { { INT64_MIN },
      { INT64_MIN } },
    { { INT64_C(-4689498862643123097) },
      { INT64_C(4689498862643123097) } },
    { { INT64_C(8196980753821780235) },
      { INT64_C(-8196980753821780235) } },
    { { INT64_C(-4373826470845021568) },
      { INT64_C(4373826470845021568) } },
    { { INT64_C(-8797857673641491083) },
      { INT64_C(8797857673641491083) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x1_t a = quarn_vld1_s64(test_vec[i].a);
    quarn_int64x1_t r = quarn_vneg_s64(a);
    quarn_test_arm_neon_assert_equal_i64x1(r, quarn_vld1_s64(test_vec[i].r));
  }
  return 0;
}

/* Four-lane q form. Its first four rows hold the values of the eight two-lane f32 rows, two rows
   per vector. The later rows add values such as 1.4013e-45f, the smallest float32 subnormal, and
   4.897327e-39f, which is also below the normal range. */
static int
test_quarn_vnegq_f32(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vnegq_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      { -0.0f, 0.0f, -1.0f, 1.0f } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      { -0.5f, 0.5f, -1.5f, 1.5f } },
    { { 8.436711e+22f, 346.21f, -2.9386995e-29f, 5.2860407e-28f },
      { -8.436711e+22f, -346.21f, 2.9386995e-29f, -5.2860407e-28f } },
    { { 2.1474836e+09f, 2.0956876e-26f, NAN, -1.0f },
      { -2.1474836e+09f, -2.0956876e-26f, -NAN, 1.0f } },
    { { -15.5f, 173.09f, 700.82f, 0.47466028f },
      { 15.5f, -173.09f, -700.82f, -0.47466028f } },
    { { -9.0f, 5.360786e-31f, -1.5f, -1.4013e-45f },
      { 9.0f, -5.360786e-31f, 1.5f, 1.4013e-45f } },
    { { 452352.88f, 6.5f, 4.897327e-39f, -2.5f },
      { -452352.88f, -6.5f, -4.897327e-39f, 2.5f } },
    { { 355.94f, 8.0f, 1.265289e-27f, 863.74f },
      { -355.94f, -8.0f, -1.265289e-27f, -863.74f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    /* The q form uses quarn_vld1q_f32 and quarn_vnegq_f32; each call must use the q load for the
       same lane count as the vector it feeds. */
    quarn_float32x4_t r = quarn_vnegq_f32(a);
    quarn_test_arm_neon_assert_equal_f32x4(r, quarn_vld1q_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

/* Two double lanes per row. The last row pairs -2147483649.0, one past the int32 range, with
   -INFINITY, whose expected value is INFINITY. */
static int
test_quarn_vnegq_f64(void) {
  static const struct {
    quarn_float64 a[2];
    quarn_float64 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vnegq_f64 --seed 1 --rows 8 */
    { { 0.0, -0.0 },
      { -0.0, 0.0 } },
    { { 1.0, -1.0 },
      { -1.0, 1.0 } },
    { { 0.5, -0.5 },
      { -0.5, 0.5 } },
    { { 1.5, -1.5 },
      { -1.5, 1.5 } },
    { { -1.3138410553162166e-05, 346.21 },
      { 1.3138410553162166e-05, -346.21 } },
    { { -1.635193317294208e+16, -3.268319996163445e-280 },
      { 1.635193317294208e+16, 3.268319996163445e-280 } },
    { { 0.49999999999999994, -1.1116208892769011e-178 },
      { -0.49999999999999994, 1.1116208892769011e-178 } },
    { { -2147483649.0, -INFINITY },
      { 2147483649.0, INFINITY } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64x2_t r = quarn_vnegq_f64(a);
    quarn_test_arm_neon_assert_equal_f64x2(r, quarn_vld1q_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* Sixteen lanes per row. The first row is the first two rows of the eight-lane s8 table joined
   together, so INT8_MIN sits in lanes 3 and 14 and is expected back unchanged in both. */
static int
test_quarn_vnegq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vnegq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, 1, -1, INT8_MIN, -127, INT8_MAX, -126, -64, 64, -2, 2, 0, 1, -1, INT8_MIN, -127 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { INT8_MAX, -126, -64, 64, -2, 2, 0, 1, -1, INT8_MIN, -127, INT8_MAX, -126, -64, 64, -2 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { -103, -11, INT8_MIN, -117, -1, 2, 1, 2, 15, -8, 100, 84, 9, 85, 118, -126 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      { -28, -12, 63, 64, -7, 78, -56, 106, -122, -2, 64, 81, 52, -82, -126, 2 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 84, -107, 69, 121, -115, -67, 66, 99, 31, 14, 79, -110, -64, 2, -75, 8 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      { 112, -81, -83, 110, -11, 42, -126, -38, 94, -18, 60, 69, 34, -112, 2, -68 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 8, 106, -126, 42, -19, -2, 77, -21, 28, -127, -1, 79, 20, INT8_MAX, 87, -126 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      { -2, 49, 89, 13, 75, 100, -79, 37, -99, 4, -109, -86, 30, 41, -64, -112 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int8x16_t r = quarn_vnegq_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Eight lanes per row. INT16_MIN appears in the first and sixth rows and is expected unchanged
   each time; INT16_MAX appears in the first and third rows and becomes -32767. */
static int
test_quarn_vnegq_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vnegq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 0, 1, -1, INT16_MIN, -32767, INT16_MAX, -32766, -128 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { 128, -255, -256, 129, -16384, 16384, 0, 1 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { 5017, 14069, -640, 31371, -32767, 29698, -32766, 129 } },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { 21775, -25864, -17564, -1708, 18697, 2133, -30602, -256 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 8164, 244, -21441, -256, -10503, 78, -32312, 24682 } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { 10886, -255, -32766, 4945, 27444, 14254, INT16_MIN, 129 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { -24492, 27797, -5051, -4487, 12429, 30909, -25534, -30621 } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { -27873, 31758, -3761, 3474, 128, 0, -10571, -504 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t r = quarn_vnegq_s16(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Four lanes per row. INT32_MIN appears only in the first row, and the second row holds INT32_MAX
   and -2147483647, which swap places under negation. */
static int
test_quarn_vnegq_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vnegq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 0, 1, -1, INT32_MIN } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { -2147483647, INT32_MAX, -2147483646, -128 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { -1703865447, 297613045, 1877671296, -304579957 } },
    { { -1, 349146110, -32768, 0 },
      { 1, -349146110, 32768, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { -1462479601, -1945068808, -1546273948, -1056114348 } },
    { { -1049118985, 221116331, 420050826, 1 },
      { 1049118985, -221116331, -420050826, -1 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { -1222434844, -1459552012, -3494849, 32768 } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { 2011289337, 2037907534, -315129400, -810393494 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t r = quarn_vnegq_s32(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Two lanes per row. INT64_MIN is in the second row. INT64_MAX appears in the third and seventh
   rows with the expected value -9223372036854775807, one above INT64_MIN. */
static int
test_quarn_vnegq_s64(void) {
  static const struct {
    int64_t a[2];
    int64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon neg vnegq_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { INT64_C(0), INT64_C(1) } },
    { { INT64_C(1), INT64_MIN },
      { INT64_C(-1), INT64_MIN } },
    { { INT64_MAX, INT64_C(-9223372036854775807) },
      { INT64_C(-9223372036854775807), INT64_MAX } },
    { { INT64_C(9223372036854775806), INT64_C(2147483647) },
      { INT64_C(-9223372036854775806), INT64_C(-2147483647) } },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      { INT64_C(4689498862643123097), INT64_C(-8196980753821780235) } },
    { { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      { INT64_C(4373826470845021568), INT64_C(8797857673641491083) } },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      { INT64_C(-9223372036854775807), INT64_C(7278709470210847746) } },
    { { INT64_C(9223372036854775806), INT64_C(4294967295) },
      { INT64_C(-9223372036854775806), INT64_C(-4294967295) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int64x2_t r = quarn_vnegq_s64(a);
    /* The 64-bit integer comparison is exact, like the narrower integer ones. */
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs one test function with a name string. The twelve entries follow the order in
   which the functions are defined above. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vneg_f32, "vneg_f32" },
  { test_quarn_vneg_f64, "vneg_f64" },
  { test_quarn_vneg_s8, "vneg_s8" },
  { test_quarn_vneg_s16, "vneg_s16" },
  { test_quarn_vneg_s32, "vneg_s32" },
  { test_quarn_vneg_s64, "vneg_s64" },
  { test_quarn_vnegq_f32, "vnegq_f32" },
  { test_quarn_vnegq_f64, "vnegq_f64" },
  { test_quarn_vnegq_s8, "vnegq_s8" },
  { test_quarn_vnegq_s16, "vnegq_s16" },
  { test_quarn_vnegq_s32, "vnegq_s32" },
  { test_quarn_vnegq_s64, "vnegq_s64" },
};

#include "test/arm/neon/test-neon-footer.h"
