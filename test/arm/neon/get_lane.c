/* Lane reads: lane b of a, with lane 0 at the lowest address. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/get_lane.h"
#include "test/arm/neon/test-neon.h"

/* Checks quarn_vget_lane_f32 on a two-lane float vector: each row is loaded into a vector, lane b
   is read back, and the scalar is compared with r. */
static int
test_quarn_vget_lane_f32(void) {
  /* Static const rows are built once; every row gives the full input, the lane to read and the
     value expected from it. */
  static const struct {
    /* a holds both lanes in load order, so a[b] is the value that should come back. */
    quarn_float32 a[2];
    /* b is the lane index; with two lanes the rows use only 0 and 1. */
    int b;
    /* In every row r equals a[b], for example {-498.53f, -614.31f} with b = 1 gives -614.31f, and
       {0.0f, -0.0f} with b = 1 gives -0.0f. */
    quarn_float32 r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f },
      1,
      -0.0f },
    { { 1.0f, -1.0f },
      0,
      1.0f },
    { { 4.0f, -0.5f },
      1,
      -0.5f },
    { { 5.2860407e-28f, 2.1474836e+09f },
      0,
      5.2860407e-28f },
    { { -498.53f, -614.31f },
      1,
      -614.31f },
    { { -15.5f, 173.09f },
      1,
      173.09f },
    { { -1.5f, -NAN },
      0,
      -1.5f },
    { { 5.360786e-31f, -1.5f },
      1,
      -1.5f },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* quarn_vld1_f32 fills both lanes from the row's array, lane 0 from a[0]. */
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32 r = quarn_vget_lane_f32(a, test_vec[i].b);
    /* The -NAN row picks lane 0 (-1.5f), so no row here needs NaN to match NaN; a tolerance of
       0.1f is passed along. */
    quarn_assert_equal_f32(r, test_vec[i].r, 0.1f);
  }
  /* Returns 0 after all rows; the loop has no failure return of its own. */
  return 0;
}

/* A float64x1 vector has a single lane, so this table has no b field and every read uses lane 0. */
static int
test_quarn_vget_lane_f64(void) {
  static const struct {
    quarn_float64 a[1];
    /* r equals a[0] in each row, including -0.0 and very small magnitudes such as
       -3.268319996163445e-280. */
    quarn_float64 r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_f64 --seed 1 --rows 8 */
    { { 0.0 },
      0.0 },
    { { -0.0 },
      -0.0 },
    { { -1.3138410553162166e-05 },
      -1.3138410553162166e-05 },
    { { 346.21 },
      346.21 },
    { { -1.635193317294208e+16 },
      -1.635193317294208e+16 },
    { { -3.268319996163445e-280 },
      -3.268319996163445e-280 },
    { { 0.49999999999999994 },
      0.49999999999999994 },
    { { -1.1116208892769011e-178 },
      -1.1116208892769011e-178 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    /* The lane argument is the literal 0, the only index a one-lane vector has. */
    quarn_float64 r = quarn_vget_lane_f64(a, 0);
    quarn_assert_equal_f64(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Eight signed byte lanes; b in the rows ranges over 0 to 7. */
static int
test_quarn_vget_lane_s8(void) {
  static const struct {
    /* The first row holds INT8_MIN at lane 3 and INT8_MAX at lane 4, although its b = 2 selects 1. */
    int8_t a[8];
    int b;
    int8_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      2,
      1 },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      4,
      -1 },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      1,
      11 },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      0,
      -15 },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      6,
      56 },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      3,
      -81 },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      6,
      -66 },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      4,
      64 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* For the second row, a[4] is -1 and b = 4, so the call must return -1 and not a neighbouring
       lane such as a[5] = 1. */
    int8_t r = quarn_vget_lane_s8(a, test_vec[i].b);
    /* Integer results are compared exactly, with no tolerance argument. */
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  return 0;
}

