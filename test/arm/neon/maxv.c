/* Largest lane: NaN lanes win, equal lanes keep the earlier one. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/maxv.h"
#include "test/arm/neon/test-neon.h"

/* Two lanes reduce to one scalar. The rows put NaN in lane 0, in lane 1 and in both, each
   expecting NaN. They then cover equal lanes, signed zeros, negative infinities and two ordinary
   pairs in which the later lane is larger. */
static int
test_quarn_vmaxv_f32(void) {
  static const struct {
    quarn_float32 a[2];
    /* This is a single value rather than an array, because the reduction returns one scalar of the
       lane type. */
    quarn_float32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxv_f32 --seed 1 --rows 8 */
    { { NAN, 25.98f },
      NAN },
    { { -670.81f, NAN },
      NAN },
    { { NAN, NAN },
      NAN },
    { { -700.3f, -700.3f },
      -700.3f },
    { { -0.0f, 0.0f },
      0.0f },
    { { -INFINITY, -INFINITY },
      -INFINITY },
    { { -498.53f, 622.89f },
      622.89f },
    { { -614.31f, 504.94f },
      504.94f },
  };

  /* The loop makes one pass per row, and its bound follows the table's size. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The input here is a 64-bit vector. The q-suffixed tests further down use 128-bit inputs with
       twice as many lanes. */
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32 r = quarn_vmaxv_f32(a);
    /* The expected value is compared as a scalar with a tolerance argument, instead of being
       loaded into a vector as in the lane-extracting tests. */
    quarn_assert_equal_f32(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Eight signed 8-bit lanes. The second row is all INT8_MIN, so the result must be the smallest
   value when no lane is larger. The first row puts INT8_MAX at lane 4 alongside both extremes. */
static int
test_quarn_vmaxv_s8(void) {
  static const struct {
    int8_t a[8];
    /* Worked case from row three: {103, 11, INT8_MIN, 117, 1, -2, -1, -2} gives 117 from lane 3,
       which beats the 103 in lane 0. */
    int8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxv_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      INT8_MAX },
    { { INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN },
      INT8_MIN },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      117 },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      126 },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      56 },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      126 },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      115 },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      110 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* The result is a scalar int8_t, not a vector, so the expected side needs no second load. */
    int8_t r = quarn_vmaxv_s8(a);
    /* Integer results are compared exactly, with no tolerance argument. */
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  return 0;
}

/* Row one, {0, -1, 1, INT16_MIN}, gives 1. Read as unsigned, INT16_MIN would rank highest, so
   signed comparison is required. Row four expects INT16_MAX, with 32766 close behind in lane 2. */
