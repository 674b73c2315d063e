/* Saturating doubling multiply long: 2ab at twice the width. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/qdmull.h"
#include "test/arm/neon/test-neon.h"

/* Checks the 16-bit form: each pair of lanes is multiplied, doubled and widened to a 32-bit lane,
   and any result above INT32_MAX is clamped to it. */
static int
test_quarn_vqdmull_s16(void) {
  /* Among 16-bit inputs only INT16_MIN times INT16_MIN overflows: 2 * 32768 * 32768 = 2^31, one
     past INT32_MAX, so the first row's last lane expects INT32_MAX. The largest other magnitude is
     2 * 32768 * 32767 = 2147418112, which fits. */
  static const struct {
    int16_t a[4];
    int16_t b[4];
    /* Expected results in lane order; for example, the second row's lane 0 is 32767 * -32767 * 2 =
       -2147352578. */
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qdmull vqdmull_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { 0, -1, 1, INT16_MIN },
      { 0, 2, 2, INT32_MAX } },
    { { INT16_MAX, -32767, 32766, 128 },
      { -32767, 32766, 128, -128 },
      { -2147352578, -2147287044, 8388096, -32768 } },
    { { -5017, -14069, 640, -31371 },
      { INT16_MAX, -29698, 32766, -129 },
      { -328784078, 835642324, 41940480, 8093718 } },
    { { -21775, 25864, 17564, 1708 },
      { -18697, -2133, 30602, 256 },
      { 814254350, -110335824, 1074987056, 874496 } },
    { { -8164, -244, 21441, 256 },
      { 10503, -78, 32312, -24682 },
      { -171492984, 38064, 1385603184, -12637184 } },
    { { -10886, 255, 32766, -4945 },
      { -27444, -14254, INT16_MIN, -129 },
      { 597510768, -7269540, -2147352576, 1275810 } },
    { { 24492, -27797, 5051, 4487 },
      { -12429, -30909, 25534, 30621 },
      { -608822136, 1718354946, 257944468, 274792854 } },
    { { 27873, -31758, 3761, -3474 },
      { -128, 0, 10571, 504 },
      { -7135488, 0, 79515062, -3501792 } },
  };

  /* Each row's operands are loaded into 64-bit vectors, combined, and compared lane by lane with
     the expected row, which is loaded as a 128-bit vector of the same type as the result. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    quarn_int32x4_t r = quarn_vqdmull_s16(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Checks the 32-bit form: two lanes per operand, widened to two 64-bit results. */
static int
test_quarn_vqdmull_s32(void) {
  /* INT32_MIN times INT32_MIN doubled is 2^63 and saturates to INT64_MAX. INT32_MAX squared and
     doubled is 2^63 - 2^33 + 2 = 9223372028264841218, which fits and is expected exactly. */
  static const struct {
    int32_t a[2];
    int32_t b[2];
    /* Second row, lane 0: 1 * INT32_MIN * 2 = -4294967296. Sixth row, lane 0: -1 * -32768 * 2 =
       65536. */
    int64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qdmull vqdmull_s32 --seed 1 --rows 8 */
    { { INT32_MIN, INT32_MAX },
      { INT32_MIN, INT32_MAX },
      { INT64_MAX, INT64_C(9223372028264841218) } },
    { { 1, INT32_MIN },
      { INT32_MIN, INT32_MAX },
      { INT64_C(-4294967296), INT64_C(-9223372032559808512) } },
    { { INT32_MAX, -2147483647 },
      { -2147483647, 2147483646 },
      { INT64_C(-9223372028264841218), INT64_C(-9223372023969873924) } },
    { { 2147483646, 128 },
      { 128, -128 },
      { INT64_C(549755813376), INT64_C(-32768) } },
    { { 1703865447, -297613045 },
      { -1877671296, 304579957 },
      { INT64_C(-6398598484156218624), INT64_C(-181293936897478130) } },
    { { -1, 349146110 },
      { -32768, 0 },
      { INT64_C(65536), INT64_C(0) } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { INT64_C(4522788213015469496), INT64_C(4108430151952114368) } },
    { { -1049118985, 221116331 },
      { 420050826, 1 },
      { INT64_C(-881366592443063220), INT64_C(442232662) } },
  };

  /* The flow is the same as in the 16-bit test, with two lanes per vector instead of four. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    quarn_int64x2_t r = quarn_vqdmull_s32(a, b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vqdmull_s16, "vqdmull_s16" },
  { test_quarn_vqdmull_s32, "vqdmull_s32" },
};

#include "test/arm/neon/test-neon-footer.h"
