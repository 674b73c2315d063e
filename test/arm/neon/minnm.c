/* Minimum where a number beats a NaN. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/minnm.h"
#include "test/arm/neon/test-neon.h"

/* Tests the floating-point minimum that prefers a number over a NaN, for the two-lane float,
   one-lane double, four-lane float and two-lane double forms. Each test keeps a static table of
   input pairs and expected rows. It loads every row with the matching vld1 or vld1q load, runs the
   minimum, and compares the result with the loaded expected row through the float assertion,
   passing 0.1 as its third argument. The rows cover a NaN on either side (the number wins), NaN on
   both sides (NaN comes out), signed zeros (-0.0 ranks below 0.0) and ordinary values. The four
   tests are listed in test_suite_tests, which sits before the footer include. */
static int
test_quarn_vminnm_f32(void) {
  /* The table is static const, so it is built once and never changes between calls; a, b and r
     each hold one value per lane of the 64-bit two-float vector. */
  static const struct {
    quarn_float32 a[2];
    quarn_float32 b[2];
    quarn_float32 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon minnm vminnm_f32 --seed 1 --rows 8 */
    { { NAN, NAN },
      { -2.9386995e-29f, 5.2860407e-28f },
      { -2.9386995e-29f, 5.2860407e-28f } },
    { { 2.1474836e+09f, 2.0956876e-26f },
      { NAN, NAN },
      { 2.1474836e+09f, 2.0956876e-26f } },
    { { NAN, NAN },
      { NAN, NAN },
      { NAN, NAN } },
    { { 0.0f, -0.0f },
      { -0.0f, 0.0f },
      { -0.0f, -0.0f } },
    { { 0.0f, -0.0f },
      { -0.0f, 1.0f },
      { -0.0f, -0.0f } },
    { { 1.0f, -1.0f },
      { -1.0f, 0.5f },
      { -1.0f, -1.0f } },
    { { 0.5f, -0.5f },
      { -0.5f, 1.5f },
      { -0.5f, -0.5f } },
    { { 1.5f, -1.5f },
      { -1.5f, 2.5f },
      { -1.5f, -1.5f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32x2_t b = quarn_vld1_f32(test_vec[i].b);
    /* The minimum runs lane by lane. In row one, a is NaN in both lanes, so each result lane is
       b's value. In row four, 0.0 against -0.0 gives -0.0 whichever side holds the negative zero. */
    quarn_float32x2_t r = quarn_vminnm_f32(a, b);
    quarn_test_arm_neon_assert_equal_f32x2(r, quarn_vld1_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vminnm_f64(void) {
  /* There is one element per array because the one-lane double vector holds a single value; rows
     four and five are the same 0.0 against -0.0 case. */
  static const struct {
    quarn_float64 a[1];
    quarn_float64 b[1];
    quarn_float64 r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon minnm vminnm_f64 --seed 1 --rows 8 */
    { { NAN },
      { 346.21 },
      { 346.21 } },
    { { -1.635193317294208e+16 },
      { NAN },
      { -1.635193317294208e+16 } },
    { { NAN },
      { NAN },
      { NAN } },
    { { 0.0 },
      { -0.0 },
      { -0.0 } },
    { { 0.0 },
      { -0.0 },
      { -0.0 } },
    { { -0.0 },
      { 1.0 },
      { -0.0 } },
    { { 1.0 },
      { -1.0 },
      { -1.0 } },
    { { -1.0 },
      { 0.5 },
      { -1.0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    quarn_float64x1_t b = quarn_vld1_f64(test_vec[i].b);
    /* With a single lane the NaN rules reduce to three cases: NaN against 346.21 gives 346.21,
       -1.635193317294208e+16 against NaN gives the number, and NaN against NaN gives NaN. */
    quarn_float64x1_t r = quarn_vminnm_f64(a, b);
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

static int
test_quarn_vminnmq_f32(void) {
  /* The four lanes per array let NaN handling differ within one row. In row one, lane two is NaN
     on both sides and stays NaN, while the other lanes take b's numbers. */
  static const struct {
    quarn_float32 a[4];
    quarn_float32 b[4];
    quarn_float32 r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon minnm vminnmq_f32 --seed 1 --rows 8 */
    { { NAN, NAN, NAN, NAN },
      { 2.1474836e+09f, 2.0956876e-26f, NAN, -1.0f },
      { 2.1474836e+09f, 2.0956876e-26f, NAN, -1.0f } },
    { { -15.5f, 173.09f, 700.82f, 0.47466028f },
      { NAN, NAN, NAN, NAN },
      { -15.5f, 173.09f, 700.82f, 0.47466028f } },
    { { NAN, NAN, NAN, NAN },
      { NAN, NAN, NAN, NAN },
      { NAN, NAN, NAN, NAN } },
    { { 0.0f, -0.0f, 0.0f, -0.0f },
      { -0.0f, 0.0f, -0.0f, 0.0f },
      { -0.0f, -0.0f, -0.0f, -0.0f } },
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      { -0.0f, 1.0f, -1.0f, 0.5f },
      { -0.0f, -0.0f, -1.0f, -1.0f } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      { -0.5f, 1.5f, -1.5f, 2.5f },
      { -0.5f, -0.5f, -1.5f, -1.5f } },
    { { 77.25f, 8.0f, -9.597413e-28f, 4.4983036e-15f },
      { 4.8839937e+28f, 948.36f, 0.0f, 5.7631778e-11f },
      { 77.25f, 8.0f, -9.597413e-28f, 4.4983036e-15f } },
    { { 1.8679756e-20f, -14.0f, 5.0944752e-11f, -8.636459e+37f },
      { -2.1474836e+09f, -2.5f, -745.21f, -363.02f },
      { -2.1474836e+09f, -14.0f, -745.21f, -8.636459e+37f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32x4_t b = quarn_vld1q_f32(test_vec[i].b);
    /* Row eight traced: min(1.8679756e-20, -2.1474836e+09) is the negative lane, min(-14.0, -2.5)
       is -14.0, and min(-8.636459e+37, -363.02) is the large negative value, so sign and value
       decide the result, never magnitude. */
    quarn_float32x4_t r = quarn_vminnmq_f32(a, b);
    quarn_test_arm_neon_assert_equal_f32x4(r, quarn_vld1q_f32(test_vec[i].r), 0.1f);
  }
  return 0;
}

static int
test_quarn_vminnmq_f64(void) {
  /* These are two doubles per row, filling a 128-bit vector; the rows mirror the two-lane float
     cases with double-precision values such as -3.268319996163445e-280. */
  static const struct {
    quarn_float64 a[2];
    quarn_float64 b[2];
    quarn_float64 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon minnm vminnmq_f64 --seed 1 --rows 8 */
    { { NAN, NAN },
      { -1.635193317294208e+16, -3.268319996163445e-280 },
      { -1.635193317294208e+16, -3.268319996163445e-280 } },
    { { 0.49999999999999994, -1.1116208892769011e-178 },
      { NAN, NAN },
      { 0.49999999999999994, -1.1116208892769011e-178 } },
    { { NAN, NAN },
      { NAN, NAN },
      { NAN, NAN } },
    { { 0.0, -0.0 },
      { -0.0, 0.0 },
      { -0.0, -0.0 } },
    { { 0.0, -0.0 },
      { -0.0, 1.0 },
      { -0.0, -0.0 } },
    { { 1.0, -1.0 },
      { -1.0, 0.5 },
      { -1.0, -1.0 } },
    { { 0.5, -0.5 },
      { -0.5, 1.5 },
      { -0.5, -0.5 } },
    { { 1.5, -1.5 },
      { -1.5, 2.5 },
      { -1.5, -1.5 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64x2_t b = quarn_vld1q_f64(test_vec[i].b);
    /* Row two keeps a's numbers because b is NaN in both lanes; row six gives -1.0 in both lanes,
       from 1.0 against -1.0 and from -1.0 against 0.5. */
    quarn_float64x2_t r = quarn_vminnmq_f64(a, b);
    quarn_test_arm_neon_assert_equal_f64x2(r, quarn_vld1q_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* Each entry pairs a test function with the name string it runs under. The footer header is
   included only after this table, so whatever it expands to can refer to test_suite_tests. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vminnm_f32, "vminnm_f32" },
  { test_quarn_vminnm_f64, "vminnm_f64" },
  { test_quarn_vminnmq_f32, "vminnmq_f32" },
  { test_quarn_vminnmq_f64, "vminnmq_f64" },
};

#include "test/arm/neon/test-neon-footer.h"
