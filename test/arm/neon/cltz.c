/* Compares of a < 0 producing lane masks. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/cltz.h"
#include "test/arm/neon/test-neon.h"

/* Checks the two-lane float compare, where each lane becomes UINT32_MAX when strictly below zero
   and 0 otherwise. -0.0f is not below zero under IEEE comparison, so it yields 0 despite its sign
   bit. NAN and -NAN compare false with every value, so they yield 0 too. */
static int
test_quarn_vcltz_f32(void) {
  static const struct {
    quarn_float32 a[2];
    /* Masks are unsigned and as wide as the float lanes, with one whole-lane mask per input. */
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltz_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f },
      { 0, 0 } },
    { { 1.0f, -1.0f },
      { 0, UINT32_MAX } },
    { { NAN, -NAN },
      { 0, 0 } },
    { { 441.68f, -498.53f },
      { 0, UINT32_MAX } },
    { { 173.09f, 0.0f },
      { 0, 0 } },
    { { 7.0f, -731.07f },
      { 0, UINT32_MAX } },
    { { 4.897327e-39f, 0.0f },
      { 0, 0 } },
    { { 0.0f, -129.17f },
      { 0, UINT32_MAX } },
  };

  /* Each iteration loads one row, compares it and checks it with its own locals, so rows do not
     affect one another. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    /* 4.897327e-39f in the rows is below FLT_MIN, a positive subnormal, and still maps to 0. For
       float lanes the sign bit alone does not decide the mask, as the -0.0f and -NAN rows show. */
    quarn_uint32x2_t r = quarn_vcltz_f32(a);
    /* The expected masks are stored as plain integers and loaded as an unsigned vector to match
       the compare's return type. */
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* The f64 form has a single lane, so each row is one value and one mask, either UINT64_MAX or 0.
   Example: -1.1116208892769011e-178 is tiny but negative and gives UINT64_MAX, while -0.0 gives 0. */
