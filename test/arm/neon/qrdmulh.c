/* Saturating rounding doubling multiply, high half. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/qrdmulh.h"
#include "test/arm/neon/test-neon.h"

/* Tests the 4-lane int16_t form on eight fixed rows. Each expected lane is (2*a*b + 32768) >> 16,
   rounded down and clamped to int16_t. Row 3 lane 0: -21775 * -18697 = 407127175, doubled
   814254350, plus 32768 is 814287118, and >> 16 gives 12425. */
static int
test_quarn_vqrdmulh_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t b[4];
    /* In the first row, lane 3 saturates: INT16_MIN * INT16_MIN doubled is 2^31, which after
       rounding and >> 16 is 32768, one past INT16_MAX, so INT16_MAX is expected. Lanes 1 and 2
       give (2 + 32768) >> 16 = 0. */
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh vqrdmulh_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { 0, -1, 1, INT16_MIN },
      { 0, 0, 0, INT16_MAX } },
    { { INT16_MAX, -32767, 32766, 128 },
      { -32767, 32766, 128, -128 },
      { -32766, -32765, 128, 0 } },
    { { -5017, -14069, 640, -31371 },
      { INT16_MAX, -29698, 32766, -129 },
      { -5017, 12751, 640, 124 } },
    { { -21775, 25864, 17564, 1708 },
      { -18697, -2133, 30602, 256 },
      { 12425, -1684, 16403, 13 } },
    { { -8164, -244, 21441, 256 },
      { 10503, -78, 32312, -24682 },
      { -2617, 1, 21143, -193 } },
    { { -10886, 255, 32766, -4945 },
      { -27444, -14254, INT16_MIN, -129 },
      { 9117, -111, -32766, 19 } },
    { { 24492, -27797, 5051, 4487 },
      { -12429, -30909, 25534, 30621 },
      { -9290, 26220, 3936, 4193 } },
    { { 27873, -31758, 3761, -3474 },
      { -128, 0, 10571, 504 },
      { -109, 0, 1213, -53 } },
  };

  /* Row 1 lane 3 shows an exact half rounding up: 128 * -128 doubled is -32768, plus 32768 is 0,
     so 0 is expected rather than -1. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The vld1 loads put array element i in lane i, so each row lists its lanes in order. */
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    quarn_int16x4_t r = quarn_vqrdmulh_s16(a, b);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  /* Returns 0 once every row has reached the assertion; the return value does not itself report a
     failure. */
  return 0;
}

/* Tests the 2-lane int32_t form, where the rounding constant is 2^31 and the shift is 32. Row 1
   lane 0: 1 * INT32_MIN doubled is -2^32, plus 2^31 is -2^31, and >> 32 rounds -0.5 down to -1. */
static int
test_quarn_vqrdmulh_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t b[2];
    /* First row: INT32_MIN squared saturates to INT32_MAX. INT32_MAX squared yields 2147483646,
       because the rounded value, a little above 2^31 - 1.5, rounds down to 2^31 - 2. */
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh vqrdmulh_s32 --seed 1 --rows 8 */
    { { INT32_MIN, INT32_MAX },
      { INT32_MIN, INT32_MAX },
      { INT32_MAX, 2147483646 } },
    { { 1, INT32_MIN },
      { INT32_MIN, INT32_MAX },
      { -1, -2147483647 } },
    { { INT32_MAX, -2147483647 },
      { -2147483647, 2147483646 },
      { -2147483646, -2147483645 } },
    { { 2147483646, 128 },
      { 128, -128 },
      { 128, 0 } },
    { { 1703865447, -297613045 },
      { -1877671296, 304579957 },
      { -1489789804, -42210784 } },
    { { -1, 349146110 },
      { -32768, 0 },
      { 0, 0 } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { 1053043691, 956568437 } },
    { { -1049118985, 221116331 },
      { 420050826, 1 },
      { -205209151, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    quarn_int32x2_t r = quarn_vqrdmulh_s32(a, b);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* Tests the 8-lane int16_t form with the same formula as the 4-lane one. Row 0 lane 4: INT16_MAX
   squared doubled is 2147352578; adding 32768 and shifting right by 16 gives 32766. Row 1 lane 1:
   255 * 256 doubled is 130560, plus 32768 is 163328, which gives 2. */
static int
test_quarn_vqrdmulhq_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t b[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh vqrdmulhq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 0, 0, 0, INT16_MAX, 32766, 32766, 32764, 1 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { 255, 256, -129, 16384, -16384, 0, -1, 1 },
      { -1, 2, -1, -64, -8192, 0, 0, 0 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { 3334, -11105, 343, -1635, -18696, 1933, 30600, -1 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { 2712, -2, 21440, -39, -8797, 34, -32312, 97 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { 20833, 26940, 580, -476, 49, 0, 8237, 471 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -4958, 14866, 19652, 23995, 30942, 29808, -16384, -13500 },
      { -758, -8209, -3021, -9829, 10888, -6093, -127, -7188 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 27108, 25215, 16384, 20145, 11244, 32766, -9303, 0 },
      { -10172, 20997, 16383, -4590, -8163, -128, 894, 0 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { -13981, 31996, 16749, -10922, 4066, 10455, 23616, 1648 },
      { 55, 11451, -9729, 9561, 944, -2646, -11013, -813 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t b = quarn_vld1q_s16(test_vec[i].b);
    quarn_int16x8_t r = quarn_vqrdmulhq_s16(a, b);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Tests the 4-lane int32_t form. Its second row holds the same lane pairs as rows 2 and 3 of the
   2-lane test and expects the same results, since each lane is computed on its own. */
static int
test_quarn_vqrdmulhq_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t b[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh vqrdmulhq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 0, -1, 1, INT32_MIN },
      { 0, 0, 0, INT32_MAX } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { -2147483647, 2147483646, 128, -128 },
      { -2147483646, -2147483645, 128, 0 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { -1, 349146110, -32768, 0 },
      { -1, -48387068, 28651, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { -1049118985, 221116331, 420050826, 1 },
      { -714471151, 200274623, 302453362, 0 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { -2011289337, -2037907534, 315129400, 810393494 },
      { -1144907515, -1385077853, 512847, -12366 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -926509876, 1515046994, -128, 0 },
      { -708845480, -757523497, 0, 0 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { 1864224627, 1751549763, -1748343874, 779974557 },
      { 833028372, 899912991, 1494368911, 241506203 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { 65535, 32768, 1926310219, 876413432 },
      { 15713, 26700, 697914596, -10218396 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t b = quarn_vld1q_s32(test_vec[i].b);
    quarn_int32x4_t r = quarn_vqrdmulhq_s32(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Pairs each test function with its name string. It is declared before test-neon-footer.h is
   included, so code in that header can refer to test_suite_tests. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vqrdmulh_s16, "vqrdmulh_s16" },
  { test_quarn_vqrdmulh_s32, "vqrdmulh_s32" },
  { test_quarn_vqrdmulhq_s16, "vqrdmulhq_s16" },
  { test_quarn_vqrdmulhq_s32, "vqrdmulhq_s32" },
};

#include "test/arm/neon/test-neon-footer.h"
