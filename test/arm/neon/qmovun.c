/* Signed-to-unsigned saturating narrow. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/qmovun.h"
#include "test/arm/neon/test-neon.h"

/* Checks the signed-to-unsigned 16-to-8-bit narrow. A negative lane becomes 0, a lane above 255
   becomes UINT8_MAX, and 0 to 255 pass through. */
static int
test_quarn_vqmovun_s16(void) {
  static const struct {
    int16_t a[8];
    /* In the first row, -1 and INT16_MIN become 0, 128 stays 128 rather than clamping as it would
       in a signed narrow, and 32766 becomes UINT8_MAX. In the second row, 255 is kept and 256
       clamps. */
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovun vqmovun_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 0, 0, 1, 0, UINT8_MAX, 0, UINT8_MAX, 128 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, 0 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { 0, 0, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0 } },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0 } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { 0, UINT8_MAX, UINT8_MAX, 0, 0, 0, 0, 0 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { UINT8_MAX, 0, UINT8_MAX, 0, 0, 0, UINT8_MAX, UINT8_MAX } },
  };

  /* The signed input is loaded as a 128-bit int16 vector, but the expected result is loaded as a
     64-bit unsigned vector to match the result type. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_uint8x8_t r = quarn_vqmovun_s16(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Checks the signed-to-unsigned 32-to-16-bit narrow over four lanes, clamping to [0, 65535]. */
static int
test_quarn_vqmovun_s32(void) {
  static const struct {
    int32_t a[4];
    /* For example, -32768 and -1 become 0, 128 passes through, and 349146110 becomes UINT16_MAX. */
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovun vqmovun_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 0, 0, 1, 0 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { UINT16_MAX, 0, UINT16_MAX, 128 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { UINT16_MAX, 0, 0, UINT16_MAX } },
    { { -1, 349146110, -32768, 0 },
      { 0, UINT16_MAX, 0, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { -1049118985, 221116331, 420050826, 1 },
      { 0, UINT16_MAX, UINT16_MAX, 1 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, 0 } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { 0, 0, UINT16_MAX, UINT16_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_uint16x4_t r = quarn_vqmovun_s32(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Checks the signed-to-unsigned 64-to-32-bit narrow over two lanes, clamping to [0, UINT32_MAX]. */
static int
test_quarn_vqmovun_s64(void) {
  static const struct {
    int64_t a[2];
    /* In the fourth row, 2147483647 is kept as it is. In the last row, 4294967295 fits exactly and
       becomes UINT32_MAX, while INT64_MIN in the second row becomes 0. */
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovun vqmovun_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { 0, 0 } },
    { { INT64_C(1), INT64_MIN },
      { 1, 0 } },
    { { INT64_MAX, INT64_C(-9223372036854775807) },
      { UINT32_MAX, 0 } },
    { { INT64_C(9223372036854775806), INT64_C(2147483647) },
      { UINT32_MAX, 2147483647 } },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      { 0, UINT32_MAX } },
    { { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      { 0, 0 } },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      { UINT32_MAX, 0 } },
    { { INT64_C(9223372036854775806), INT64_C(4294967295) },
      { UINT32_MAX, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_uint32x2_t r = quarn_vqmovun_s64(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs one of the three signed-to-unsigned narrow tests with its name. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vqmovun_s16, "vqmovun_s16" },
  { test_quarn_vqmovun_s32, "vqmovun_s32" },
  { test_quarn_vqmovun_s64, "vqmovun_s64" },
};

#include "test/arm/neon/test-neon-footer.h"
