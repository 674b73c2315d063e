/* Saturating rounding doubling multiply, high half, by one scalar. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/qrdmulh_n.h"
#include "test/arm/neon/test-neon.h"

/* Tests the 4-lane int16_t form in which one scalar b multiplies every lane of a, using (2*a*b +
   32768) >> 16 with rounding down and int16_t clamping. Row 0 has b = INT16_MIN: -1 gives (65536 +
   32768) >> 16 = 1, 1 gives (-65536 + 32768) >> 16 = -1, and INT16_MIN saturates to INT16_MAX. */
static int
test_quarn_vqrdmulh_n_s16(void) {
  static const struct {
    int16_t a[4];
    /* A single value rather than a lane array, so each row holds 4 + 1 + 4 numbers. */
    int16_t b;
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh_n vqrdmulh_n_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      INT16_MIN,
      { 0, 1, -1, INT16_MAX } },
    { { INT16_MAX, -32767, 32766, 128 },
      -32767,
      { -32766, 32766, -32765, -128 } },
    { { -5017, -14069, 640, -31371 },
      32766,
      { -5017, -14068, 640, -31369 } },
    { { INT16_MAX, -29698, 32766, -129 },
      128,
      { 128, -116, 128, -1 } },
    { { -21775, 25864, 17564, 1708 },
      -18697,
      { 12425, -14758, -10022, -975 } },
    { { -2133, 30602, 256, -8164 },
      -244,
      { 16, -228, -2, 61 } },
    { { 21441, 256, 10503, -78 },
      32312,
      { 21143, 252, 10357, -77 } },
    { { -24682, -10886, 255, 32766 },
      -4945,
      { 3725, 1643, -38, -4945 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    /* b is passed by value straight from the row and needs no vector load. Row 3 has b = 128:
       32767 * 128 doubled is 8388352, plus 32768 is 8421120, and >> 16 gives 128. For -129, -33024
       + 32768 = -256 rounds down to -1. */
    quarn_int16x4_t r = quarn_vqrdmulh_n_s16(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Tests the 2-lane int32_t scalar form. Row 1 has b = -2147483647. For lane 1, INT32_MIN * b
   doubled is 2^63 - 2^32; adding 2^31 and shifting by 32 gives 2^31 - 0.5, which rounds down to
   exactly INT32_MAX without clamping. Lane 0, 1 * b, gives -2147483646 >> 32 = -1. */
static int
test_quarn_vqrdmulh_n_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t b;
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh_n vqrdmulh_n_s32 --seed 1 --rows 8 */
    { { INT32_MIN, INT32_MAX },
      INT32_MIN,
      { INT32_MAX, -2147483647 } },
    { { 1, INT32_MIN },
      -2147483647,
      { -1, INT32_MAX } },
    { { INT32_MAX, -2147483647 },
      2147483646,
      { 2147483645, -2147483645 } },
    { { 2147483646, 128 },
      128,
      { 128, 0 } },
    { { 1703865447, -297613045 },
      -1877671296,
      { -1489789804, 260220595 } },
    { { 304579957, -1 },
      349146110,
      { 49519775, 0 } },
    { { -32768, 0 },
      1462479601,
      { -22316, 0 } },
    { { 1945068808, 1546273948 },
      1056114348,
      { 956568437, 760444488 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t r = quarn_vqrdmulh_n_s32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* Tests the 8-lane int16_t scalar form. Row 0 has b = INT16_MIN. INT16_MAX gives (-2147418112 +
   32768) >> 16 = -32766.5, rounded down to -32767. -32767 gives 2147450880 >> 16 = 32767, which is
   INT16_MAX reached without clamping. */
static int
test_quarn_vqrdmulhq_n_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t b;
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh_n vqrdmulhq_n_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      INT16_MIN,
      { 0, 1, -1, INT16_MAX, -32767, INT16_MAX, -32766, -128 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      -32767,
      { 128, -255, -256, 129, -16383, 16384, 0, 1 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      32766,
      { -5017, -14068, 640, -31369, 32765, -29696, 32764, -129 } },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      128,
      { -85, 101, 69, 7, -73, -8, 120, 1 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      -10886,
      { 2712, 81, -7123, -85, -3489, 26, -10735, 8200 } },
    { { 255, 32766, -4945, -27444, -14254, INT16_MIN, -129, 24492 },
      -27797,
      { -216, -27795, 4195, 23281, 12092, 27797, 109, -20776 } },
    { { 5051, 4487, -12429, -30909, 25534, 30621, 27873, -31758 },
      3761,
      { 580, 515, -1427, -3548, 2931, 3515, 3199, -3645 } },
    { { -3474, -128, 0, 10571, 504, 5008, -18095, -5037 },
      -13422,
      { 1423, 52, 0, -4330, -206, -2051, 7412, 2063 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t r = quarn_vqrdmulhq_n_s16(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Tests the 4-lane int32_t scalar form. Row 3 has b = 128: 349146110 * 256 is about 20.81 * 2^32,
   so rounding gives 21. -32768 * 256 is -2^23, and (-2^23 + 2^31) >> 32 rounds down to 0. */
static int
test_quarn_vqrdmulhq_n_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t b;
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qrdmulh_n vqrdmulhq_n_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      INT32_MIN,
      { 0, 1, -1, INT32_MAX } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      -2147483647,
      { -2147483646, 2147483646, -2147483645, -128 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      2147483646,
      { 1703865445, -297613045, -1877671294, 304579957 } },
    { { -1, 349146110, -32768, 0 },
      128,
      { 0, 21, 0, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      -1049118985,
      { -714471151, -950232434, -755407547, -515947869 } },
    { { 221116331, 420050826, 1, 1222434844 },
      1459552012,
      { 150283233, 285490429, 1, 830836238 } },
    { { 3494849, -32768, -2011289337, -2037907534 },
      315129400,
      { 512847, -4808, -295143762, -299049811 } },
    { { 810393494, 1642976634, -1073741824, -128 },
      659680431,
      { 248942864, 504702113, -329840215, -39 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t r = quarn_vqrdmulhq_n_s32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Pairs each scalar-form test with its name string. The table comes before the footer include so
   that the header can use test_suite_tests. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vqrdmulh_n_s16, "vqrdmulh_n_s16" },
  { test_quarn_vqrdmulh_n_s32, "vqrdmulh_n_s32" },
  { test_quarn_vqrdmulhq_n_s16, "vqrdmulhq_n_s16" },
  { test_quarn_vqrdmulhq_n_s32, "vqrdmulhq_n_s32" },
};

#include "test/arm/neon/test-neon-footer.h"
