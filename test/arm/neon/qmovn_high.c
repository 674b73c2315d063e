/* Saturating narrow into the upper half; the lower half is kept. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/qmovn_high.h"
#include "test/arm/neon/test-neon.h"

/* Checks the high-half signed 16-to-8-bit narrow. The eight existing 8-bit lanes in r become lanes
   0 to 7 of the 16-lane result, and the eight saturated narrows of a become lanes 8 to 15. */
static int
test_quarn_vqmovn_high_s16(void) {
  static const struct {
    /* Existing lower half. It is copied into the result unchanged and is never saturated or
       reinterpreted. */
    int8_t r[8];
    /* Eight 16-bit inputs. Each one is clamped to [INT8_MIN, INT8_MAX], and the clamped values
       land in the upper half of the result in lane order. */
    int16_t a[8];
    /* The expected 16-lane result: r's eight lanes first, then the eight narrowed lanes of a. In
       the first row, a's 128 becomes INT8_MAX and -128 stays INT8_MIN. */
    int8_t r_[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn_high vqmovn_high_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128, -128 },
      { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -1, 1, INT8_MIN, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MIN } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 255, 256, -129, 16384, -16384, 0, -1, 1 },
      { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MIN, 0, -1, 1 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MIN, INT8_MAX, INT8_MAX } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { 28, 12, -63, -64, 7, -78, 56, -106, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN, INT8_MIN } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { -84, 107, -69, -121, 115, 67, -66, -99, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MIN, INT8_MIN, 0, INT8_MAX, INT8_MAX } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { -4958, 14866, 19652, 23995, 30942, 29808, -16384, -13500 },
      { -112, 81, 83, -110, 11, -42, 126, 38, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MIN } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { 27108, 25215, 16384, 20145, 11244, 32766, -9303, 0 },
      { -8, -106, 126, -42, 19, 2, -77, 21, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MIN, 0 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37 },
      { -13981, 31996, 16749, -10922, 4066, 10455, 23616, 1648 },
      { 2, -49, -89, -13, -75, -100, 79, -37, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MIN, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX } },
  };

  /* The struct fields are ordered r, a and r_, matching the argument order of the call. The lower
     half comes from a 64-bit load, the wide input from a 128-bit load, and the combined result is
     compared with a 128-bit load of r_. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t r = quarn_vld1_s8(test_vec[i].r);
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    /* The first argument supplies the lower half and the second the values to narrow. Swapping
       them would move r's lanes to the top and fail every row. */
    quarn_int8x16_t r_ = quarn_vqmovn_high_s16(r, a);
    quarn_test_arm_neon_assert_equal_i8x16(r_, quarn_vld1q_s8(test_vec[i].r_));
  }
  return 0;
}

/* Checks the high-half signed 32-to-16-bit narrow: four kept 16-bit lanes followed by four
   saturated narrows of 32-bit inputs. */