static int
test_quarn_vmaxv_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxv_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      1 },
    { { INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN },
      INT16_MIN },
    { { -5017, -14069, 640, -31371 },
      640 },
    { { INT16_MAX, -29698, 32766, -129 },
      INT16_MAX },
    { { -21775, 25864, 17564, 1708 },
      25864 },
    { { -18697, -2133, 30602, 256 },
      30602 },
    { { -8164, -244, 21441, 256 },
      21441 },
    { { 10503, -78, 32312, -24682 },
      32312 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    int16_t r = quarn_vmaxv_s16(a);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* Two 32-bit lanes. {0, -1} yields 0 and {-32768, 0} yields 0, so the maximum can come from either
   lane. Sign matters here, since -1 read as unsigned would be the largest value. */
static int
test_quarn_vmaxv_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxv_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      0 },
    { { INT32_MIN, INT32_MIN },
      INT32_MIN },
    { { 1703865447, -297613045 },
      1703865447 },
    { { -1877671296, 304579957 },
      304579957 },
    { { -1, 349146110 },
      349146110 },
    { { -32768, 0 },
      0 },
    { { 1462479601, 1945068808 },
      1945068808 },
    { { 1546273948, 1056114348 },
      1546273948 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    int32_t r = quarn_vmaxv_s32(a);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* In the unsigned 8-bit rows, the all-zero row expects 0 and the first row expects UINT8_MAX from
   lane 3. The 254 at lane 4 checks that the neighbour just below does not win. */
static int
test_quarn_vmaxv_u8(void) {
  static const struct {
    uint8_t a[8];
    uint8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxv_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      UINT8_MAX },
    { { 0, 0, 0, 0, 0, 0, 0, 0 },
      0 },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      254 },
    { { 241, 8, 156, 172, 247, 171, 138, 128 },
      247 },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      193 },
    { { 122, 15, 64, 175, 204, 82, 128, 16 },
      204 },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      190 },
    { { 225, 242, 177, 110, 129, 16, 75, 248 },
      248 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    uint8_t r = quarn_vmaxv_u8(a);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* The fourth row, {32768, 35838, 32768, 32769}, repeats 32768, a value with only the top bit set,
   and expects 35838 from lane 1. */
static int
test_quarn_vmaxv_u16(void) {
  static const struct {
    uint16_t a[4];
    uint16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxv_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      UINT16_MAX },
    { { 0, 0, 0, 0 },
      0 },
    { { 60519, 51467, 640, 34165 },
      60519 },
    { { 32768, 35838, 32768, 32769 },
      35838 },
    { { 43761, 25864, 17564, 1708 },
      43761 },
    { { 46839, 63403, 30602, 128 },
      63403 },
    { { 57372, 65292, 21441, 65534 },
      65534 },
    { { 10503, 65458, 32312, 40854 },
      65458 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    uint16_t r = quarn_vmaxv_u16(a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* {2417296000U, 304579957} yields 2417296000U, a value above INT32_MAX, so the lanes must be
   compared as unsigned. */
static int
test_quarn_vmaxv_u32(void) {
  static const struct {
    uint32_t a[2];
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxv_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      1 },
    { { 0, 0 },
      0 },
    { { 1703865447, 3997354251U },
      3997354251U },
    { { 2417296000U, 304579957 },
      2417296000U },
    { { 2147483648U, 349146110 },
      2147483648U },
    { { 65535, 33 },
      65535 },
    { { 1462479601, 1945068808 },
      1945068808 },
    { { 1546273948, 1056114348 },
      1546273948 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    uint32_t r = quarn_vmaxv_u32(a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Four lanes. NaN appears at lane 0, at lane 3, and at lanes 0 and 3 together, each expecting NaN.
   The all-negative row {-697.84f, -262.08f, -749.28f, -808.31f} expects -262.08f, so a reduction
   seeded with zero would return the wrong value. */
static int
test_quarn_vmaxvq_f32(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_f32 --seed 1 --rows 8 */
    { { NAN, 25.98f, -670.81f, 346.21f },
      NAN },
    { { -369.67f, 369.07f, -700.3f, NAN },
      NAN },
    { { NAN, 11.91f, 441.68f, NAN },
      NAN },
    { { -498.53f, -498.53f, -498.53f, -498.53f },
      -498.53f },
    { { -0.0f, 0.0f, -0.0f, 0.0f },
      0.0f },
    { { -INFINITY, -INFINITY, -INFINITY, -INFINITY },
      -INFINITY },
    { { -697.84f, -262.08f, -749.28f, -808.31f },
      -262.08f },
    { { -774.63f, 81.22f, -731.07f, 906.68f },
      906.68f },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32 r = quarn_vmaxvq_f32(a);
    quarn_assert_equal_f32(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* In every row the expected value is the larger of a[0] and a[1] alone. For {-700.3, -700.3, 0.0,
   0.0} it is -700.3, not 0.0. */
static int
test_quarn_vmaxvq_f64(void) {
  static const struct {
    quarn_float64 a[4];
    quarn_float64 r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_f64 --seed 1 --rows 8 */
    { { NAN, 25.98, 0.0, 0.0 },
      NAN },
    { { -670.81, NAN, 0.0, 0.0 },
      NAN },
    { { NAN, NAN, 0.0, 0.0 },
      NAN },
    { { -700.3, -700.3, 0.0, 0.0 },
      -700.3 },
    { { -0.0, 0.0, 0.0, 0.0 },
      0.0 },
    { { -INFINITY, -INFINITY, 0.0, 0.0 },
      -INFINITY },
    { { -498.53, 622.89, 0.0, 0.0 },
      622.89 },
    { { -614.31, 504.94, 0.0, 0.0 },
      504.94 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64 r = quarn_vmaxvq_f64(a);
    /* The comparison uses a double tolerance of 0.1, matching the float64 result type. */
    quarn_assert_equal_f64(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Sixteen 8-bit lanes. In row seven INT8_MAX at lane 9 outranks the two 126 values at lanes 2 and
   15, so the search must cover the upper half of the vector as well. */
static int
test_quarn_vmaxvq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      INT8_MAX },
    { { INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN },
      INT8_MIN },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      126 },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      126 },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      115 },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      126 },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      INT8_MAX },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      112 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    int8_t r = quarn_vmaxvq_s8(a);
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  return 0;
}

/* Row three expects INT16_MAX from lane 4 over 32766 at lane 6. Row six places INT16_MIN at lane 6
   and expects 32766 from lane 2. */
static int
test_quarn_vmaxvq_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      INT16_MAX },
    { { INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN },
      INT16_MIN },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      INT16_MAX },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      30602 },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      32312 },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      32766 },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      30621 },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      27873 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    int16_t r = quarn_vmaxvq_s16(a);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* Row one, {0, -1, 1, INT32_MIN}, expects 1. Row eight, {-2011289337, -2037907534, 315129400,
   810393494}, expects 810393494 from the last lane. */
