/* Sums across a vector: integer sums wrap in the lane type, float sums
 * run in lane order from +0. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/addv.h"
#include "test/arm/neon/test-neon.h"

/* Checks the two-lane float32 horizontal add against eight fixed rows. Signed zeros, an infinity
   and a NaN appear among the inputs, next to ordinary finite pairs. */
static int
test_quarn_vaddv_f32(void) {
  /* Each row pairs the input lanes with the single scalar the reduction must return. The table is
     static const, so it is built once and never copied per call. */
  static const struct {
    quarn_float32 a[2];
    /* Expected sums keep float32 rounding. For example, -700.3f + -188.53f is stored as
       -888.82996f, not -888.83, so the check below is given 0.1f as slack instead of asking for an
       exact match. */
    quarn_float32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddv_f32 --seed 1 --rows 8 */
    { { -0.0f, -0.0f },
      0.0f },
    { { INFINITY, 346.21f },
      INFINITY },
    { { -369.67f, NAN },
      NAN },
    { { -700.3f, -188.53f },
      -888.82996f },
    { { -359.59f, 11.91f },
      -347.68f },
    { { 441.68f, -141.54f },
      300.14f },
    { { -498.53f, 622.89f },
      124.360016f },
    { { -614.31f, 504.94f },
      -109.369995f },
  };

  /* There is one pass per row. QUARN_TEST_ARRAY_LEN takes the count from the table itself, so a
     row can be added without touching the loop. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The row goes through a real vector load before it is reduced. Lane 0 comes from a[0], so the
       rows also fix which lane each value sits in. */
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32 r = quarn_vaddv_f32(a);
    /* In the NaN row the expected value is NaN. That row can only pass if the comparison counts
       NaN as matching NaN. In the INFINITY row the finite lane is absorbed and INFINITY comes
       back. */
    quarn_assert_equal_f32(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Eight int8 lanes are summed and the total is kept in int8, so it wraps modulo 256 instead of
   widening. */
static int
test_quarn_vaddv_s8(void) {
  static const struct {
    int8_t a[8];
    /* Row one: 0 - 1 + 1 - 128 + 127 - 127 + 126 + 64 gives 62. Row two: eight lanes of 127 total
       1016. 1016 - 3 * 256 = 248, which reads as -8 in int8. */
    int8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddv_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      62 },
    { { INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX },
      -8 },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      99 },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      -21 },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      48 },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      -123 },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      106 },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      115 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* The comparison is exact, because an integer reduction has only one correct wrapped answer. */
    int8_t r = quarn_vaddv_s8(a);
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  return 0;
}

