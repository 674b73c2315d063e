/* Narrowing moves: the low half of each lane's bits, never saturated. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/movn.h"
#include "test/arm/neon/test-neon.h"

/* Tests the narrowing move. It keeps the lower half of each lane's bits and reads them in the
   narrower type, with no saturation or rounding. Each test loads a 128-bit row of wide lanes with
   vld1q, narrows it to a 64-bit vector, and compares with the expected row, loaded with vld1 of
   the narrow type. The first two rows use values chosen so truncation and saturation disagree:
   values just past the narrow range, the type's MIN and MAX, and -1. The other rows show the
   truncated random values. Unsigned tests follow the same rule, with results read as unsigned. */
static int
test_quarn_vmovn_s16(void) {
  /* Eight int16_t lanes narrow to eight int8_t lanes. Each keeps its low byte, which is then read
     as two's complement. */
  static const struct {
    int16_t a[8];
    int8_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movn vmovn_s16 --seed 1 --rows 8 */
    { { 261, 255, 384, INT16_MIN, INT16_MAX, -1, 128, 0 },
      { 5, -1, INT8_MIN, 0, -1, -1, INT8_MIN, 0 } },
    { { 255, 384, INT16_MIN, INT16_MAX, -1, 128, 0, 261 },
      { -1, INT8_MIN, 0, -1, -1, INT8_MIN, 0, 5 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 28, 12, -63, 0, 7, -78, 56, -106 } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { 122, -1, -2, -81, -52, 82, 0, INT8_MAX } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { -84, 107, -69, -121, 115, 67, -66, -99 } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { -31, -14, -79, 110, INT8_MIN, 0, 75, -8 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -112, 81, 83, -110, 11, -42, -1, 38 } },
    { { -4958, 14866, 19652, 23995, 30942, 29808, -16384, -13500 },
      { -94, 18, -60, -69, -34, 112, 0, 68 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    /* Row one traced: 261 = 0x0105 gives 5, 384 = 0x0180 gives 0x80 = INT8_MIN, INT16_MAX = 0x7FFF
       gives 0xFF = -1, and INT16_MIN = 0x8000 gives 0. A saturating narrow would give 127 for 261
       and -128 for INT16_MIN instead. */
    quarn_int8x8_t r = quarn_vmovn_s16(a);
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovn_s32(void) {
  /* Four int32_t lanes narrow to four int16_t lanes. 65541 = 65536 + 5 keeps 5, and 98304 =
     0x18000 keeps 0x8000 = INT16_MIN. */
  static const struct {
    int32_t a[4];
    int16_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movn vmovn_s32 --seed 1 --rows 8 */
    { { 65541, 65535, 98304, INT32_MIN },
      { 5, -1, INT16_MIN, 0 } },
    { { INT32_MAX, -1, 32768, 0 },
      { -1, -1, INT16_MIN, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { -21775, 25864, 17564, 1708 } },
    { { -1049118985, 221116331, 420050826, 1 },
      { -18697, -2133, 30602, 1 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { -8164, -244, 21441, INT16_MIN } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { 10503, -78, 32312, -24682 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -10886, 0, -128, -4945 } },
    { { -926509876, 1515046994, -128, 0 },
      { -27444, -14254, -128, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    /* In row seven, -1073741824 = 0xC0000000 has zero low bits and narrows to 0, while -128 fits
       and stays -128. */
    quarn_int16x4_t r = quarn_vmovn_s32(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovn_s64(void) {
  static const struct {
    /* Two int64_t lanes narrow to two int32_t lanes. INT64_C keeps each wide literal 64-bit typed. */
    int64_t a[2];
    int32_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movn vmovn_s64 --seed 1 --rows 8 */
    { { INT64_C(4294967301), INT64_C(4294967295) },
      { 5, -1 } },
    { { INT64_C(6442450944), INT64_MIN },
      { INT32_MIN, 0 } },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      { -1, 349146110 } },
    { { INT64_C(9223372036854775806), INT64_C(4294967295) },
      { -2, -1 } },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424) },
      { 1462479601, 1945068808 } },
    { { INT64_C(1501835286251455644), INT64_C(2270958130545493676) },
      { 1546273948, 1056114348 } },
    { { INT64_C(883620860755687159), INT64_C(-5279996746373662805) },
      { -1049118985, 221116331 } },
    { { INT64_C(-41544050003052662), INT64_C(-2147483649) },
      { 420050826, INT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    /* 4294967301 = 2^32 + 5 gives 5. 6442450944 = 0x180000000 gives 0x80000000 = INT32_MIN.
       INT64_MIN and INT64_MAX give 0 and -1. In row eight, -2147483649 has low bits 0x7FFFFFFF and
       becomes INT32_MAX, a negative input turning positive. */
    quarn_int32x2_t r = quarn_vmovn_s64(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovn_u16(void) {
  static const struct {
    /* These are the unsigned counterparts. The low byte is read as 0 to 255, so 384 gives 128
       here, not INT8_MIN. */
    uint16_t a[8];
    uint8_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movn vmovn_u16 --seed 1 --rows 8 */
    { { 261, 255, 384, 0, UINT16_MAX, UINT16_MAX, 128, 0 },
      { 5, UINT8_MAX, 128, 0, UINT8_MAX, UINT8_MAX, 128, 0 } },
    { { 255, 384, 0, UINT16_MAX, UINT16_MAX, 128, 0, 261 },
      { UINT8_MAX, 128, 0, UINT8_MAX, UINT8_MAX, 128, 0, 5 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 28, 12, 193, 254, 7, 178, 56, 150 } },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { 122, 127, 0, 175, 204, 82, 1, 1 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 172, 107, 187, 135, 115, 67, 190, 157 } },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { 225, 242, 177, 110, 0, 128, 75, 248 } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 144, 81, 83, 146, 11, 214, UINT8_MAX, 38 } },
    { { 60578, 14866, 19652, 23995, 30942, 29808, 32769, 52036 },
      { 162, 18, 196, 187, 222, 112, 1, 68 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    /* 32769 = 0x8001 gives 1, and UINT16_MAX gives UINT8_MAX. Values that already fit, such as 255
       and 128, are unchanged. */
    quarn_uint8x8_t r = quarn_vmovn_u16(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovn_u32(void) {
  static const struct {
    /* Four uint32_t lanes narrow to uint16_t. 65541 gives 5, 98304 gives 32768, and UINT32_MAX
       gives UINT16_MAX. */
    uint32_t a[4];
    uint16_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movn vmovn_u32 --seed 1 --rows 8 */
    { { 65541, 65535, 98304, 0 },
      { 5, UINT16_MAX, 32768, 0 } },
    { { UINT32_MAX, UINT32_MAX, 32768, 0 },
      { UINT16_MAX, UINT16_MAX, 32768, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 43761, 25864, 17564, 1708 } },
    { { 3245848311U, 221116331, 420050826, 31 },
      { 46839, 63403, 30602, 31 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 57372, 65292, 21441, 65534 } },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      { 10503, 65458, 32312, 40854 } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { 54650, 2, UINT16_MAX, 60591 } },
    { { 3368457420U, 1515046994, 33, 65536 },
      { 38092, 51282, 33, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    /* In row eight, 65536 = 0x10000 has zero low bits, so its lane is 0 rather than UINT16_MAX. */
    quarn_uint16x4_t r = quarn_vmovn_u32(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovn_u64(void) {
  static const struct {
    /* Two uint64_t lanes narrow to uint32_t. In row three, 11168034603498703870 is the same bit
       pattern as -7278709470210847746 in the signed test, and narrows to the same 349146110. */
    uint64_t a[2];
    uint32_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movn vmovn_u64 --seed 1 --rows 8 */
    { { UINT64_C(4294967301), UINT64_C(4294967295) },
      { 5, UINT32_MAX } },
    { { UINT64_C(6442450944), UINT64_C(0) },
      { 2147483648U, 0 } },
    { { UINT64_C(4294967295), UINT64_C(11168034603498703870) },
      { UINT32_MAX, 349146110 } },
    { { UINT64_C(64), UINT64_C(64) },
      { 64, 64 } },
    { { UINT64_C(15040563541741120241), UINT64_C(16312908901713405192) },
      { 1462479601, 1945068808 } },
    { { UINT64_C(1501835286251455644), UINT64_C(2270958130545493676) },
      { 1546273948, 1056114348 } },
    { { UINT64_C(883620860755687159), UINT64_C(13166747327335888811) },
      { 3245848311U, 221116331 } },
    { { UINT64_C(18405200023706498954), UINT64_C(4294967296) },
      { 420050826, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    /* 4294967296 = 2^32 narrows to 0, and 6442450944 narrows to 2147483648U, the value that the
       signed test reads as INT32_MIN. */
    quarn_uint32x2_t r = quarn_vmovn_u64(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* The six narrowing tests are listed by source element type with their name strings. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmovn_s16, "vmovn_s16" },
  { test_quarn_vmovn_s32, "vmovn_s32" },
  { test_quarn_vmovn_s64, "vmovn_s64" },
  { test_quarn_vmovn_u16, "vmovn_u16" },
  { test_quarn_vmovn_u32, "vmovn_u32" },
  { test_quarn_vmovn_u64, "vmovn_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
