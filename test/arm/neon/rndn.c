/* Roundings to nearest with ties to even. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/rndn.h"
#include "test/arm/neon/test-neon.h"

/* Checks round-to-nearest with ties to even on two and four 32-bit lanes and on one and two 64-bit
   lanes. Each test loads an input row and its expected row with the vld1 loader for that shape. It
   rounds the input and compares the two vectors with a tolerance through the lane-specific assert.
   The tables include halves, where ties to even differs from rounding half away from zero, plus
   NaN rows in three of the four tables. */
static int
test_quarn_vrndn_f32(void) {
  /* Input and expected arrays are both sized to the two lanes of a 32-bit-by-two vector. */
  static const struct {
    quarn_float32 a[2];
    quarn_float32 r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndn vrndn_f32 --seed 1 --rows 8 */
    { { -1.5f, 1.5f },
      { -2.0f, 2.0f } },
    { { -2.5f, 2.5f },
      { -2.0f, 2.0f } },
    { { -944.36f, 25.98f },
      { -944.0f, 26.0f } },
    { { -670.81f, 346.21f },
      { -671.0f, 346.0f } },
    { { -369.67f, 369.07f },
      { -370.0f, 369.0f } },
    { { -700.3f, -188.53f },
      { -700.0f, -189.0f } },
    { { -359.59f, 11.91f },
      { -360.0f, 12.0f } },
    { { 441.68f, -141.54f },
      { 442.0f, -142.0f } },
    { { -498.53f, 622.89f },
      { -499.0f, 623.0f } },
    { { -614.31f, 504.94f },
      { -614.0f, 505.0f } },
  };

  /* Each row is loaded into a vector, rounded, and compared with its expected row, one row per
     pass. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    /* -1.5 rounds to -2.0 and 1.5 to 2.0, but -2.5 rounds to -2.0 and 2.5 to 2.0: each tie goes to
       the even neighbour, not away from zero. */
    quarn_float32x2_t r = quarn_vrndn_f32(a);
    /* Expected values are whole numbers, so picking the wrong neighbour shows as an error of 1.0,
       far above the 0.1 passed here. */
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vrndn_f64(void) {
  /* One lane per row, so each tie case (-1.5, 1.5, -2.5, 2.5) gets its own row after the two NaN
     rows. */
  static const struct {
    quarn_float64 a[1];
    quarn_float64 r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndn vrndn_f64 --seed 1 --rows 8 */
    { { NAN },
      { NAN } },
    { { -NAN },
      { -NAN } },
    { { -1.5 },
      { -2.0 } },
    { { 1.5 },
      { 2.0 } },
    { { -2.5 },
      { -2.0 } },
    { { 2.5 },
      { 2.0 } },
    { { -944.36 },
      { -944.0 } },
    { { 25.98 },
      { 26.0 } },
    { { -670.81 },
      { -671.0 } },
    { { 346.21 },
      { 346.0 } },
    { { -369.67 },
      { -370.0 } },
    { { 369.07 },
      { 369.0 } },
    { { -700.3 },
      { -700.0 } },
    { { -188.53 },
      { -189.0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    /* -944.36 rounds to -944.0 because its fraction is under one half; -188.53 rounds to -189.0
       because its fraction is over one half. */
    quarn_float64x1_t r = quarn_vrndn_f64(a);
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

static int
test_quarn_vrndnq_f32(void) {
  /* The first row alternates NAN and -NAN across all four lanes; the second packs the four tie
     cases into one vector. */
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndn vrndnq_f32 --seed 1 --rows 8 */
    { { NAN, -NAN, NAN, -NAN },
      { NAN, -NAN, NAN, -NAN } },
    { { -1.5f, 1.5f, -2.5f, 2.5f },
      { -2.0f, 2.0f, -2.0f, 2.0f } },
    { { -944.36f, 25.98f, -670.81f, 346.21f },
      { -944.0f, 26.0f, -671.0f, 346.0f } },
    { { -369.67f, 369.07f, -700.3f, -188.53f },
      { -370.0f, 369.0f, -700.0f, -189.0f } },
    { { -359.59f, 11.91f, 441.68f, -141.54f },
      { -360.0f, 12.0f, 442.0f, -142.0f } },
    { { -498.53f, 622.89f, -614.31f, 504.94f },
      { -499.0f, 623.0f, -614.0f, 505.0f } },
    { { 159.98f, -762.56f, 907.39f, 173.09f },
      { 160.0f, -763.0f, 907.0f, 173.0f } },
    { { 100.2f, 700.82f, -706.42f, -853.82f },
      { 100.0f, 701.0f, -706.0f, -854.0f } },
    { { -697.84f, -262.08f, -749.28f, -808.31f },
      { -698.0f, -262.0f, -749.0f, -808.0f } },
    { { -774.63f, 81.22f, -731.07f, 906.68f },
      { -775.0f, 81.0f, -731.0f, 907.0f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    /* 100.2 rounds to 100.0 and 700.82 to 701.0: the result depends only on whether the fraction
       is below, above or exactly one half. */
    quarn_float32x4_t r = quarn_vrndnq_f32(a);
    quarn_test_arm_neon_assert_equal_f32x4(r, quarn_vld1q_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vrndnq_f64(void) {
  /* Two 64-bit lanes per row, covering the same ties and NaN signs as the one-lane table. */
  static const struct {
    quarn_float64 a[2];
    quarn_float64 r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndn vrndnq_f64 --seed 1 --rows 8 */
    { { NAN, -NAN },
      { NAN, -NAN } },
    { { -1.5, 1.5 },
      { -2.0, 2.0 } },
    { { -2.5, 2.5 },
      { -2.0, 2.0 } },
    { { -944.36, 25.98 },
      { -944.0, 26.0 } },
    { { -670.81, 346.21 },
      { -671.0, 346.0 } },
    { { -369.67, 369.07 },
      { -370.0, 369.0 } },
    { { -700.3, -188.53 },
      { -700.0, -189.0 } },
    { { -359.59, 11.91 },
      { -360.0, 12.0 } },
    { { 441.68, -141.54 },
      { 442.0, -142.0 } },
    { { -498.53, 622.89 },
      { -499.0, 623.0 } },
    { { -614.31, 504.94 },
      { -614.0, 505.0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    /* 441.68 rounds to 442.0 and -141.54 to -142.0, the nearest whole number in each lane. */
    quarn_float64x2_t r = quarn_vrndnq_f64(a);
    quarn_test_arm_neon_assert_equal_f64x2(r, quarn_vld1q_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* The suite lists each rounding test with the name it is reported under. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vrndn_f32, "vrndn_f32" },
  { test_quarn_vrndn_f64, "vrndn_f64" },
  { test_quarn_vrndnq_f32, "vrndnq_f32" },
  { test_quarn_vrndnq_f64, "vrndnq_f64" },
};

#include "test/arm/neon/test-neon-footer.h"