static int
test_quarn_vqmovn_high_s32(void) {
  static const struct {
    int16_t r[4];
    /* In the second row, -2147483647 and 2147483646 clamp to INT16_MIN and INT16_MAX, while 128
       and -128 fit and are copied into lanes 6 and 7. */
    int32_t a[4];
    /* Lanes 0 to 3 repeat r exactly. For example, r's 32766 and 128 in row two survive even though
       they sit next to clamped values. */
    int16_t r_[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn_high vqmovn_high_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { -1, 1, INT32_MIN, INT32_MAX },
      { 0, -1, 1, INT16_MIN, -1, 1, INT16_MIN, INT16_MAX } },
    { { INT16_MAX, -32767, 32766, 128 },
      { -2147483647, 2147483646, 128, -128 },
      { INT16_MAX, -32767, 32766, 128, INT16_MIN, INT16_MAX, 128, -128 } },
    { { -5017, -14069, 640, -31371 },
      { -1, 349146110, -32768, 0 },
      { -5017, -14069, 640, -31371, -1, INT16_MAX, INT16_MIN, 0 } },
    { { -21775, 25864, 17564, 1708 },
      { -1049118985, 221116331, 420050826, 1 },
      { -21775, 25864, 17564, 1708, INT16_MIN, INT16_MAX, INT16_MAX, 1 } },
    { { -8164, -244, 21441, 256 },
      { -2011289337, -2037907534, 315129400, 810393494 },
      { -8164, -244, 21441, 256, INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX } },
    { { -10886, 255, 32766, -4945 },
      { -926509876, 1515046994, -128, 0 },
      { -10886, 255, 32766, -4945, INT16_MIN, INT16_MAX, -128, 0 } },
    { { 24492, -27797, 5051, 4487 },
      { 1864224627, 1751549763, -1748343874, 779974557 },
      { 24492, -27797, 5051, 4487, INT16_MAX, INT16_MAX, INT16_MIN, INT16_MAX } },
    { { 27873, -31758, 3761, -3474 },
      { 65535, 32768, 1926310219, 876413432 },
      { 27873, -31758, 3761, -3474, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX } },
  };

  /* The flow is the same as in the 8-bit test: the kept half is loaded at 64 bits, the input at
     128 bits, and the combined result is compared as a 128-bit vector. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t r = quarn_vld1_s16(test_vec[i].r);
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int16x8_t r_ = quarn_vqmovn_high_s32(r, a);
    quarn_test_arm_neon_assert_equal_i16x8(r_, quarn_vld1q_s16(test_vec[i].r_));
  }
  return 0;
}

/* Checks the high-half signed 64-to-32-bit narrow: two kept lanes, then two saturated narrows. */
static int
test_quarn_vqmovn_high_s64(void) {
  static const struct {
    int32_t r[2];
    /* Edge rows: 2147483647 fits and is kept, while 2147483648 clamps, so both give INT32_MAX in
       row four. In the last row, -2147483649, one below INT32_MIN, clamps to INT32_MIN. */
    int64_t a[2];
    /* The first two lanes always copy r. In the second row, r already holds INT32_MIN, and that
       value is copied, not produced by saturation. */
    int32_t r_[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn_high vqmovn_high_s64 --seed 1 --rows 8 */
    { { 0, -1 },
      { INT64_C(-1), INT64_C(1) },
      { 0, -1, -1, 1 } },
    { { 1, INT32_MIN },
      { INT64_MIN, INT64_MAX },
      { 1, INT32_MIN, INT32_MIN, INT32_MAX } },
    { { INT32_MAX, -2147483647 },
      { INT64_C(-9223372036854775807), INT64_C(9223372036854775806) },
      { INT32_MAX, -2147483647, INT32_MIN, INT32_MAX } },
    { { 2147483646, 128 },
      { INT64_C(2147483647), INT64_C(2147483648) },
      { 2147483646, 128, INT32_MAX, INT32_MAX } },
    { { 1703865447, -297613045 },
      { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      { 1703865447, -297613045, INT32_MIN, INT32_MIN } },
    { { -1, 349146110 },
      { INT64_C(9223372036854775806), INT64_C(4294967295) },
      { -1, 349146110, INT32_MAX, INT32_MAX } },
    { { 1462479601, 1945068808 },
      { INT64_C(1501835286251455644), INT64_C(2270958130545493676) },
      { 1462479601, 1945068808, INT32_MAX, INT32_MAX } },
    { { -1049118985, 221116331 },
      { INT64_C(-41544050003052662), INT64_C(-2147483649) },
      { -1049118985, 221116331, INT32_MIN, INT32_MIN } },
  };

  /* Two-lane vectors of each width are combined into one four-lane result, which is checked as a
     single 128-bit vector. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t r = quarn_vld1_s32(test_vec[i].r);
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int32x4_t r_ = quarn_vqmovn_high_s64(r, a);
    quarn_test_arm_neon_assert_equal_i32x4(r_, quarn_vld1q_s32(test_vec[i].r_));
  }
  return 0;
}

/* Checks the high-half unsigned 16-to-8-bit narrow. The upper lanes get min(value, 255), and there
   is no lower bound to clamp. */
static int
test_quarn_vqmovn_high_u16(void) {
  static const struct {
    uint8_t r[8];
    /* In the first row, 255 is kept, 256 clamps to UINT8_MAX, and 127 and 128 pass through.
       UINT16_MAX and 65534 both clamp. */
    uint16_t a[8];
    /* The lower eight lanes repeat r, including values above 127 such as 254 and 129, which are
       unsigned and stay as they are. */
    uint8_t r_[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn_high vqmovn_high_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 1, 2, UINT16_MAX, 65534, 127, 128, 255, 256 },
      { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 1, 2, UINT8_MAX, UINT8_MAX, 127, 128, UINT8_MAX, UINT8_MAX } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 32767, 32768, 32769, 0, 1, 2, UINT16_MAX, 65534 },
      { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 1, 2, UINT8_MAX, UINT8_MAX } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      { 103, 11, 128, 117, 2, 254, 1, 16, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 128 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { 28, 12, 193, 64, 7, 178, 56, 150, UINT8_MAX, 127, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { 172, 107, 187, 135, 115, 67, 190, 157, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 128, UINT8_MAX, UINT8_MAX } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 60578, 14866, 19652, 23995, 30942, 29808, 32769, 52036 },
      { 144, 81, 83, 146, 11, 214, 128, 38, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 27108, 25215, 128, 20145, 11244, 2, 56233, 0 },
      { 248, 150, 128, 214, 19, 15, 179, 21, UINT8_MAX, UINT8_MAX, 128, UINT8_MAX, UINT8_MAX, 2, UINT8_MAX, 0 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219 },
      { 51555, 31996, 16749, 54614, 4066, 10455, 23616, 1648 },
      { 15, 207, 167, 243, 181, 156, 79, 219, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
  };

  /* The lower half comes from a 64-bit load of r and the wide input from a 128-bit load of a. The
     16-lane result is compared with a 128-bit load of r_. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t r = quarn_vld1_u8(test_vec[i].r);
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint8x16_t r_ = quarn_vqmovn_high_u16(r, a);
    quarn_test_arm_neon_assert_equal_u8x16(r_, quarn_vld1q_u8(test_vec[i].r_));
  }
  return 0;
}

/* Checks the high-half unsigned 32-to-16-bit narrow: four kept lanes, then four narrows with
   min(value, 65535). */
static int
test_quarn_vqmovn_high_u32(void) {
  static const struct {
    uint16_t r[4];
    /* In the second row, 65535 fits exactly and 65536 is the first value that clamps. 255 and 256
       are copied through. */
    uint32_t a[4];
    /* In the last row, zeros in a stay zero in lanes 4 and 5, while the larger inputs clamp to
       UINT16_MAX. */
    uint16_t r_[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn_high vqmovn_high_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { 1, 2, UINT32_MAX, 4294967294U },
      { 0, 1, 2, UINT16_MAX, 1, 2, UINT16_MAX, UINT16_MAX } },
    { { 65534, 127, 128, 255 },
      { 255, 256, 65535, 65536 },
      { 65534, 127, 128, 255, 255, 256, UINT16_MAX, UINT16_MAX } },
    { { 60519, 51467, 640, 34165 },
      { 2147483648U, 349146110, 65535, 33 },
      { 60519, 51467, 640, 34165, UINT16_MAX, UINT16_MAX, UINT16_MAX, 33 } },
    { { 43761, 25864, 17564, 1708 },
      { 3245848311U, 221116331, 420050826, 31 },
      { 43761, 25864, 17564, 1708, UINT16_MAX, UINT16_MAX, UINT16_MAX, 31 } },
    { { 57372, 65292, 21441, 65534 },
      { 2283677959U, 2257059762U, 315129400, 810393494 },
      { 57372, 65292, 21441, 65534, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 54650, 127, 0, 60591 },
      { 3368457420U, 1515046994, 33, 65536 },
      { 54650, 127, 0, 60591, UINT16_MAX, UINT16_MAX, 33, UINT16_MAX } },
    { { 24492, 37739, 5051, 4487 },
      { 1864224627, 1751549763, 2546623422U, 779974557 },
      { 24492, 37739, 5051, 4487, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 27873, 33778, 3761, 62062 },
      { 0, 0, 1926310219, 876413432 },
      { 27873, 33778, 3761, 62062, 0, 0, UINT16_MAX, UINT16_MAX } },
  };

  /* The pattern is the same as in the other high-half tests, with 16-bit kept lanes and 32-bit
     inputs. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t r = quarn_vld1_u16(test_vec[i].r);
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint16x8_t r_ = quarn_vqmovn_high_u32(r, a);
    quarn_test_arm_neon_assert_equal_u16x8(r_, quarn_vld1q_u16(test_vec[i].r_));
  }
  return 0;
}

/* Checks the high-half unsigned 64-to-32-bit narrow: two kept lanes, then two narrows with
   min(value, UINT32_MAX). */
static int
test_quarn_vqmovn_high_u64(void) {
  static const struct {
    uint32_t r[2];
    /* In the third row, 4294967295 fits and 4294967296 clamps, and both give UINT32_MAX. The two
       64s in the sixth row pass through unchanged. */
    uint64_t a[2];
    /* Lanes 0 and 1 repeat r even when r already holds UINT32_MAX, as in the second row. */
    uint32_t r_[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon qmovn_high vqmovn_high_u64 --seed 1 --rows 8 */
    { { 0, 1 },
      { UINT64_C(1), UINT64_C(2) },
      { 0, 1, 1, 2 } },
    { { 2, UINT32_MAX },
      { UINT64_MAX, UINT64_C(18446744073709551614) },
      { 2, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 4294967294U, 255 },
      { UINT64_C(4294967295), UINT64_C(4294967296) },
      { 4294967294U, 255, UINT32_MAX, UINT32_MAX } },
    { { 256, 65535 },
      { UINT64_C(9223372036854775807), UINT64_C(9223372036854775808) },
      { 256, 65535, UINT32_MAX, UINT32_MAX } },
    { { 1703865447, 3997354251U },
      { UINT64_C(14072917602864530048), UINT64_C(9648886400068060533) },
      { 1703865447, 3997354251U, UINT32_MAX, UINT32_MAX } },
    { { 2147483648U, 349146110 },
      { UINT64_C(64), UINT64_C(64) },
      { 2147483648U, 349146110, 64, 64 } },
    { { 1462479601, 1945068808 },
      { UINT64_C(1501835286251455644), UINT64_C(2270958130545493676) },
      { 1462479601, 1945068808, UINT32_MAX, UINT32_MAX } },
    { { 3245848311U, 221116331 },
      { UINT64_C(18405200023706498954), UINT64_C(4294967296) },
      { 3245848311U, 221116331, UINT32_MAX, UINT32_MAX } },
  };

  /* Two-lane vectors are combined into a four-lane result, and all four lanes are checked at once. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t r = quarn_vld1_u32(test_vec[i].r);
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    quarn_uint32x4_t r_ = quarn_vqmovn_high_u64(r, a);
    quarn_test_arm_neon_assert_equal_u32x4(r_, quarn_vld1q_u32(test_vec[i].r_));
  }
  return 0;
}

/* Each entry pairs one of the six high-half narrow tests with its name. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vqmovn_high_s16, "vqmovn_high_s16" },
  { test_quarn_vqmovn_high_s32, "vqmovn_high_s32" },
  { test_quarn_vqmovn_high_s64, "vqmovn_high_s64" },
  { test_quarn_vqmovn_high_u16, "vqmovn_high_u16" },
  { test_quarn_vqmovn_high_u32, "vqmovn_high_u32" },
  { test_quarn_vqmovn_high_u64, "vqmovn_high_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