static int
test_quarn_vmaxvq_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      1 },
    { { INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN },
      INT32_MIN },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      1703865447 },
    { { -1, 349146110, -32768, 0 },
      349146110 },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      1945068808 },
    { { -1049118985, 221116331, 420050826, 1 },
      420050826 },
    { { 1222434844, 1459552012, 3494849, -32768 },
      1459552012 },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      810393494 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    int32_t r = quarn_vmaxvq_s32(a);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* In row seven, 248 sits at lane 0 and nothing later exceeds it. A reduction that skipped lane 0
   would return 236 instead. */
static int
test_quarn_vmaxvq_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      UINT8_MAX },
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      0 },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      254 },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      204 },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      248 },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      222 },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      248 },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      252 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    uint8_t r = quarn_vmaxvq_u8(a);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Row three, {60519, 51467, 640, 34165, ...}, expects 60519 from lane 0, which is the same lane-0
   case at 16-bit width. Row five expects 65534 from lane 3 over 65292 at lane 1. */
static int
test_quarn_vmaxvq_u16(void) {
  static const struct {
    uint16_t a[8];
    uint16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      UINT16_MAX },
    { { 0, 0, 0, 0, 0, 0, 0, 0 },
      0 },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      60519 },
    { { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      63403 },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      65534 },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      60591 },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      53107 },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      62062 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    uint16_t r = quarn_vmaxvq_u16(a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Row seven expects 4294967294U from lane 3 over 1459552012 at lane 1. Row six expects 3245848311U
   from lane 0. Both values are above INT32_MAX. */
static int
test_quarn_vmaxvq_u32(void) {
  static const struct {
    uint32_t a[4];
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon maxv vmaxvq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      UINT32_MAX },
    { { 0, 0, 0, 0 },
      0 },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      3997354251U },
    { { 2147483648U, 349146110, 65535, 33 },
      2147483648U },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      1945068808 },
    { { 3245848311U, 221116331, 420050826, 31 },
      3245848311U },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      4294967294U },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      2283677959U },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    uint32_t r = quarn_vmaxvq_u32(a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* There are fifteen entries: seven for the reductions over 64-bit vectors and eight for those over
   128-bit vectors. Each pairs a test function with its name string. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmaxv_f32, "vmaxv_f32" },
  { test_quarn_vmaxv_s8, "vmaxv_s8" },
  { test_quarn_vmaxv_s16, "vmaxv_s16" },
  { test_quarn_vmaxv_s32, "vmaxv_s32" },
  { test_quarn_vmaxv_u8, "vmaxv_u8" },
  { test_quarn_vmaxv_u16, "vmaxv_u16" },
  { test_quarn_vmaxv_u32, "vmaxv_u32" },
  { test_quarn_vmaxvq_f32, "vmaxvq_f32" },
  { test_quarn_vmaxvq_f64, "vmaxvq_f64" },
  { test_quarn_vmaxvq_s8, "vmaxvq_s8" },
  { test_quarn_vmaxvq_s16, "vmaxvq_s16" },
  { test_quarn_vmaxvq_s32, "vmaxvq_s32" },
  { test_quarn_vmaxvq_u8, "vmaxvq_u8" },
  { test_quarn_vmaxvq_u16, "vmaxvq_u16" },
  { test_quarn_vmaxvq_u32, "vmaxvq_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
