/* Roundings toward plus infinity. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/rndp.h"
#include "test/arm/neon/test-neon.h"

/* Checks round-toward-plus-infinity on two and four 32-bit lanes and on one and two 64-bit lanes.
   Each test walks its table, loads an input row and rounds it with the matching vrndp call. It
   loads the expected row with the same loader and compares the two with a small tolerance through
   the assert for that lane shape. The tables reuse one set of sample values, so the expected rows
   differ from the rndm and rndn files only in rounding direction. */
static int
test_quarn_vrndp_f32(void) {
  /* Both arrays hold two lanes: the input and the ceiling of each input lane. */
  static const struct {
    quarn_float32 a[2];
    quarn_float32 r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndp vrndp_f32 --seed 1 --rows 8 */
    { { -1.5f, 1.5f },
      { -1.0f, 2.0f } },
    { { -2.5f, 2.5f },
      { -2.0f, 3.0f } },
    { { -944.36f, 25.98f },
      { -944.0f, 26.0f } },
    { { -670.81f, 346.21f },
      { -670.0f, 347.0f } },
    { { -369.67f, 369.07f },
      { -369.0f, 370.0f } },
    { { -700.3f, -188.53f },
      { -700.0f, -188.0f } },
    { { -359.59f, 11.91f },
      { -359.0f, 12.0f } },
    { { 441.68f, -141.54f },
      { 442.0f, -141.0f } },
    { { -498.53f, 622.89f },
      { -498.0f, 623.0f } },
    { { -614.31f, 504.94f },
      { -614.0f, 505.0f } },
  };

  /* One row per pass: load, round up, compare. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    /* Each lane is rounded up: -1.5 becomes -1.0 and 1.5 becomes 2.0, so negative fractions move
       toward zero and positive ones away from it. */
    quarn_float32x2_t r = quarn_vrndp_f32(a);
    /* Expected values are whole numbers, so a lane rounded the wrong way differs by 1.0, beyond
       the 0.1 given here. */
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vrndp_f64(void) {
  /* One lane per row; after the two NaN rows, the four half cases show that ties are not treated
     specially. */
  static const struct {
    quarn_float64 a[1];
    quarn_float64 r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndp vrndp_f64 --seed 1 --rows 8 */
    { { NAN },
      { NAN } },
    { { -NAN },
      { -NAN } },
    { { -1.5 },
      { -1.0 } },
    { { 1.5 },
      { 2.0 } },
    { { -2.5 },
      { -2.0 } },
    { { 2.5 },
      { 3.0 } },
    { { -944.36 },
      { -944.0 } },
    { { 25.98 },
      { 26.0 } },
    { { -670.81 },
      { -670.0 } },
    { { 346.21 },
      { 347.0 } },
    { { -369.67 },
      { -369.0 } },
    { { 369.07 },
      { 370.0 } },
    { { -700.3 },
      { -700.0 } },
    { { -188.53 },
      { -188.0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    /* -2.5 becomes -2.0 and 2.5 becomes 3.0; the tie rounds up like any other fraction. */
    quarn_float64x1_t r = quarn_vrndp_f64(a);
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

static int
test_quarn_vrndpq_f32(void) {
  /* The first row places NAN and -NAN in alternating lanes so each of the four lanes gets a NaN
     input. */
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndp vrndpq_f32 --seed 1 --rows 8 */
    { { NAN, -NAN, NAN, -NAN },
      { NAN, -NAN, NAN, -NAN } },
    { { -1.5f, 1.5f, -2.5f, 2.5f },
      { -1.0f, 2.0f, -2.0f, 3.0f } },
    { { -944.36f, 25.98f, -670.81f, 346.21f },
      { -944.0f, 26.0f, -670.0f, 347.0f } },
    { { -369.67f, 369.07f, -700.3f, -188.53f },
      { -369.0f, 370.0f, -700.0f, -188.0f } },
    { { -359.59f, 11.91f, 441.68f, -141.54f },
      { -359.0f, 12.0f, 442.0f, -141.0f } },
    { { -498.53f, 622.89f, -614.31f, 504.94f },
      { -498.0f, 623.0f, -614.0f, 505.0f } },
    { { 159.98f, -762.56f, 907.39f, 173.09f },
      { 160.0f, -762.0f, 908.0f, 174.0f } },
    { { 100.2f, 700.82f, -706.42f, -853.82f },
      { 101.0f, 701.0f, -706.0f, -853.0f } },
    { { -697.84f, -262.08f, -749.28f, -808.31f },
      { -697.0f, -262.0f, -749.0f, -808.0f } },
    { { -774.63f, 81.22f, -731.07f, 906.68f },
      { -774.0f, 82.0f, -731.0f, 907.0f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    /* 100.2 becomes 101.0 even though it is barely above 100, and -853.82 becomes -853.0, since
       rounding always goes toward larger values. */
    quarn_float32x4_t r = quarn_vrndpq_f32(a);
    quarn_test_arm_neon_assert_equal_f32x4(r, quarn_vld1q_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vrndpq_f64(void) {
  /* Two 64-bit lanes per row, holding the same values as the one-lane table in pairs. */
  static const struct {
    quarn_float64 a[2];
    quarn_float64 r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon rndp vrndpq_f64 --seed 1 --rows 8 */
    { { NAN, -NAN },
      { NAN, -NAN } },
    { { -1.5, 1.5 },
      { -1.0, 2.0 } },
    { { -2.5, 2.5 },
      { -2.0, 3.0 } },
    { { -944.36, 25.98 },
      { -944.0, 26.0 } },
    { { -670.81, 346.21 },
      { -670.0, 347.0 } },
    { { -369.67, 369.07 },
      { -369.0, 370.0 } },
    { { -700.3, -188.53 },
      { -700.0, -188.0 } },
    { { -359.59, 11.91 },
      { -359.0, 12.0 } },
    { { 441.68, -141.54 },
      { 442.0, -141.0 } },
    { { -498.53, 622.89 },
      { -498.0, 623.0 } },
    { { -614.31, 504.94 },
      { -614.0, 505.0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    /* 441.68 becomes 442.0 and -141.54 becomes -141.0. */
    quarn_float64x2_t r = quarn_vrndpq_f64(a);
    quarn_test_arm_neon_assert_equal_f64x2(r, quarn_vld1q_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* The suite lists each rounding-up test with its reported name. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vrndp_f32, "vrndp_f32" },
  { test_quarn_vrndp_f64, "vrndp_f64" },
  { test_quarn_vrndpq_f32, "vrndpq_f32" },
  { test_quarn_vrndpq_f64, "vrndpq_f64" },
};

#include "test/arm/neon/test-neon-footer.h"
