/* Roundings toward minus infinity. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/rndm.h"
#include "test/arm/neon/test-neon.h"

/* Checks the four round-toward-minus-infinity operations against fixed tables of inputs and
   expected lanes: two and four 32-bit lanes, and one and two 64-bit lanes. Each test loads a row's
   input with the matching vld1 loader and rounds it. It then loads the expected row the same way
   and passes both to the assert helper for that lane shape, along with a tolerance. The suite
   table at the end pairs the four tests with their names, and the shared footer header is included
   after it. */
static int
test_quarn_vrndm_f32(void) {
  /* Each row holds one input vector and its expected result; both arrays are sized to the vector's
     lane count, two here. */
  static const struct {
    quarn_float32 a[2];
    quarn_float32 r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndm vrndm_f32 --seed 1 --rows 8 */
    { { -1.5f, 1.5f },
      { -2.0f, 1.0f } },
    { { -2.5f, 2.5f },
      { -3.0f, 2.0f } },
    { { -944.36f, 25.98f },
      { -945.0f, 25.0f } },
    { { -670.81f, 346.21f },
      { -671.0f, 346.0f } },
    { { -369.67f, 369.07f },
      { -370.0f, 369.0f } },
    { { -700.3f, -188.53f },
      { -701.0f, -189.0f } },
    { { -359.59f, 11.91f },
      { -360.0f, 11.0f } },
    { { 441.68f, -141.54f },
      { 441.0f, -142.0f } },
    { { -498.53f, 622.89f },
      { -499.0f, 622.0f } },
    { { -614.31f, 504.94f },
      { -615.0f, 504.0f } },
  };

  /* The bound is taken from test_vec itself through QUARN_TEST_ARRAY_LEN, so adding or dropping a
     row needs no other edit. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    /* Each lane is rounded down: -1.5 becomes -2.0 and 1.5 becomes 1.0, so negative fractions move
       away from zero and positive ones toward it; -944.36 becomes -945.0. */
    quarn_float32x2_t r = quarn_vrndm_f32(a);
    /* Every expected value is a whole number, so a lane rounded the wrong way is off by at least
       1.0, far more than the 0.1 passed here. */
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vrndm_f64(void) {
  /* One lane per row; the first two rows feed NAN and -NAN and expect the same NaN sign back. */
  static const struct {
    quarn_float64 a[1];
    quarn_float64 r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndm vrndm_f64 --seed 1 --rows 8 */
    { { NAN },
      { NAN } },
    { { -NAN },
      { -NAN } },
    { { -1.5 },
      { -2.0 } },
    { { 1.5 },
      { 1.0 } },
    { { -2.5 },
      { -3.0 } },
    { { 2.5 },
      { 2.0 } },
    { { -944.36 },
      { -945.0 } },
    { { 25.98 },
      { 25.0 } },
    { { -670.81 },
      { -671.0 } },
    { { 346.21 },
      { 346.0 } },
    { { -369.67 },
      { -370.0 } },
    { { 369.07 },
      { 369.0 } },
    { { -700.3 },
      { -701.0 } },
    { { -188.53 },
      { -189.0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    /* -2.5 becomes -3.0 and 2.5 becomes 2.0: halves follow the downward rule too, with no tie
       handling. */
    quarn_float64x1_t r = quarn_vrndm_f64(a);
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

static int
test_quarn_vrndmq_f32(void) {
  /* The first row alternates NAN and -NAN so that every one of the four lane positions sees a NaN
     input. */
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndm vrndmq_f32 --seed 1 --rows 8 */
    { { NAN, -NAN, NAN, -NAN },
      { NAN, -NAN, NAN, -NAN } },
    { { -1.5f, 1.5f, -2.5f, 2.5f },
      { -2.0f, 1.0f, -3.0f, 2.0f } },
    { { -944.36f, 25.98f, -670.81f, 346.21f },
      { -945.0f, 25.0f, -671.0f, 346.0f } },
    { { -369.67f, 369.07f, -700.3f, -188.53f },
      { -370.0f, 369.0f, -701.0f, -189.0f } },
    { { -359.59f, 11.91f, 441.68f, -141.54f },
      { -360.0f, 11.0f, 441.0f, -142.0f } },
    { { -498.53f, 622.89f, -614.31f, 504.94f },
      { -499.0f, 622.0f, -615.0f, 504.0f } },
    { { 159.98f, -762.56f, 907.39f, 173.09f },
      { 159.0f, -763.0f, 907.0f, 173.0f } },
    { { 100.2f, 700.82f, -706.42f, -853.82f },
      { 100.0f, 700.0f, -707.0f, -854.0f } },
    { { -697.84f, -262.08f, -749.28f, -808.31f },
      { -698.0f, -263.0f, -750.0f, -809.0f } },
    { { -774.63f, 81.22f, -731.07f, 906.68f },
      { -775.0f, 81.0f, -732.0f, 906.0f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    /* -762.56 becomes -763.0 while 907.39 becomes 907.0, showing the same downward rule in each of
       the four lanes. */
    quarn_float32x4_t r = quarn_vrndmq_f32(a);
    quarn_test_arm_neon_assert_equal_f32x4(r, quarn_vld1q_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vrndmq_f64(void) {
  /* Two 64-bit lanes per row; the data mirrors the one-lane table, paired up. */
  static const struct {
    quarn_float64 a[2];
    quarn_float64 r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndm vrndmq_f64 --seed 1 --rows 8 */
    { { NAN, -NAN },
      { NAN, -NAN } },
    { { -1.5, 1.5 },
      { -2.0, 1.0 } },
    { { -2.5, 2.5 },
      { -3.0, 2.0 } },
    { { -944.36, 25.98 },
      { -945.0, 25.0 } },
    { { -670.81, 346.21 },
      { -671.0, 346.0 } },
    { { -369.67, 369.07 },
      { -370.0, 369.0 } },
    { { -700.3, -188.53 },
      { -701.0, -189.0 } },
    { { -359.59, 11.91 },
      { -360.0, 11.0 } },
    { { 441.68, -141.54 },
      { 441.0, -142.0 } },
    { { -498.53, 622.89 },
      { -499.0, 622.0 } },
    { { -614.31, 504.94 },
      { -615.0, 504.0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64x2_t r = quarn_vrndmq_f64(a);
    /* The double tests use 0.1 as the tolerance as well; since results are whole numbers, a wrong
       rounding direction still shows as a difference of 1.0. */
    quarn_test_arm_neon_assert_equal_f64x2(r, quarn_vld1q_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* Each entry pairs a test function with the name string it is listed under; a new test must be
   added here to be part of the suite. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vrndm_f32, "vrndm_f32" },
  { test_quarn_vrndm_f64, "vrndm_f64" },
  { test_quarn_vrndmq_f32, "vrndmq_f32" },
  { test_quarn_vrndmq_f64, "vrndmq_f64" },
};

#include "test/arm/neon/test-neon-footer.h"