static int
test_quarn_vcltz_f64(void) {
  static const struct {
    quarn_float64 a[1];
    /* UINT64_C makes each zero expectation an unsigned constant of at least 64 bits, matching the
       element type of the table. */
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltz_f64 --seed 1 --rows 8 */
    { { 0.0 },
      { UINT64_C(0) } },
    { { -0.0 },
      { UINT64_C(0) } },
    { { NAN },
      { UINT64_C(0) } },
    { { -NAN },
      { UINT64_C(0) } },
    { { -1.1116208892769011e-178 },
      { UINT64_MAX } },
    { { 0.0 },
      { UINT64_C(0) } },
    { { 0.0 },
      { UINT64_C(0) } },
    { { 1.0 },
      { UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    quarn_uint64x1_t r = quarn_vcltz_f64(a);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* For signed integer lanes the mask is the sign bit copied across the whole lane. INT8_MIN, -127
   and -1 give UINT8_MAX, while 0, 1 and INT8_MAX give 0. Rows mix in zeros to show that 0 is not
   counted as below zero. */
static int
test_quarn_vcltz_s8(void) {
  static const struct {
    int8_t a[8];
    /* Result lanes are unsigned bytes, so an all-ones lane is written UINT8_MAX here rather than
       -1. */
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltz_s8 --seed 1 --rows 8 */
    { { 123, 25, 43, -6, 91, 15, -4, -78 },
      { 0, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX } },
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, 0 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0 } },
    { { 103, 0, INT8_MIN, 117, 0, -2, -1, 0 },
      { 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX, 0 } },
    { { -127, 0, 24, 1, 0, -127, -64, 0 },
      { UINT8_MAX, 0, 0, 0, 0, UINT8_MAX, UINT8_MAX, 0 } },
    { { 0, -69, -121, 0, 67, -66, 0, -31 },
      { 0, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX } },
    { { 1, 91, 0, 111, 108, 0, 94, 23 },
      { 0, 0, 0, 0, 0, 0, 0, 0 } },
    { { 126, -42, 0, 2, -77, 0, -28, INT8_MAX },
      { 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* Returns a vector with as many lanes as the input, each either all ones or all zeros. */
    quarn_uint8x8_t r = quarn_vcltz_s8(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Four 16-bit lanes. Example: -32767 and INT16_MIN give UINT16_MAX, while 32766 and 128 give 0, as
   only the sign matters. */
static int
test_quarn_vcltz_s16(void) {
  static const struct {
    int16_t a[4];
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltz_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { 0, UINT16_MAX, 0, UINT16_MAX } },
    { { INT16_MAX, -32767, 32766, 128 },
      { 0, UINT16_MAX, 0, 0 } },
    { { 0, -14069, 640, 0 },
      { 0, UINT16_MAX, 0, 0 } },
    { { -30226, 0, 0, 128 },
      { UINT16_MAX, 0, 0, 0 } },
    { { 0, 21441, 256, 0 },
      { 0, 0, 0, 0 } },
    { { -5896, INT16_MIN, 0, 16384 },
      { UINT16_MAX, UINT16_MAX, 0, 0 } },
    { { 5051, 4487, 0, -30909 },
      { 0, 0, 0, UINT16_MAX } },
    { { -15495, 0, 1, 4290 },
      { UINT16_MAX, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_uint16x4_t r = quarn_vcltz_s16(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Two 32-bit lanes. Example: -297613045 gives UINT32_MAX, and INT32_MIN gives it too, as the most
   negative value still has its sign bit set. */
static int
test_quarn_vcltz_s32(void) {
  static const struct {
    int32_t a[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltz_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { 0, UINT32_MAX } },
    { { 1, INT32_MIN },
      { 0, UINT32_MAX } },
    { { 0, -297613045 },
      { 0, UINT32_MAX } },
    { { 22433633, 1269456320 },
      { 0, 0 } },
    { { 1945068808, 0 },
      { 0, 0 } },
    { { 1146866983, 314953860 },
      { 0, 0 } },
    { { 3494849, 0 },
      { 0, 0 } },
    { { 0, 557265011 },
      { 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_uint32x2_t r = quarn_vcltz_s32(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* A single 64-bit lane per row. INT64_C gives each literal a signed type of at least 64 bits
   whatever the width of int. Example: -1 gives UINT64_MAX, and 2147483647 gives 0. */
static int
test_quarn_vcltz_s64(void) {
  static const struct {
    int64_t a[1];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltz_s64 --seed 1 --rows 8 */
    { { INT64_C(0) },
      { UINT64_C(0) } },
    { { INT64_C(-1) },
      { UINT64_MAX } },
    { { INT64_C(0) },
      { UINT64_C(0) } },
    { { INT64_C(2147483647) },
      { UINT64_C(0) } },
    { { INT64_C(-7278709470210847746) },
      { UINT64_MAX } },
    { { INT64_C(0) },
      { UINT64_C(0) } },
    { { INT64_C(0) },
      { UINT64_C(0) } },
    { { INT64_C(-8937080479701896907) },
      { UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x1_t a = quarn_vld1_s64(test_vec[i].a);
    quarn_uint64x1_t r = quarn_vcltz_s64(a);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Four float lanes. -0.5f and -1.5f give UINT32_MAX, so fractions below zero count, while -NAN in
   the later rows still gives 0 like NAN. */
static int
test_quarn_vcltzq_f32(void) {
  static const struct {
    quarn_float32 a[4];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltzq_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      { 0, 0, 0, UINT32_MAX } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      { 0, UINT32_MAX, 0, UINT32_MAX } },
    { { NAN, -NAN, -2.9386995e-29f, 0.0f },
      { 0, 0, UINT32_MAX, 0 } },
    { { 1.2772128e-09f, 0.5f, 0.0f, -NAN },
      { 0, 0, 0, 0 } },
    { { 0.0f, 4.897327e-39f, -2.5f, 0.0f },
      { 0, 0, UINT32_MAX, 0 } },
    { { -0.057351083f, -NAN, 0.0f, 1.0f },
      { UINT32_MAX, 0, 0, 0 } },
    { { -9.597413e-28f, 4.4983036e-15f, 0.0f, 948.36f },
      { UINT32_MAX, 0, 0, 0 } },
    { { 3.4752742e-05f, 0.0f, 2.1474836e+09f, 190.7f },
      { 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_uint32x4_t r = quarn_vcltzq_f32(a);
    /* The q form's mask vector has four 32-bit lanes, matching the four float inputs. */
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Two double lanes. Example: -0.013843022292954534 gives UINT64_MAX, while the 0.0 beside it and
   the -0.0 in the first row give 0. */
static int
test_quarn_vcltzq_f64(void) {
  static const struct {
    quarn_float64 a[2];
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltzq_f64 --seed 1 --rows 8 */
    { { 0.0, -0.0 },
      { UINT64_C(0), UINT64_C(0) } },
    { { 1.0, -1.0 },
      { UINT64_C(0), UINT64_MAX } },
    { { NAN, -NAN },
      { UINT64_C(0), UINT64_C(0) } },
    { { 441.68, -498.53 },
      { UINT64_C(0), UINT64_MAX } },
    { { 173.09, 0.0 },
      { UINT64_C(0), UINT64_C(0) } },
    { { 7.0, -731.07 },
      { UINT64_C(0), UINT64_MAX } },
    { { -0.013843022292954534, 0.0 },
      { UINT64_MAX, UINT64_C(0) } },
    { { 0.0, -129.17 },
      { UINT64_C(0), UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_uint64x2_t r = quarn_vcltzq_f64(a);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Sixteen byte lanes. The first two rows walk the boundary values in shifted order, and later rows
   put zeros among the negatives to test both sides of zero in one vector. */
static int
test_quarn_vcltzq_s8(void) {
  static const struct {
    int8_t a[16];
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltzq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0 } },
    { { 0, 11, INT8_MIN, 0, 1, -2, 0, -2, -15, 0, -100, -84, 0, -85, -118, 0 },
      { 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0 } },
    { { 2, -87, 0, 117, 14, 0, 85, 57, 0, 9, 121, 0, -127, -62, 0, 64 },
      { 0, UINT8_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, UINT8_MAX, UINT8_MAX, 0, 0 } },
    { { -106, 0, -42, 19, 0, -77, 21, 0, INT8_MAX, 1, 0, -20, -127, 0, 126, 2 },
      { UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, 0, 0, 0, UINT8_MAX, UINT8_MAX, 0, 0, 0 } },
    { { 0, -102, 46, 0, -13, 59, 0, 11, -115, 0, INT8_MAX, -71, 0, 71, 107, 0 },
      { 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, 0, 0, 0 } },
    { { 8, INT8_MAX, 0, 42, 69, 0, -80, 85, 0, 0, -110, 0, 120, 0, 0, -68 },
      { 0, 0, 0, 0, 0, 0, UINT8_MAX, 0, 0, 0, UINT8_MAX, 0, 0, 0, 0, UINT8_MAX } },
    { { 34, 0, 64, -22, 0, 18, 4, 0, -106, -31, 0, -103, 59, 0, 1, 73 },
      { 0, 0, 0, UINT8_MAX, 0, 0, 0, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_uint8x16_t r = quarn_vcltzq_s8(a);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Eight 16-bit lanes. Example: -128 and -129 give UINT16_MAX, while 255, 256 and 16384 give 0,
   with -16384 beside them giving all ones. */
static int
test_quarn_vcltzq_s16(void) {
  static const struct {
    int16_t a[8];
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltzq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 0, UINT16_MAX, 0, UINT16_MAX, 0, UINT16_MAX, 0, 0 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { UINT16_MAX, 0, 0, UINT16_MAX, 0, UINT16_MAX, 0, UINT16_MAX } },
    { { -5017, 0, 640, -31371, 0, -29698, 32766, 0 },
      { UINT16_MAX, 0, 0, UINT16_MAX, 0, UINT16_MAX, 0, 0 } },
    { { -1, 0, -25320, -128, 0, 24705, 16384, 0 },
      { UINT16_MAX, 0, UINT16_MAX, UINT16_MAX, 0, 0, 0, 0 } },
    { { 0, 5051, 4487, 0, -30909, 25534, 0, 27873 },
      { 0, 0, 0, 0, UINT16_MAX, 0, 0, 0 } },
    { { 7425, -20901, 0, 15983, -28820, 0, 9054, -24809 },
      { 0, UINT16_MAX, 0, 0, UINT16_MAX, 0, 0, UINT16_MAX } },
    { { 32766, -7466, 0, -128, -3149, 0, 27108, 25215 },
      { 0, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX, 0, 0, 0 } },
    { { 20517, 0, 3321, 256, 0, 16731, 5082, 0 },
      { 0, 0, 0, 0, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_uint16x8_t r = quarn_vcltzq_s16(a);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Four 32-bit lanes. Example: -32769 and -32768 give UINT32_MAX, while 32768 gives 0, so only the
   sign bit and not the magnitude decides. */
static int
test_quarn_vcltzq_s32(void) {
  static const struct {
    int32_t a[4];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltzq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 0, UINT32_MAX, 0, UINT32_MAX } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { 0, UINT32_MAX, 0, 0 } },
    { { 0, -297613045, -1877671296, 0 },
      { 0, UINT32_MAX, UINT32_MAX, 0 } },
    { { 816810478, 32768, 0, -128 },
      { 0, 0, 0, UINT32_MAX } },
    { { 0, 3494849, -32768, 0 },
      { 0, 0, UINT32_MAX, 0 } },
    { { -1117067016, -32769, 0, 32768 },
      { UINT32_MAX, UINT32_MAX, 0, 0 } },
    { { -1835527237, 664932743, 0, 1751549763 },
      { UINT32_MAX, 0, 0, 0 } },
    { { 940688249, 0, -1073741824, 1982337218 },
      { 0, 0, UINT32_MAX, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_uint32x4_t r = quarn_vcltzq_s32(a);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Two 64-bit lanes. Example: INT64_MIN gives UINT64_MAX and 1 gives 0, as in the single-lane form
   but two per row. */
static int
test_quarn_vcltzq_s64(void) {
  static const struct {
    int64_t a[2];
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cltz vcltzq_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { UINT64_C(0), UINT64_MAX } },
    { { INT64_C(1), INT64_MIN },
      { UINT64_C(0), UINT64_MAX } },
    { { INT64_C(0), INT64_C(8196980753821780235) },
      { UINT64_C(0), UINT64_C(0) } },
    { { INT64_C(7455107161863376737), INT64_C(8392123148533390784) },
      { UINT64_C(0), UINT64_C(0) } },
    { { INT64_C(-2133835171996146424), INT64_C(0) },
      { UINT64_MAX, UINT64_C(0) } },
    { { INT64_C(807013244984872231), INT64_C(-7418318043626483580) },
      { UINT64_C(0), UINT64_MAX } },
    { { INT64_C(-4644238456028572735), INT64_C(0) },
      { UINT64_MAX, UINT64_C(0) } },
    { { INT64_C(0), INT64_C(-1956479571252006797) },
      { UINT64_C(0), UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_uint64x2_t r = quarn_vcltzq_s64(a);
    /* The expected pair is loaded with the q unsigned 64-bit loader so its shape matches the
       compare's result. */
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Pairs each test function with a name string, the 64-bit-vector forms first and then the q forms,
   each ordered by element type. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vcltz_f32, "vcltz_f32" },
  { test_quarn_vcltz_f64, "vcltz_f64" },
  { test_quarn_vcltz_s8, "vcltz_s8" },
  { test_quarn_vcltz_s16, "vcltz_s16" },
  { test_quarn_vcltz_s32, "vcltz_s32" },
  { test_quarn_vcltz_s64, "vcltz_s64" },
  { test_quarn_vcltzq_f32, "vcltzq_f32" },
  { test_quarn_vcltzq_f64, "vcltzq_f64" },
  { test_quarn_vcltzq_s8, "vcltzq_s8" },
  { test_quarn_vcltzq_s16, "vcltzq_s16" },
  { test_quarn_vcltzq_s32, "vcltzq_s32" },
  { test_quarn_vcltzq_s64, "vcltzq_s64" },
};

#include "test/arm/neon/test-neon-footer.h"