/* Four int16 lanes are summed and the total wraps modulo 65536 in int16. */
static int
test_quarn_vaddv_s16(void) {
  static const struct {
    int16_t a[4];
    /* Row three: -5017 - 14069 + 640 - 31371 is -49817. That is below INT16_MIN, so it wraps up by
       65536 to 15719. Row one lands exactly on INT16_MIN without wrapping. Four lanes of INT16_MAX
       give 131068, which reads as -4. */
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddv_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      INT16_MIN },
    { { INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX },
      -4 },
    { { -5017, -14069, 640, -31371 },
      15719 },
    { { INT16_MAX, -29698, 32766, -129 },
      -29830 },
    { { -21775, 25864, 17564, 1708 },
      23361 },
    { { -18697, -2133, 30602, 256 },
      10028 },
    { { -8164, -244, 21441, 256 },
      13289 },
    { { 10503, -78, 32312, -24682 },
      18055 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    int16_t r = quarn_vaddv_s16(a);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* Two int32 lanes are summed and the total wraps modulo 2^32. */
static int
test_quarn_vaddv_s32(void) {
  static const struct {
    int32_t a[2];
    /* Row two: INT32_MAX + INT32_MAX is 4294967294, which reads as -2. Row seven: 1462479601 +
       1945068808 is 3407548409, and subtracting 2^32 gives -887418887. */
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddv_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      -1 },
    { { INT32_MAX, INT32_MAX },
      -2 },
    { { 1703865447, -297613045 },
      1406252402 },
    { { -1877671296, 304579957 },
      -1573091339 },
    { { -1, 349146110 },
      349146109 },
    { { -32768, 0 },
      -32768 },
    { { 1462479601, 1945068808 },
      -887418887 },
    { { 1546273948, 1056114348 },
      -1692579000 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    int32_t r = quarn_vaddv_s32(a);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* Eight uint8 lanes are summed and the total is reduced modulo 256. */
static int
test_quarn_vaddv_u8(void) {
  static const struct {
    uint8_t a[8];
    /* Row one: 0 + 1 + 2 + 255 + 254 + 127 + 128 + 129 is 896, and 896 - 3 * 256 leaves 128. Row
       two: 8 * 255 = 2040, which leaves 248. */
    uint8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddv_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      128 },
    { { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX },
      248 },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      120 },
    { { 241, 8, 156, 172, 247, 171, 138, 128 },
      237 },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      176 },
    { { 122, 15, 64, 175, 204, 82, 128, 16 },
      38 },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      106 },
    { { 225, 242, 177, 110, 129, 16, 75, 248 },
      198 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    uint8_t r = quarn_vaddv_u8(a);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Four uint16 lanes are summed and the total is reduced modulo 65536. */
static int
test_quarn_vaddv_u16(void) {
  static const struct {
    uint16_t a[4];
    /* Row one: 0 + 1 + 2 + 65535 is 65538, which wraps to 2. Row two: four lanes of UINT16_MAX
       give 262140, and 262140 - 3 * 65536 leaves 65532. */
    uint16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddv_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      2 },
    { { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX },
      65532 },
    { { 60519, 51467, 640, 34165 },
      15719 },
    { { 32768, 35838, 32768, 32769 },
      3071 },
    { { 43761, 25864, 17564, 1708 },
      23361 },
    { { 46839, 63403, 30602, 128 },
      9900 },
    { { 57372, 65292, 21441, 65534 },
      13031 },
    { { 10503, 65458, 32312, 40854 },
      18055 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    uint16_t r = quarn_vaddv_u16(a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Two uint32 lanes are summed and the total is reduced modulo 2^32. */
static int
test_quarn_vaddv_u32(void) {
  static const struct {
    uint32_t a[2];
    /* Row three: 1703865447 + 3997354251 is 5701219698, and subtracting 2^32 leaves 1406252402.
       Row two gives 2 * UINT32_MAX - 2^32 = 4294967294. */
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddv_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      1 },
    { { UINT32_MAX, UINT32_MAX },
      4294967294U },
    { { 1703865447, 3997354251U },
      1406252402 },
    { { 2417296000U, 304579957 },
      2721875957U },
    { { 2147483648U, 349146110 },
      2496629758U },
    { { 65535, 33 },
      65568 },
    { { 1462479601, 1945068808 },
      3407548409U },
    { { 1546273948, 1056114348 },
      2602388296U },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    uint32_t r = quarn_vaddv_u32(a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Four float32 lanes are summed. The same special values as the two-lane test come first, then a
   row that shows the order in which lanes are added. */
static int
test_quarn_vaddvq_f32(void) {
  static const struct {
    quarn_float32 a[4];
    /* Row four: the exact total of 16777216, 1, 1 and -16777216 is 2, but the expected value is
       0.0f. Adding lane by lane, 16777216 + 1 rounds back to 16777216 because float32 spacing
       there is 2. The second +1 is lost the same way, and subtracting 16777216 leaves 0. */
    quarn_float32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_f32 --seed 1 --rows 8 */
    { { -0.0f, -0.0f, -0.0f, -0.0f },
      0.0f },
    { { INFINITY, 369.07f, -700.3f, -188.53f },
      INFINITY },
    { { -359.59f, 11.91f, 441.68f, NAN },
      NAN },
    { { 16777216.0f, 1.0f, 1.0f, -16777216.0f },
      0.0f },
    { { 159.98f, -762.56f, 907.39f, 173.09f },
      477.9f },
    { { 100.2f, 700.82f, -706.42f, -853.82f },
      -759.22f },
    { { -697.84f, -262.08f, -749.28f, -808.31f },
      -2517.51f },
    { { -774.63f, 81.22f, -731.07f, 906.68f },
      -517.8f },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32 r = quarn_vaddvq_f32(a);
    /* Row five has no special value: 159.98 - 762.56 + 907.39 + 173.09 comes to 477.9. Any float32
       rounding stays well inside the 0.1f slack. */
    quarn_assert_equal_f32(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* float64 lanes are summed. The expected values are double results, so they carry much smaller
   rounding than the float32 rows. */
static int
test_quarn_vaddvq_f64(void) {
  static const struct {
    quarn_float64 a[4];
    /* For example, -700.3 + -188.53 is stored as -888.8299999999999, and 441.68 + -141.54 as
       300.14. The 0.1 slack passed below covers both. */
    quarn_float64 r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_f64 --seed 1 --rows 8 */
    { { -0.0, -0.0, 0.0, 0.0 },
      0.0 },
    { { INFINITY, 346.21, 0.0, 0.0 },
      INFINITY },
    { { -369.67, NAN, 0.0, 0.0 },
      NAN },
    { { -700.3, -188.53, 0.0, 0.0 },
      -888.8299999999999 },
    { { -359.59, 11.91, 0.0, 0.0 },
      -347.67999999999995 },
    { { 441.68, -141.54, 0.0, 0.0 },
      300.14 },
    { { -498.53, 622.89, 0.0, 0.0 },
      124.36000000000001 },
    { { -614.31, 504.94, 0.0, 0.0 },
      -109.36999999999995 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64 r = quarn_vaddvq_f64(a);
    quarn_assert_equal_f64(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Sixteen int8 lanes are summed, wrapping modulo 256 in int8. */
static int
test_quarn_vaddvq_s8(void) {
  static const struct {
    int8_t a[16];
    /* Sixteen lanes of 127 give 2032. 2032 - 7 * 256 = 240, which reads as -16 in int8. */
    int8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      -3 },
    { { INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX },
      -16 },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      78 },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      -75 },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      -35 },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      14 },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      104 },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      113 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    int8_t r = quarn_vaddvq_s8(a);
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  return 0;
}

/* Eight int16 lanes are summed, wrapping modulo 65536. */
static int
test_quarn_vaddvq_s16(void) {
  static const struct {
    int16_t a[8];
    /* Eight lanes of INT16_MAX give 262136. 262136 - 3 * 65536 = 65528, which reads as -8. */
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      126 },
    { { INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX },
      -8 },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      -14111 },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      -32147 },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      31344 },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      8131 },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      19050 },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      7349 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    int16_t r = quarn_vaddvq_s16(a);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* Four int32 lanes are summed, wrapping modulo 2^32. */
static int
test_quarn_vaddvq_s32(void) {
  static const struct {
    int32_t a[4];
    /* Row one: 0 - 1 + 1 + INT32_MIN stays at INT32_MIN. Row two: four lanes of INT32_MAX come to
       -4 after wrapping. */
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      INT32_MIN },
    { { INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX },
      -4 },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      -166838937 },
    { { -1, 349146110, -32768, 0 },
      349113341 },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      1714969409 },
    { { -1049118985, 221116331, 420050826, 1 },
      -407951827 },
    { { 1222434844, 1459552012, 3494849, -32768 },
      -1609518359 },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      1371293319 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    int32_t r = quarn_vaddvq_s32(a);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* Two int64 lanes are summed, wrapping modulo 2^64. */
static int
test_quarn_vaddvq_s64(void) {
  static const struct {
    int64_t a[8];
    /* Row six: 9223372036854775806 + 4294967295 passes INT64_MAX. Taking away 2^64 leaves
       -9223372032559808515. Row two: INT64_MAX + INT64_MAX gives -2. */
    int64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(-1) },
    { { INT64_MAX, INT64_MAX, INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(-2) },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(3507481891178657138) },
    { { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(5275059929223038965) },
    { { INT64_MAX, INT64_C(-7278709470210847746), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(1944662566643928061) },
    { { INT64_C(9223372036854775806), INT64_C(4294967295), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(-9223372032559808515) },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(-5540015703964577799) },
    { { INT64_C(1501835286251455644), INT64_C(2270958130545493676), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      INT64_C(3772793416796949320) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    int64_t r = quarn_vaddvq_s64(a);
    quarn_assert_equal_i64(r, test_vec[i].r);
  }
  return 0;
}

/* Sixteen uint8 lanes are summed, modulo 256. */
static int
test_quarn_vaddvq_u8(void) {
  static const struct {
    uint8_t a[16];
    /* Sixteen lanes of 255 give 4080, and 4080 - 15 * 256 leaves 240. */
    uint8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      223 },
    { { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX },
      240 },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      101 },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      214 },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      48 },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      34 },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      120 },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      126 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    uint8_t r = quarn_vaddvq_u8(a);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Eight uint16 lanes are summed, modulo 65536. */
static int
test_quarn_vaddvq_u16(void) {
  static const struct {
    uint16_t a[8];
    /* Row one: the lanes total 131582, which is 510 above 2 * 65536, so 510 is expected. Eight
       lanes of UINT16_MAX leave 65528. */
    uint16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      510 },
    { { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX },
      65528 },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      18790 },
    { { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      33261 },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      31086 },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      8136 },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      19050 },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      7605 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    uint16_t r = quarn_vaddvq_u16(a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Four uint32 lanes are summed, modulo 2^32. */
static int
test_quarn_vaddvq_u32(void) {
  static const struct {
    uint32_t a[4];
    /* Row one: 0 + 1 + 2 + UINT32_MAX wraps to 2. Four lanes of UINT32_MAX leave 4294967292. */
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      2 },
    { { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX },
      4294967292U },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      4128128359U },
    { { 2147483648U, 349146110, 65535, 33 },
      2496695326U },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      1714969409 },
    { { 3245848311U, 221116331, 420050826, 31 },
      3887015499U },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      2685481703U },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      1371293319 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    uint32_t r = quarn_vaddvq_u32(a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Two uint64 lanes are summed, modulo 2^64. */
static int
test_quarn_vaddvq_u64(void) {
  static const struct {
    uint64_t a[8];
    /* Row two: UINT64_MAX + UINT64_MAX wraps to 18446744073709551614. Row six: 64 + 64 = 128, a
       plain sum with no wrap. */
    uint64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addv vaddvq_u64 --seed 1 --rows 8 */
    { { UINT64_C(0), UINT64_C(1), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(1) },
    { { UINT64_MAX, UINT64_MAX, UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(18446744073709551614) },
    { { UINT64_C(13757245211066428519), UINT64_C(8196980753821780235), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(3507481891178657138) },
    { { UINT64_C(14072917602864530048), UINT64_C(9648886400068060533), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(5275059929223038965) },
    { { UINT64_C(4294967295), UINT64_C(11168034603498703870), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(11168034607793671165) },
    { { UINT64_C(64), UINT64_C(64), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(128) },
    { { UINT64_C(15040563541741120241), UINT64_C(16312908901713405192), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(12906728369744973817) },
    { { UINT64_C(1501835286251455644), UINT64_C(2270958130545493676), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) },
      UINT64_C(3772793416796949320) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    uint64_t r = quarn_vaddvq_u64(a);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* Pairs each test function with the name it is reported under. A test function left out of this
   table is not called from anything in this file. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vaddv_f32, "vaddv_f32" },
  { test_quarn_vaddv_s8, "vaddv_s8" },
  { test_quarn_vaddv_s16, "vaddv_s16" },
  { test_quarn_vaddv_s32, "vaddv_s32" },
  { test_quarn_vaddv_u8, "vaddv_u8" },
  { test_quarn_vaddv_u16, "vaddv_u16" },
  { test_quarn_vaddv_u32, "vaddv_u32" },
  { test_quarn_vaddvq_f32, "vaddvq_f32" },
  { test_quarn_vaddvq_f64, "vaddvq_f64" },
  { test_quarn_vaddvq_s8, "vaddvq_s8" },
  { test_quarn_vaddvq_s16, "vaddvq_s16" },
  { test_quarn_vaddvq_s32, "vaddvq_s32" },
  { test_quarn_vaddvq_s64, "vaddvq_s64" },
  { test_quarn_vaddvq_u8, "vaddvq_u8" },
  { test_quarn_vaddvq_u16, "vaddvq_u16" },
  { test_quarn_vaddvq_u32, "vaddvq_u32" },
  { test_quarn_vaddvq_u64, "vaddvq_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
