/* Multiplies by a scalar: products wrap in integer lanes, one IEEE multiply per float lane. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/mul_n.h"
#include "test/arm/neon/test-neon.h"

/* Tests multiplying every lane of a vector by one scalar, for 64-bit and 128-bit vectors of float,
   double, and signed and unsigned 16 and 32-bit integers. Each test loads the lane row with vld1
   or vld1q and passes the scalar field b directly as the second argument. It then compares the
   product with the loaded expected row, using the float assertion with a 0.1 third argument or the
   exact integer assertion. Integer rows expect each product reduced to the lane's bit width, and
   signed rows read that as two's complement. Float rows expect the rounded product, with signs of
   zero following the usual multiply rules. Signed and unsigned rows that share bit patterns expect
   identical result bits. */
static int
test_quarn_vmul_n_f32(void) {
  /* b is a single value, not an array. The same scalar multiplies both lanes of a. */
  static const struct {
    quarn_float32 a[2];
    quarn_float32 b;
    quarn_float32 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmul_n_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f },
      -1.0f,
      { -0.0f, 0.0f } },
    { { 1.0f, -1.0f },
      0.5f,
      { 0.5f, -0.5f } },
    { { -944.36f, 25.98f },
      -670.81f,
      { 633486.1f, -17427.643f } },
    { { 346.21f, -369.67f },
      369.07f,
      { 127775.73f, -136434.11f } },
    { { -700.3f, -188.53f },
      -359.59f,
      { 251820.88f, 67793.5f } },
    { { 11.91f, 441.68f },
      -141.54f,
      { -1685.7413f, -62515.383f } },
    { { -498.53f, 622.89f },
      -614.31f,
      { 306251.97f, -382647.56f } },
    { { 504.94f, 159.98f },
      -762.56f,
      { -385047.06f, -121994.34f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    /* 0.0 * -1.0 gives -0.0 and -0.0 * -1.0 gives 0.0, and 1.0 * 0.5 is exact. In the later rows
       the products are rounded to float, e.g. -944.36 * -670.81 is about 633486.1. */
    quarn_float32x2_t r = quarn_vmul_n_f32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vmul_n_f64(void) {
  /* There is one lane per vector, so each row is a single product of a[0] and b. */
  static const struct {
    quarn_float64 a[1];
    quarn_float64 b;
    quarn_float64 r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmul_n_f64 --seed 1 --rows 8 */
    { { 0.0 },
      -1.0,
      { -0.0 } },
    { { -0.0 },
      0.5,
      { -0.0 } },
    { { -944.36 },
      25.98,
      { -24534.4728 } },
    { { -670.81 },
      346.21,
      { -232241.13009999998 } },
    { { -369.67 },
      369.07,
      { -136434.1069 } },
    { { -700.3 },
      -188.53,
      { 132027.55899999998 } },
    { { -359.59 },
      11.91,
      { -4282.716899999999 } },
    { { 441.68 },
      -141.54,
      { -62515.3872 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    /* -944.36 * 25.98 = -24534.4728. Long expected values such as -232241.13009999998 (-670.81 *
       346.21) are the nearest double to the exact product. */
    quarn_float64x1_t r = quarn_vmul_n_f64(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

static int
test_quarn_vmul_n_s16(void) {
  /* There are four int16_t lanes times one int16_t scalar, and each expected lane keeps only the
     low 16 bits of the product. */
  static const struct {
    int16_t a[4];
    int16_t b;
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmul_n_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      INT16_MIN,
      { 0, INT16_MIN, INT16_MIN, 0 } },
    { { INT16_MAX, -32767, 32766, 128 },
      INT16_MAX,
      { 1, -1, -32766, -128 } },
    { { -5017, -14069, 640, -31371 },
      INT16_MAX,
      { -27751, -18699, -640, -1397 } },
    { { -29698, 32766, -129, -21775 },
      25864,
      { -27152, 13808, 5880, 27784 } },
    { { 17564, 1708, -18697, -2133 },
      30602,
      { -32744, -29512, 29222, -210 } },
    { { 256, -8164, -244, 21441 },
      256,
      { 0, 7168, 3072, -16128 } },
    { { 10503, -78, 32312, -24682 },
      -10886,
      { 24662, -2860, -16720, -9348 } },
    { { 255, 32766, -4945, -27444 },
      -14254,
      { -30290, 28508, -30706, 2392 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    /* INT16_MAX * INT16_MAX = 1073676289 = 0x3FFF0001 gives 1. 128 * INT16_MAX = 4194176 =
       0x3FFF80 gives 0xFF80 = -128. -1 * INT16_MIN = 32768 wraps back to INT16_MIN, and any even
       lane times INT16_MIN gives 0. */
    quarn_int16x4_t r = quarn_vmul_n_s16(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmul_n_s32(void) {
  /* There are two int32_t lanes times one int32_t scalar, keeping the low 32 bits of each product. */
  static const struct {
    int32_t a[2];
    int32_t b;
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmul_n_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      INT32_MIN,
      { 0, INT32_MIN } },
    { { 1, INT32_MIN },
      INT32_MAX,
      { INT32_MAX, INT32_MIN } },
    { { 1703865447, -297613045 },
      -1877671296,
      { 969015680, 1423809408 } },
    { { 304579957, -1 },
      349146110,
      { -2042105578, -349146110 } },
    { { -32768, 0 },
      1462479601,
      { 713523200, 0 } },
    { { 1945068808, 1546273948 },
      1056114348,
      { 1473122656, -770326320 } },
    { { -1049118985, 221116331 },
      420050826,
      { 2118414886, -521470162 } },
    { { 1, 1222434844 },
      1459552012,
      { 1459552012, 828269904 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    /* INT32_MIN * INT32_MAX = -2^62 + 2^31, whose low 32 bits are 0x80000000, so the lane is
       INT32_MIN; -1 * INT32_MIN likewise stays INT32_MIN. -32768 * 1462479601 keeps only its low
       32 bits, 713523200. */
    quarn_int32x2_t r = quarn_vmul_n_s32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmul_n_u16(void) {
  /* Unsigned 16-bit products are reduced modulo 65536. */
  static const struct {
    uint16_t a[4];
    uint16_t b;
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmul_n_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      UINT16_MAX,
      { 0, UINT16_MAX, 65534, 1 } },
    { { 65534, 127, 128, 255 },
      65534,
      { 4, 65282, 65280, 65026 } },
    { { 60519, 51467, 640, 34165 },
      32768,
      { 32768, 32768, 0, 32768 } },
    { { 35838, 32768, 32769, 43761 },
      25864,
      { 38384, 0, 25864, 27784 } },
    { { 17564, 1708, 46839, 63403 },
      30602,
      { 32792, 36024, 29222, 65326 } },
    { { 128, 57372, 65292, 21441 },
      65534,
      { 65280, 16328, 488, 22654 } },
    { { 10503, 65458, 32312, 40854 },
      54650,
      { 24662, 62676, 48816, 56188 } },
    { { 127, 0, 60591, 38092 },
      51282,
      { 24750, 0, 34830, 2392 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    /* 65535 * 65535 leaves 1, and 2 * 65535 = 131070 leaves 65534. 32768 times an odd lane leaves
       32768, while times an even lane such as 640 it leaves 0. Row four's first lane, 35838 =
       -29698 + 65536, gives 38384, which is the signed test's -27152 + 65536. */
    quarn_uint16x4_t r = quarn_vmul_n_u16(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmul_n_u32(void) {
  /* Unsigned 32-bit products are reduced modulo 2^32. In row three, 3997354251 = -297613045 + 2^32
     and 2417296000 = -1877671296 + 2^32. The expected results match the signed test's row three,
     because the low bits of a product do not depend on signedness. */
  static const struct {
    uint32_t a[2];
    uint32_t b;
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmul_n_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      UINT32_MAX,
      { 0, UINT32_MAX } },
    { { 2, UINT32_MAX },
      4294967294U,
      { 4294967292U, 2 } },
    { { 1703865447, 3997354251U },
      2417296000U,
      { 969015680, 1423809408 } },
    { { 304579957, 2147483648U },
      349146110,
      { 2252861718U, 0 } },
    { { 65535, 33 },
      1462479601,
      { 1405441295, 1017186577 } },
    { { 1945068808, 1546273948 },
      1056114348,
      { 1473122656, 3524640976U } },
    { { 3245848311U, 221116331 },
      420050826,
      { 2118414886, 3773497134U } },
    { { 31, 1222434844 },
      1459552012,
      { 2296439412U, 828269904 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    /* 2 * 4294967294 = 8589934588, which is 2^33 - 4, leaving 4294967292. UINT32_MAX * 4294967294
       works like (-1) * (-2) and leaves 2. 2147483648U times the even 349146110 leaves 0. */
    quarn_uint32x2_t r = quarn_vmul_n_u32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmulq_n_f32(void) {
  /* There are four float lanes, all scaled by the same b. */
  static const struct {
    quarn_float32 a[4];
    quarn_float32 b;
    quarn_float32 r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmulq_n_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      -1.0f,
      { -0.0f, 0.0f, -1.0f, 1.0f } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      0.5f,
      { 0.25f, -0.25f, 0.75f, -0.75f } },
    { { -944.36f, 25.98f, -670.81f, 346.21f },
      -369.67f,
      { 349101.56f, -9604.026f, 247978.34f, -127983.45f } },
    { { 369.07f, -700.3f, -188.53f, -359.59f },
      11.91f,
      { 4395.6235f, -8340.572f, -2245.3923f, -4282.717f } },
    { { 441.68f, -141.54f, -498.53f, 622.89f },
      -614.31f,
      { -271328.44f, 86949.43f, 306251.97f, -382647.56f } },
    { { 504.94f, 159.98f, -762.56f, 907.39f },
      173.09f,
      { 87400.06f, 27690.938f, -131991.5f, 157060.14f } },
    { { 100.2f, 700.82f, -706.42f, -853.82f },
      -697.84f,
      { -69923.57f, -489060.25f, 492968.12f, 595829.75f } },
    { { -262.08f, -749.28f, -808.31f, -774.63f },
      81.22f,
      { -21286.137f, -60856.523f, -65650.94f, -62915.45f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    /* 0.5 * 0.5 = 0.25 and -1.5 * 0.5 = -0.75 are exact in binary. Rows such as -944.36 * -369.67,
       about 349101.56, carry float rounding. */
    quarn_float32x4_t r = quarn_vmulq_n_f32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_f32x4(r, quarn_vld1q_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vmulq_n_f64(void) {
  /* There are two double lanes per row. These rows use the same a and b values as the two-lane
     float test, so the expected results show the extra double precision, e.g. 633486.1316 against
     633486.1. */
  static const struct {
    quarn_float64 a[2];
    quarn_float64 b;
    quarn_float64 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmulq_n_f64 --seed 1 --rows 8 */
    { { 0.0, -0.0 },
      -1.0,
      { -0.0, 0.0 } },
    { { 1.0, -1.0 },
      0.5,
      { 0.5, -0.5 } },
    { { -944.36, 25.98 },
      -670.81,
      { 633486.1316, -17427.643799999998 } },
    { { 346.21, -369.67 },
      369.07,
      { 127775.72469999999, -136434.1069 } },
    { { -700.3, -188.53 },
      -359.59,
      { 251820.87699999998, 67793.5027 } },
    { { 11.91, 441.68 },
      -141.54,
      { -1685.7413999999999, -62515.3872 } },
    { { -498.53, 622.89 },
      -614.31,
      { 306251.96429999993, -382647.5559 } },
    { { 504.94, 159.98 },
      -762.56,
      { -385047.0464, -121994.34879999998 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    /* 0.0 * -1.0 and -0.0 * -1.0 must give -0.0 and 0.0 in the two lanes, the same sign rule as
       the one-lane double test. */
    quarn_float64x2_t r = quarn_vmulq_n_f64(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_f64x2(r, quarn_vld1q_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

static int
test_quarn_vmulq_n_s16(void) {
  /* There are eight int16_t lanes times one scalar, with the same low-16-bit wrapping as the
     64-bit form. */
  static const struct {
    int16_t a[8];
    int16_t b;
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmulq_n_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      INT16_MIN,
      { 0, INT16_MIN, INT16_MIN, 0, INT16_MIN, INT16_MIN, 0, 0 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      INT16_MAX,
      { 128, 32513, -256, -32639, -16384, 16384, 0, -32767 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      -21775,
      { -3337, -28325, 23168, 21797, -10993, 30238, 10782, -9073 } },
    { { 25864, 17564, 1708, -18697, -2133, 30602, 256, -8164 },
      -244,
      { -19360, -25776, -23536, -25452, -3836, 4216, 3072, 25936 } },
    { { 21441, 256, 10503, -78, 32312, -24682, -10886, 255 },
      32766,
      { -10114, -512, 11762, 156, 912, -16172, 21772, 32258 } },
    { { -4945, -27444, -14254, INT16_MIN, -129, 24492, -27797, 5051 },
      4487,
      { 28489, 916, 5438, INT16_MIN, 11001, -8268, -10131, -11619 } },
    { { -12429, -30909, 25534, 30621, 27873, -31758, 3761, -3474 },
      -128,
      { 18048, 24192, 8448, 12672, -28800, 1792, -22656, -14080 } },
    { { 0, 10571, 504, 5008, -18095, -5037, -13422, 11531 },
      -6698,
      { 0, -25678, 32080, 10848, 24246, -13214, -14836, 32306 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    /* Row one traced with b = INT16_MIN: odd lanes (-1, 1, INT16_MAX, -32767) give INT16_MIN and
       even lanes (0, INT16_MIN, 32766, 128) give 0. In row two, 255 * INT16_MAX = 0x7F7F01 keeps
       0x7F01 = 32513. */
    quarn_int16x8_t r = quarn_vmulq_n_s16(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmulq_n_s32(void) {
  /* There are four int32_t lanes times one scalar, with each product cut to its low 32 bits. */
  static const struct {
    int32_t a[4];
    int32_t b;
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmulq_n_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      INT32_MIN,
      { 0, INT32_MIN, INT32_MIN, 0 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      INT32_MAX,
      { 1, -1, -2147483646, -128 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      -1,
      { -1703865447, 297613045, 1877671296, -304579957 } },
    { { 349146110, -32768, 0, 1462479601 },
      1945068808,
      { 1423545840, 1299972096, 0, -842175352 } },
    { { 1546273948, 1056114348, -1049118985, 221116331 },
      420050826,
      { -97943528, -282620744, 2118414886, -521470162 } },
    { { 1, 1222434844, 1459552012, 3494849 },
      -32768,
      { -32768, -1879965696, -2139488256, 1444904960 } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      1642976634,
      { -1728225194, 1851323604, -697778512, 782490492 } },
    { { -1073741824, -128, 659680431, -926509876 },
      1515046994,
      { INT32_MIN, -652486912, 1338607630, -315160232 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    /* In row three, b = -1 simply negates each lane. In row eight, -1073741824 = -2^30 times the
       even 1515046994 is -2^31 times an odd number, whose low 32 bits are 0x80000000, so the lane
       is INT32_MIN. */
    quarn_int32x4_t r = quarn_vmulq_n_s32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmulq_n_u16(void) {
  /* There are eight uint16_t lanes. Rows five and seven use b = 0, so every expected lane is 0
     whatever a holds. */
  static const struct {
    uint16_t a[8];
    uint16_t b;
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmulq_n_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      UINT16_MAX,
      { 0, UINT16_MAX, 65534, 1, 2, 65409, 65408, 65281 } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      65534,
      { 65024, 2, 0, 65534, 0, 65534, 65532, 2 } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      43761,
      { 62199, 37211, 23168, 21797, 32768, 30238, 32768, 10993 } },
    { { 25864, 17564, 1708, 46839, 63403, 30602, 128, 57372 },
      65292,
      { 46176, 39760, 42000, 40084, 61700, 4216, 34304, 25936 } },
    { { 21441, 65534, 10503, 65458, 32312, 40854, 54650, 127 },
      0,
      { 0, 0, 0, 0, 0, 0, 0, 0 } },
    { { 60591, 38092, 51282, 32769, 32769, 24492, 37739, 5051 },
      4487,
      { 28489, 916, 5438, 37255, 37255, 57268, 55405, 53917 } },
    { { 53107, 34627, 25534, 30621, 27873, 33778, 3761, 62062 },
      0,
      { 0, 0, 0, 0, 0, 0, 0, 0 } },
    { { 128, 10571, 504, 5008, 47441, 60499, 52114, 11531 },
      58838,
      { 60160, 39858, 32080, 10848, 24246, 52322, 50700, 32306 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    /* In row two, b = 65534 acts as -2 modulo 65536: 32767 * 65534 leaves 2, 32768 leaves 0, and
       UINT16_MAX leaves 2. */
    quarn_uint16x8_t r = quarn_vmulq_n_u16(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmulq_n_u32(void) {
  /* There are four uint32_t lanes, with products reduced modulo 2^32. */
  static const struct {
    uint32_t a[4];
    uint32_t b;
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mul_n vmulq_n_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      UINT32_MAX,
      { 0, UINT32_MAX, 4294967294U, 1 } },
    { { 4294967294U, 255, 256, 65535 },
      4294967294U,
      { 4, 4294966786U, 4294966784U, 4294836226U } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      2147483648U,
      { 2147483648U, 2147483648U, 0, 2147483648U } },
    { { 349146110, 65535, 33, 1462479601 },
      1945068808,
      { 1423545840, 4044921592U, 4057728520U, 3452791944U } },
    { { 1546273948, 1056114348, 3245848311U, 221116331 },
      420050826,
      { 4197023768U, 4012346552U, 2118414886, 3773497134U } },
    { { 31, 1222434844, 1459552012, 3494849 },
      4294967294U,
      { 4294967234U, 1850097608, 1375863272, 4287977598U } },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      1642976634,
      { 2566742102U, 1851323604, 3597188784U, 782490492 } },
    { { 2, UINT32_MAX, 659680431, 3368457420U },
      1515046994,
      { 3030093988U, 2779920302U, 1338607630, 3979807064U } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    /* In row three, b = 2147483648U: odd lanes keep 2147483648U and the even 2417296000U gives 0.
       In row six, 31 * 4294967294 works like 31 * (-2) = -62 and leaves 4294967234. */
    quarn_uint32x4_t r = quarn_vmulq_n_u32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* All twelve scalar-multiply tests are listed: six 64-bit forms followed by six 128-bit forms,
   each with its name string. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmul_n_f32, "vmul_n_f32" },
  { test_quarn_vmul_n_f64, "vmul_n_f64" },
  { test_quarn_vmul_n_s16, "vmul_n_s16" },
  { test_quarn_vmul_n_s32, "vmul_n_s32" },
  { test_quarn_vmul_n_u16, "vmul_n_u16" },
  { test_quarn_vmul_n_u32, "vmul_n_u32" },
  { test_quarn_vmulq_n_f32, "vmulq_n_f32" },
  { test_quarn_vmulq_n_f64, "vmulq_n_f64" },
  { test_quarn_vmulq_n_s16, "vmulq_n_s16" },
  { test_quarn_vmulq_n_s32, "vmulq_n_s32" },
  { test_quarn_vmulq_n_u16, "vmulq_n_u16" },
  { test_quarn_vmulq_n_u32, "vmulq_n_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
