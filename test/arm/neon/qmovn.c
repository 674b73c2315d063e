/* Saturating narrow to half width. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/qmovn.h"
#include "test/arm/neon/test-neon.h"

/* Checks the signed 16-to-8-bit narrow: each of the eight lanes is clamped to [INT8_MIN, INT8_MAX]
   and then truncated, so a 128-bit input gives a 64-bit result. */
static int
test_quarn_vqmovn_s16(void) {
  /* Each row pairs eight 16-bit inputs with the eight 8-bit lanes expected from them. */
  static const struct {
    int16_t a[8];
    /* The boundary cases sit in the first two rows: 128 clamps to INT8_MAX and -129 clamps to
       INT8_MIN, while -128 and -1 pass through unchanged. */
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn vqmovn_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 0, -1, 1, INT8_MIN, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MAX } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { INT8_MIN, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MIN, 0, -1 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { INT8_MIN, INT8_MIN, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MIN } },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { INT8_MIN, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MIN, INT8_MAX, INT8_MAX } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { INT8_MIN, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MAX, -78, INT8_MAX, INT8_MIN } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { INT8_MIN, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { INT8_MAX, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MIN, INT8_MAX, INT8_MAX } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { INT8_MAX, INT8_MIN, INT8_MAX, INT8_MIN, INT8_MIN, 0, INT8_MAX, INT8_MAX } },
  };

  /* The input is loaded with vld1q because it fills a 128-bit vector, and the expected result with
     vld1 because the narrowed lanes fill only 64 bits. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int8x8_t r = quarn_vqmovn_s16(a);
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Checks the signed 32-to-16-bit narrow over four lanes. Values outside [-32768, 32767] become
   INT16_MIN or INT16_MAX. */
static int
test_quarn_vqmovn_s32(void) {
  static const struct {
    int32_t a[4];
    /* For example, 128 and -32768 lie in range and are kept as they are, while 349146110 clamps to
       INT16_MAX. */
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn vqmovn_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 0, -1, 1, INT16_MIN } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { INT16_MAX, INT16_MIN, INT16_MAX, 128 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { INT16_MAX, INT16_MIN, INT16_MIN, INT16_MAX } },
    { { -1, 349146110, -32768, 0 },
      { -1, INT16_MAX, INT16_MIN, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX } },
    { { -1049118985, 221116331, 420050826, 1 },
      { INT16_MIN, INT16_MAX, INT16_MAX, 1 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { INT16_MAX, INT16_MAX, INT16_MAX, INT16_MIN } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int16x4_t r = quarn_vqmovn_s32(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Checks the signed 64-to-32-bit narrow over two lanes. */
static int
test_quarn_vqmovn_s64(void) {
  static const struct {
    int64_t a[2];
    /* The fourth row shows the upper edge: 2147483647 already fits and is kept, so it happens to
       equal INT32_MAX. Any larger input, such as 9223372036854775806, also clamps to INT32_MAX. */
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn vqmovn_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { 0, -1 } },
    { { INT64_C(1), INT64_MIN },
      { 1, INT32_MIN } },
    { { INT64_MAX, INT64_C(-9223372036854775807) },
      { INT32_MAX, INT32_MIN } },
    { { INT64_C(9223372036854775806), INT64_C(2147483647) },
      { INT32_MAX, INT32_MAX } },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      { INT32_MIN, INT32_MAX } },
    { { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      { INT32_MIN, INT32_MIN } },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      { INT32_MAX, INT32_MIN } },
    { { INT64_C(9223372036854775806), INT64_C(4294967295) },
      { INT32_MAX, INT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int32x2_t r = quarn_vqmovn_s64(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* Checks the unsigned 16-to-8-bit narrow. There is no lower clamp, so each lane becomes min(value,
   255). */
static int
test_quarn_vqmovn_u16(void) {
  static const struct {
    uint16_t a[8];
    /* 255 is kept exactly, but 256 and anything above it, including 32768 and UINT16_MAX, become
       UINT8_MAX. 127 and 128 pass through unchanged. */
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn vqmovn_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { 0, 1, 2, UINT8_MAX, UINT8_MAX, 127, 128, UINT8_MAX } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 1, 2, UINT8_MAX } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 128 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { UINT8_MAX, 127, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 128, UINT8_MAX, UINT8_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint8x8_t r = quarn_vqmovn_u16(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Checks the unsigned 32-to-16-bit narrow: each of four lanes becomes min(value, 65535). */
static int
test_quarn_vqmovn_u32(void) {
  static const struct {
    uint32_t a[4];
    /* In the second row, 65535 fits exactly, while 4294967294 clamps to UINT16_MAX. 255 and 256
       pass through. */
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn vqmovn_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { 0, 1, 2, UINT16_MAX } },
    { { 4294967294U, 255, 256, 65535 },
      { UINT16_MAX, 255, 256, UINT16_MAX } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 2147483648U, 349146110, 65535, 33 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, 33 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 3245848311U, 221116331, 420050826, 31 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, 31 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint16x4_t r = quarn_vqmovn_u32(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Checks the unsigned 64-to-32-bit narrow over two lanes. */
static int
test_quarn_vqmovn_u64(void) {
  static const struct {
    uint64_t a[2];
    /* 4294967295 fits and is kept, 4294967296 is the smallest value that clamps, and 64 in the
       last row passes through. */
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn vqmovn_u64 --seed 1 --rows 8 */
    { { UINT64_C(0), UINT64_C(1) },
      { 0, 1 } },
    { { UINT64_C(2), UINT64_MAX },
      { 2, UINT32_MAX } },
    { { UINT64_C(18446744073709551614), UINT64_C(4294967295) },
      { UINT32_MAX, UINT32_MAX } },
    { { UINT64_C(4294967296), UINT64_C(9223372036854775807) },
      { UINT32_MAX, UINT32_MAX } },
    { { UINT64_C(13757245211066428519), UINT64_C(8196980753821780235) },
      { UINT32_MAX, UINT32_MAX } },
    { { UINT64_C(14072917602864530048), UINT64_C(9648886400068060533) },
      { UINT32_MAX, UINT32_MAX } },
    { { UINT64_C(4294967295), UINT64_C(11168034603498703870) },
      { UINT32_MAX, UINT32_MAX } },
    { { UINT64_C(64), UINT64_C(64) },
      { 64, 64 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    quarn_uint32x2_t r = quarn_vqmovn_u64(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs one of the six narrow tests with its name. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vqmovn_s16, "vqmovn_s16" },
  { test_quarn_vqmovn_s32, "vqmovn_s32" },
  { test_quarn_vqmovn_s64, "vqmovn_s64" },
  { test_quarn_vqmovn_u16, "vqmovn_u16" },
  { test_quarn_vqmovn_u32, "vqmovn_u32" },
  { test_quarn_vqmovn_u64, "vqmovn_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