/* Four 16-bit signed lanes; b stays in 0 to 3. */
static int
test_quarn_vget_lane_s16(void) {
  static const struct {
    int16_t a[4];
    int b;
    /* The first row reads the last lane, b = 3, which holds INT16_MIN; the second reads lane 0,
       which holds INT16_MAX. */
    int16_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      3,
      INT16_MIN },
    { { INT16_MAX, -32767, 32766, 128 },
      0,
      INT16_MAX },
    { { 21854, -19015, 128, 15784 },
      1,
      -19015 },
    { { -29698, 32766, -129, -21775 },
      2,
      -129 },
    { { 0, -129, 128, 28981 },
      2,
      128 },
    { { 30602, 256, -8164, -244 },
      3,
      -244 },
    { { -25320, -128, -32413, 24705 },
      1,
      -128 },
    { { -24682, -10886, 255, 32766 },
      0,
      -24682 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    /* Row 4, {-29698, 32766, -129, -21775} with b = 2, must yield -129. */
    int16_t r = quarn_vget_lane_s16(a, test_vec[i].b);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* Two 32-bit signed lanes; b is 0 or 1. */
static int
test_quarn_vget_lane_s32(void) {
  static const struct {
    int32_t a[2];
    int b;
    int32_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      1,
      -1 },
    { { 1, INT32_MIN },
      0,
      1 },
    { { -80587426, -788417095 },
      1,
      -788417095 },
    { { 304579957, -1 },
      0,
      304579957 },
    { { 1269456320, 1867274152 },
      1,
      1867274152 },
    { { 1462479601, 1945068808 },
      1,
      1945068808 },
    { { 0, -128 },
      0,
      0 },
    { { 221116331, 420050826 },
      1,
      420050826 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    /* In the row {1, INT32_MIN} with b = 0 the result must be 1, so the extreme value in lane 1
       must not affect it. */
    int32_t r = quarn_vget_lane_s32(a, test_vec[i].b);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* One 64-bit signed lane, so, as in the f64 case, there is no b and lane 0 is read. */
static int
test_quarn_vget_lane_s64(void) {
  static const struct {
    int64_t a[1];
    /* r equals a[0]; the values include 0, -1 and INT64_MAX. */
    int64_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_s64 --seed 1 --rows 8 */
    { { INT64_C(0) },
      INT64_C(0) },
    { { INT64_C(-1) },
      INT64_C(-1) },
    { { INT64_C(-4689498862643123097) },
      INT64_C(-4689498862643123097) },
    { { INT64_C(8196980753821780235) },
      INT64_C(8196980753821780235) },
    { { INT64_C(-4373826470845021568) },
      INT64_C(-4373826470845021568) },
    { { INT64_C(-8797857673641491083) },
      INT64_C(-8797857673641491083) },
    { { INT64_MAX },
      INT64_MAX },
    { { INT64_C(-7278709470210847746) },
      INT64_C(-7278709470210847746) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x1_t a = quarn_vld1_s64(test_vec[i].a);
    /* The literal 0 is the only valid lane index for a one-lane vector. */
    int64_t r = quarn_vget_lane_s64(a, 0);
    quarn_assert_equal_i64(r, test_vec[i].r);
  }
  return 0;
}

/* Eight unsigned byte lanes, though each row's array has sixteen entries; b in the rows stays
   within 0 to 7. */
static int
test_quarn_vget_lane_u8(void) {
  static const struct {
    /* quarn_vld1_u8 fills an eight-lane vector, so only a[0] to a[7] can reach the result. */
    uint8_t a[16];
    int b;
    uint8_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      7,
      129 },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      0,
      127 },
    { { 94, 185, 0, 168, 97, 192, 168, 99, 238, 1, UINT8_MAX, 2, 53, 39, 132, 109 },
      1,
      185 },
    { { 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16, 172 },
      4,
      178 },
    { { 169, 97, 117, 14, 83, 85, 57, 215, 9, 121, 92, 127, 194, 174, 129, 2 },
      3,
      14 },
    { { 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68, 248, 150 },
      1,
      146 },
    { { 15, 210, 236, 234, 35, 141, 127, 4, 159, 198, 2, 77, 244, 128, 16, 90 },
      0,
      15 },
    { { 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112, 130, 127, 133 },
      7,
      109 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    /* For the first row, b = 7 selects a[7], which is 129. */
    uint8_t r = quarn_vget_lane_u8(a, test_vec[i].b);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Four 16-bit unsigned lanes, with UINT16_MAX and values above INT16_MAX so the result is read as
   unsigned. */
static int
test_quarn_vget_lane_u16(void) {
  static const struct {
    uint16_t a[4];
    int b;
    uint16_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      3,
      UINT16_MAX },
    { { 65534, 127, 128, 255 },
      0,
      65534 },
    { { 21854, 46521, 32767, 15784 },
      1,
      46521 },
    { { 35838, 32768, 32769, 43761 },
      2,
      32769 },
    { { 32768, 32767, UINT16_MAX, 28981 },
      2,
      UINT16_MAX },
    { { 30602, 128, 57372, 65292 },
      3,
      65292 },
    { { 40216, 2, 33123, 24705 },
      1,
      2 },
    { { 40854, 54650, 127, 0 },
      0,
      40854 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    /* Row 5, {32768, 32767, UINT16_MAX, 28981} with b = 2, must yield UINT16_MAX. */
    uint16_t r = quarn_vget_lane_u16(a, test_vec[i].b);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Two 32-bit unsigned lanes; b is 0 or 1. */
static int
test_quarn_vget_lane_u32(void) {
  static const struct {
    uint32_t a[2];
    int b;
    uint32_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      1,
      1 },
    { { 2, UINT32_MAX },
      0,
      2 },
    { { 4214379870U, 3506550201U },
      1,
      3506550201U },
    { { 304579957, 2147483648U },
      0,
      304579957 },
    { { 1269456320, 1867274152 },
      1,
      1867274152 },
    { { 1462479601, 1945068808 },
      1,
      1945068808 },
    { { 0, UINT32_MAX },
      0,
      0 },
    { { 221116331, 420050826 },
      1,
      420050826 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    /* Row 3, {4214379870U, 3506550201U} with b = 1, expects 3506550201U, a value that exceeds
       INT32_MAX and so checks the unsigned result type. */
    uint32_t r = quarn_vget_lane_u32(a, test_vec[i].b);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* One 64-bit unsigned lane; no b field, lane 0 is read. */
static int
test_quarn_vget_lane_u64(void) {
  static const struct {
    uint64_t a[1];
    uint64_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vget_lane_u64 --seed 1 --rows 8 */
    { { UINT64_C(0) },
      UINT64_C(0) },
    { { UINT64_C(1) },
      UINT64_C(1) },
    { { UINT64_C(13757245211066428519) },
      UINT64_C(13757245211066428519) },
    { { UINT64_C(8196980753821780235) },
      UINT64_C(8196980753821780235) },
    { { UINT64_C(14072917602864530048) },
      UINT64_C(14072917602864530048) },
    { { UINT64_C(9648886400068060533) },
      UINT64_C(9648886400068060533) },
    { { UINT64_C(4294967295) },
      UINT64_C(4294967295) },
    { { UINT64_C(11168034603498703870) },
      UINT64_C(11168034603498703870) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x1_t a = quarn_vld1_u64(test_vec[i].a);
    /* As in the other one-lane tests the index is the literal 0. */
    uint64_t r = quarn_vget_lane_u64(a, 0);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* The q form works on a 128-bit vector of four float lanes, so b ranges over 0 to 3. */
static int
test_quarn_vgetq_lane_f32(void) {
  static const struct {
    quarn_float32 a[4];
    int b;
    quarn_float32 r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      3,
      -1.0f },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      0,
      0.5f },
    { { 4.0f, -0.5f, 2.1474835e+09f, 9.4712095e-07f },
      1,
      -0.5f },
    { { 2.0956876e-26f, NAN, -1.0f, -15.5f },
      2,
      -1.0f },
    { { 0.5f, -1.5f, -NAN, 1.0f },
      2,
      -NAN },
    { { -1.5f, -1.4013e-45f, 452352.88f, 6.5f },
      3,
      6.5f },
    { { -3.8065438e-25f, 3.4028235e+38f, -13.5f, -361.47f },
      1,
      3.4028235e+38f },
    { { 863.74f, 0.5f, -0.49999997f, -2.1474836e+09f },
      0,
      863.74f },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* quarn_vld1q_f32 loads all four floats, lane 0 from a[0]. */
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32 r = quarn_vgetq_lane_f32(a, test_vec[i].b);
    /* Row 5 selects the -NAN lane, so that row passes only if quarn_assert_equal_f32 treats a NaN
       result as matching the NaN expected value. */
    quarn_assert_equal_f32(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Two double lanes in a 128-bit vector; b is 0 or 1. */
static int
test_quarn_vgetq_lane_f64(void) {
  static const struct {
    quarn_float64 a[2];
    int b;
    quarn_float64 r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_f64 --seed 1 --rows 8 */
    { { 0.0, -0.0 },
      1,
      -0.0 },
    { { 1.0, -1.0 },
      0,
      1.0 },
    { { 4.0, -0.5 },
      1,
      -0.5 },
    { { -3.268319996163445e-280, 0.49999999999999994 },
      0,
      -3.268319996163445e-280 },
    { { -498.53, -614.31 },
      1,
      -614.31 },
    { { -15.5, 173.09 },
      1,
      173.09 },
    { { -2.2250738585072014e-308, -1.0 },
      0,
      -2.2250738585072014e-308 },
    { { -4.498752260628143e-45, -1.5 },
      1,
      -1.5 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64 r = quarn_vgetq_lane_f64(a, test_vec[i].b);
    /* Row 7, {-2.2250738585072014e-308, -1.0} with b = 0, must return the first, very small value. */
    quarn_assert_equal_f64(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Sixteen signed byte lanes, so b may be 0 to 15; the rows use indices up to 11. */
static int
test_quarn_vgetq_lane_s8(void) {
  static const struct {
    int8_t a[16];
    int b;
    int8_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      4,
      INT8_MAX },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      4,
      2 },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      11,
      -84 },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      5,
      -78 },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      11,
      110 },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      8,
      -94 },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      1,
      -106 },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      2,
      -89 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    /* Row 3 has b = 11, and a[11] is -84, which is what r expects. */
    int8_t r = quarn_vgetq_lane_s8(a, test_vec[i].b);
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 16-bit signed lanes; b ranges over 0 to 7. */
static int
test_quarn_vgetq_lane_s16(void) {
  static const struct {
    int16_t a[8];
    int b;
    int16_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      7,
      128 },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      0,
      -128 },
    { { 21854, -19015, 128, 15784, 20321, 24000, 22440, 2915 },
      1,
      -19015 },
    { { 25864, 17564, 1708, -18697, -2133, 30602, 256, -8164 },
      1,
      17564 },
    { { 255, -25320, -128, -32413, 24705, 16384, 12403, 1396 },
      7,
      1396 },
    { { 32766, -4945, -27444, -14254, INT16_MIN, -129, 24492, -27797 },
      5,
      -129 },
    { { 9569, -10891, 13070, -21933, -1195, 32569, 18903, 24841 },
      1,
      -10891 },
    { { -3474, -128, 0, 10571, 504, 5008, -18095, -5037 },
      1,
      -128 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    /* The first row reads the last lane, b = 7, whose value is 128. */
    int16_t r = quarn_vgetq_lane_s16(a, test_vec[i].b);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* Four 32-bit signed lanes; b ranges over 0 to 3. */
static int
test_quarn_vgetq_lane_s32(void) {
  static const struct {
    int32_t a[4];
    int b;
    int32_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      3,
      INT32_MIN },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      0,
      INT32_MAX },
    { { -80587426, -788417095, -128, 897465768 },
      1,
      -788417095 },
    { { 349146110, -32768, 0, 1462479601 },
      2,
      0 },
    { { 32768, 0, -128, -2041941707 },
      2,
      -128 },
    { { 420050826, 1, 1222434844, 1459552012 },
      3,
      1459552012 },
    { { -1762943720, 1073741824, 1494253923, -1614389119 },
      1,
      1073741824 },
    { { 810393494, 1642976634, -1073741824, -128 },
      0,
      810393494 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    /* Row 4, {349146110, -32768, 0, 1462479601} with b = 2, expects 0. */
    int32_t r = quarn_vgetq_lane_s32(a, test_vec[i].b);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* Two 64-bit signed lanes; b is 0 or 1. */
static int
test_quarn_vgetq_lane_s64(void) {
  static const struct {
    int64_t a[2];
    int b;
    int64_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      1,
      INT64_C(-1) },
    { { INT64_C(1), INT64_MIN },
      0,
      INT64_C(1) },
    { { INT64_C(-534904783426661026), INT64_C(8195237237126968761) },
      1,
      INT64_C(8195237237126968761) },
    { { INT64_C(-8797857673641491083), INT64_MAX },
      0,
      INT64_C(-8797857673641491083) },
    { { INT64_C(8392123148533390784), INT64_C(8042142155559163816) },
      1,
      INT64_C(8042142155559163816) },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424) },
      1,
      INT64_C(-2133835171996146424) },
    { { INT64_C(4294967295), INT64_C(2147483647) },
      0,
      INT64_C(4294967295) },
    { { INT64_C(-5279996746373662805), INT64_C(-41544050003052662) },
      1,
      INT64_C(-41544050003052662) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    /* Row 4, {-8797857673641491083, INT64_MAX} with b = 0, must return the first value and not
       INT64_MAX. */
    int64_t r = quarn_vgetq_lane_s64(a, test_vec[i].b);
    quarn_assert_equal_i64(r, test_vec[i].r);
  }
  return 0;
}

/* Sixteen unsigned byte lanes, so every element of a is loaded and b may reach 15. */
static int
test_quarn_vgetq_lane_u8(void) {
  static const struct {
    uint8_t a[16];
    int b;
    uint8_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      14,
      UINT8_MAX },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      6,
      0 },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      2,
      128 },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      6,
      56 },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      13,
      16 },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      5,
      214 },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      2,
      128 },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      10,
      109 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    /* The first row has b = 14, and a[14] is UINT8_MAX, which is the expected result. */
    uint8_t r = quarn_vgetq_lane_u8(a, test_vec[i].b);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 16-bit unsigned lanes; b ranges over 0 to 7. */
static int
test_quarn_vgetq_lane_u16(void) {
  static const struct {
    uint16_t a[8];
    int b;
    uint16_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      7,
      255 },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      0,
      256 },
    { { 21854, 46521, 32767, 15784, 20321, 24000, 22440, 2915 },
      1,
      46521 },
    { { 25864, 17564, 1708, 46839, 63403, 30602, 128, 57372 },
      1,
      17564 },
    { { 127, 40216, 2, 33123, 24705, 128, 12403, 1396 },
      7,
      1396 },
    { { 0, 60591, 38092, 51282, 32769, 32769, 24492, 37739 },
      5,
      32769 },
    { { 9569, 54645, 13070, 43603, 64341, 32569, 18903, 24841 },
      1,
      54645 },
    { { 62062, 0, 128, 10571, 504, 5008, 47441, 60499 },
      1,
      0 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    /* The last row, b = 1 into {62062, 0, ...}, expects 0. */
    uint16_t r = quarn_vgetq_lane_u16(a, test_vec[i].b);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Four 32-bit unsigned lanes; b ranges over 0 to 3. */
static int
test_quarn_vgetq_lane_u32(void) {
  static const struct {
    uint32_t a[4];
    int b;
    uint32_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      3,
      UINT32_MAX },
    { { 4294967294U, 255, 256, 65535 },
      0,
      4294967294U },
    { { 4214379870U, 3506550201U, 0, 897465768 },
      1,
      3506550201U },
    { { 349146110, 65535, 33, 1462479601 },
      2,
      33 },
    { { 1, 0, UINT32_MAX, 2253025589U },
      2,
      UINT32_MAX },
    { { 420050826, 31, 1222434844, 1459552012 },
      3,
      1459552012 },
    { { 2532023576U, 2, 1494253923, 2680578177U },
      1,
      2 },
    { { 810393494, 1642976634, 2, UINT32_MAX },
      0,
      810393494 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    /* The second row, b = 0, expects 4294967294U, one below UINT32_MAX. */
    uint32_t r = quarn_vgetq_lane_u32(a, test_vec[i].b);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Two 64-bit unsigned lanes; b is 0 or 1. */
static int
test_quarn_vgetq_lane_u64(void) {
  static const struct {
    uint64_t a[2];
    int b;
    uint64_t r;
  } test_vec[] = {
    /* tools/gen/gen.sh neon get_lane vgetq_lane_u64 --seed 1 --rows 8 */
    { { UINT64_C(0), UINT64_C(1) },
      1,
      UINT64_C(1) },
    { { UINT64_C(2), UINT64_MAX },
      0,
      UINT64_C(2) },
    { { UINT64_C(17911839290282890590), UINT64_C(8195237237126968761) },
      1,
      UINT64_C(8195237237126968761) },
    { { UINT64_C(9648886400068060533), UINT64_C(4294967295) },
      0,
      UINT64_C(9648886400068060533) },
    { { UINT64_C(8392123148533390784), UINT64_C(8042142155559163816) },
      1,
      UINT64_C(8042142155559163816) },
    { { UINT64_C(15040563541741120241), UINT64_C(16312908901713405192) },
      1,
      UINT64_C(16312908901713405192) },
    { { UINT64_C(1), UINT64_C(9223372036854775807) },
      0,
      UINT64_C(1) },
    { { UINT64_C(13166747327335888811), UINT64_C(18405200023706498954) },
      1,
      UINT64_C(18405200023706498954) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    /* The second row, {2, UINT64_MAX} with b = 0, must return 2. */
    uint64_t r = quarn_vgetq_lane_u64(a, test_vec[i].b);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* Twenty entries, the ten 64-bit forms first and then the ten q forms, each listed under the name
   of the function it tests; no function in this file reads the array. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vget_lane_f32, "vget_lane_f32" },
  { test_quarn_vget_lane_f64, "vget_lane_f64" },
  { test_quarn_vget_lane_s8, "vget_lane_s8" },
  { test_quarn_vget_lane_s16, "vget_lane_s16" },
  { test_quarn_vget_lane_s32, "vget_lane_s32" },
  { test_quarn_vget_lane_s64, "vget_lane_s64" },
  { test_quarn_vget_lane_u8, "vget_lane_u8" },
  { test_quarn_vget_lane_u16, "vget_lane_u16" },
  { test_quarn_vget_lane_u32, "vget_lane_u32" },
  { test_quarn_vget_lane_u64, "vget_lane_u64" },
  { test_quarn_vgetq_lane_f32, "vgetq_lane_f32" },
  { test_quarn_vgetq_lane_f64, "vgetq_lane_f64" },
  { test_quarn_vgetq_lane_s8, "vgetq_lane_s8" },
  { test_quarn_vgetq_lane_s16, "vgetq_lane_s16" },
  { test_quarn_vgetq_lane_s32, "vgetq_lane_s32" },
  { test_quarn_vgetq_lane_s64, "vgetq_lane_s64" },
  { test_quarn_vgetq_lane_u8, "vgetq_lane_u8" },
  { test_quarn_vgetq_lane_u16, "vgetq_lane_u16" },
  { test_quarn_vgetq_lane_u32, "vgetq_lane_u32" },
  { test_quarn_vgetq_lane_u64, "vgetq_lane_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
