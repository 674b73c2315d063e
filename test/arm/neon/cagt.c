/* Absolute greater-than compares (|a| > |b|) producing lane masks. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/cagt.h"
#include "test/arm/neon/test-neon.h"

/* Checks the scalar single-precision form. quarn_vcagts_f32 takes two plain floats and returns a
   plain 32-bit mask, so each row is passed straight in with no vector load. */
static int
test_quarn_vcagts_f32(void) {
  /* Rows cover the cases where IEEE rules decide the result. NaN in either or both operands gives
     0, because every ordered compare with NaN is false. -0.0 against 0.0 gives 0, because both
     magnitudes are zero and the test is strict. Equal operands give 0 for the same reason. */
  static const struct {
    quarn_float32 a;
    quarn_float32 b;
    /* Expected mask is UINT32_MAX when |a| > |b| and 0 otherwise. Row 4: 399.97 exceeds 256.84, so
       the mask is all ones, even though -399.97 < -256.84. Row 5 goes the other way: 864.59 >
       -881.95, yet 864.59 < 881.95, so the mask is 0. */
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon cagt vcagts_f32 --seed 1 --rows 11 */
    { NAN,
      3.14f,
      0 },
    { 1.62f,
      NAN,
      0 },
    { NAN,
      NAN,
      0 },
    { -399.97f,
      -256.84f,
      UINT32_MAX },
    { 864.59f,
      -881.95f,
      0 },
    { -0.0f,
      0.0f,
      0 },
    { 8.436711e+22f,
      8.436711e+22f,
      0 },
    { -2.9386995e-29f,
      5.2860407e-28f,
      0 },
    { 2.1474836e+09f,
      2.0956876e-26f,
      UINT32_MAX },
    { NAN,
      NAN,
      0 },
    { -15.5f,
      173.09f,
      0 },
  };

  /* Each row is evaluated on its own; nothing carries from one iteration to the next. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    uint32_t r = quarn_vcagts_f32(test_vec[i].a, test_vec[i].b);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vcagtd_f64(void) {
  /* Same cases as the single-precision table, with a 64-bit mask. Row 9 shows the sign is dropped
     before comparing: 0.49999999999999994 against -1.1116208892769011e-178 gives UINT64_MAX, since
     the negative operand has a far smaller magnitude. */
  static const struct {
    quarn_float64 a;
    quarn_float64 b;
    uint64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon cagt vcagtd_f64 --seed 1 --rows 11 */
    { NAN,
      3.14,
      UINT64_C(0) },
    { 1.62,
      NAN,
      UINT64_C(0) },
    { NAN,
      NAN,
      UINT64_C(0) },
    { -399.97,
      -256.84,
      UINT64_MAX },
    { 864.59,
      -881.95,
      UINT64_C(0) },
    { -0.0,
      0.0,
      UINT64_C(0) },
    { -1.3138410553162166e-05,
      -1.3138410553162166e-05,
      UINT64_C(0) },
    { -1.635193317294208e+16,
      -3.268319996163445e-280,
      UINT64_MAX },
    { 0.49999999999999994,
      -1.1116208892769011e-178,
      UINT64_MAX },
    { -2147483649.0,
      -2147483649.0,
      UINT64_C(0) },
    { -15.5,
      173.09,
      UINT64_C(0) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    uint64_t r = quarn_vcagtd_f64(test_vec[i].a, test_vec[i].b);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* Two-lane form. Each lane is compared on its own, so one row can yield a mixed mask. Row 2: |1.0|
   > |-0.5| gives all ones in lane 0. |-1.0| is not above |1.5|, so lane 1 is zero. */
static int
test_quarn_vcagt_f32(void) {
  static const struct {
    quarn_float32 a[2];
    quarn_float32 b[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cagt vcagt_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f },
      { -1.0f, 0.5f },
      { 0, 0 } },
    { { 1.0f, -1.0f },
      { -0.5f, 1.5f },
      { UINT32_MAX, 0 } },
    { { NAN, 346.21f },
      { 8.436711e+22f, -NAN },
      { 0, 0 } },
    { { NAN, -498.53f },
      { NAN, -8.5f },
      { 0, UINT32_MAX } },
    { { 173.09f, 700.82f },
      { 0.47466028f, 700.82f },
      { UINT32_MAX, 0 } },
    { { 7.0f, -731.07f },
      { -470.31f, -NAN },
      { 0, 0 } },
    { { 4.897327e-39f, -2.5f },
      { 355.94f, -2.5f },
      { 0, 0 } },
    { { -1.4013e-45f, -129.17f },
      { -1.4013e-45f, -0.057351083f },
      { 0, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* vld1 puts array element k into lane k, so the lane order written in the table is the order
       the compare sees. The expected mask is loaded the same way, so the assert compares vector
       against vector. */
    quarn_float32x2_t a = quarn_vld1_f32(test_vec[i].a);
    quarn_float32x2_t b = quarn_vld1_f32(test_vec[i].b);
    quarn_uint32x2_t r = quarn_vcagt_f32(a, b);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* One-lane double vector. Every row in this table expects 0, so it checks only the false side of
   the mask: NaN on one or both sides, negative NaN, equal operands and a smaller |a|. */
static int
test_quarn_vcagt_f64(void) {
  static const struct {
    quarn_float64 a[1];
    quarn_float64 b[1];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cagt vcagt_f64 --seed 1 --rows 8 */
    { { 0.0 },
      { -1.0 },
      { UINT64_C(0) } },
    { { -0.0 },
      { 0.5 },
      { UINT64_C(0) } },
    { { NAN },
      { -1.3138410553162166e-05 },
      { UINT64_C(0) } },
    { { -2.2250738585072014e-308 },
      { -NAN },
      { UINT64_C(0) } },
    { { NAN },
      { NAN },
      { UINT64_C(0) } },
    { { -8.5 },
      { -8.5 },
      { UINT64_C(0) } },
    { { 700.82 },
      { 700.82 },
      { UINT64_C(0) } },
    { { 1.0 },
      { 7.0 },
      { UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t a = quarn_vld1_f64(test_vec[i].a);
    quarn_float64x1_t b = quarn_vld1_f64(test_vec[i].b);
    quarn_uint64x1_t r = quarn_vcagt_f64(a, b);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Four-lane single precision. In row 7, lane 0 is all ones because |-9.597413e-28f| is above
   |0.0f|, while the plain a > b table in cgt.c gives 0 for the same pair. Lane 3 of that row,
   948.36 against -14.0, is true in both files. */
static int
test_quarn_vcagtq_f32(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 b[4];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cagt vcagtq_f32 --seed 1 --rows 8 */
    { { 0.0f, -0.0f, 1.0f, -1.0f },
      { -1.0f, 0.5f, -0.5f, 1.5f },
      { 0, 0, UINT32_MAX, 0 } },
    { { 0.5f, -0.5f, 1.5f, -1.5f },
      { -1.5f, 2.5f, -2.5f, 0.49999997f },
      { 0, 0, 0, UINT32_MAX } },
    { { NAN, 346.21f, NAN, 5.2860407e-28f },
      { 8.436711e+22f, -NAN, NAN, 5.2860407e-28f },
      { 0, 0, 0, 0 } },
    { { 1.2772128e-09f, 0.5f, -1.5f, -NAN },
      { 1.0f, 7.0f, -1.5f, -470.31f },
      { 0, 0, 0, 0 } },
    { { 6.5f, 4.897327e-39f, -2.5f, 355.94f },
      { 6.5f, 1.265289e-27f, 863.74f, 355.94f },
      { 0, 0, 0, 0 } },
    { { -0.057351083f, -NAN, -7.0f, 1.0f },
      { 89.69f, -16.0f, -7.0f, 3.4028235e+38f },
      { 0, 0, 0, 0 } },
    { { -9.597413e-28f, 4.4983036e-15f, 4.8839937e+28f, 948.36f },
      { 0.0f, 5.7631778e-11f, 4.8839937e+28f, -14.0f },
      { UINT32_MAX, 0, 0, UINT32_MAX } },
    { { 3.4752742e-05f, 158.03f, 2.1474836e+09f, 190.7f },
      { 6.5f, 158.03f, 4.2949673e+09f, 9.939715e+09f },
      { 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x4_t a = quarn_vld1q_f32(test_vec[i].a);
    quarn_float32x4_t b = quarn_vld1q_f32(test_vec[i].b);
    quarn_uint32x4_t r = quarn_vcagtq_f32(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Two-lane double form. Row 6 lane 1 compares -731.07 with a negative value of tiny magnitude. As
   magnitudes 731.07 wins and gives UINT64_MAX, whereas vcgtq_f64 in cgt.c gives 0 for the same
   pair. */
static int
test_quarn_vcagtq_f64(void) {
  static const struct {
    quarn_float64 a[2];
    quarn_float64 b[2];
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cagt vcagtq_f64 --seed 1 --rows 8 */
    { { 0.0, -0.0 },
      { -1.0, 0.5 },
      { UINT64_C(0), UINT64_C(0) } },
    { { 1.0, -1.0 },
      { -0.5, 1.5 },
      { UINT64_MAX, UINT64_C(0) } },
    { { NAN, 346.21 },
      { -1.3138410553162166e-05, -NAN },
      { UINT64_C(0), UINT64_C(0) } },
    { { NAN, -498.53 },
      { NAN, -8.5 },
      { UINT64_C(0), UINT64_MAX } },
    { { 173.09, 700.82 },
      { 7.306848419115437e-157, 700.82 },
      { UINT64_MAX, UINT64_C(0) } },
    { { 7.0, -731.07 },
      { -470.31, -2.2250738585072014e-308 },
      { UINT64_C(0), UINT64_MAX } },
    { { -0.013843022292954534, 0.5 },
      { 355.94, 0.5 },
      { UINT64_C(0), UINT64_C(0) } },
    { { 2.225073858507201e-308, -129.17 },
      { 2.225073858507201e-308, 4.172823398296202e+93 },
      { UINT64_C(0), UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x2_t a = quarn_vld1q_f64(test_vec[i].a);
    quarn_float64x2_t b = quarn_vld1q_f64(test_vec[i].b);
    quarn_uint64x2_t r = quarn_vcagtq_f64(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs a test function with a name string equal to the function name without its
   test_quarn_ prefix. A new test needs both its function and an entry here. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vcagts_f32, "vcagts_f32" },
  { test_quarn_vcagtd_f64, "vcagtd_f64" },
  { test_quarn_vcagt_f32, "vcagt_f32" },
  { test_quarn_vcagt_f64, "vcagt_f64" },
  { test_quarn_vcagtq_f32, "vcagtq_f32" },
  { test_quarn_vcagtq_f64, "vcagtq_f64" },
};

#include "test/arm/neon/test-neon-footer.h"
