/* Long absolute difference: |a - b| exact in lanes of twice the width. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/abdl.h"
#include "test/arm/neon/test-neon.h"

/* Checks the widening absolute-difference routines for signed and unsigned 8-, 16- and 32-bit
   lanes against fixed tables of expected results. Every test follows the same path: it loads a
   row's a and b inputs into narrow vectors, calls the routine under test, loads the expected row
   into a vector with lanes twice as wide, and compares the two whole vectors. The test functions
   share no state, so they can run in any order. The table at the end pairs each test with its
   name. */
static int
test_quarn_vabdl_s8(void) {
  /* Each row holds inputs a and b and an expected r, where r[k] is |a[k] - b[k]| in the doubled
     type. The first two rows walk the extremes. INT8_MIN against INT8_MAX gives 255, and 1 against
     INT8_MIN gives 129. Neither value fits in int8_t, which is why the result lanes are 16 bits. */
  static const struct {
    int8_t a[8];
    int8_t b[8];
    /* r is signed, but every expected value is non-negative, up to 255 for the full-range pair, so
       int16_t holds all of them. */
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon abdl vabdl_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64 },
      { 1, 2, 129, 255, 254, 253, 62, 128 } },
    { { INT8_MAX, -127, 126, 64, -64, 2, -2, 0 },
      { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2 },
      { 255, 254, 253, 62, 128, 66, 4, 2 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -15, 8, -100, -84, -9, -85, -118, 126 },
      { 118, 3, 28, 201, 10, 83, 117, 128 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 122, 2, -64, -81, -52, 82, 126, -2 },
      { 94, 10, 1, 17, 59, 160, 70, 104 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { -31, -14, -79, 110, 64, -2, 75, -8 },
      { 53, 121, 10, 231, 51, 69, 141, 91 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { -94, 18, -60, -69, -34, 112, -2, 68 },
      { 18, 63, 143, 41, 45, 154, 128, 30 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 20, 233, 125, 37, 39, 129, 10, 105 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37 },
      { 99, -4, 109, 86, -30, -41, 64, 112 },
      { 97, 45, 198, 99, 45, 59, 15, 149 } },
  };

  /* The bound comes from the table itself, so rows can be added or removed without updating a
     count. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t b = quarn_vld1_s8(test_vec[i].b);
    /* The expected values require the exact difference. With a = 127 and b = -128 the lane must
       read 255, which an 8-bit subtraction would wrap to -1. */
    quarn_int16x8_t r = quarn_vabdl_s8(a, b);
    /* The expected row goes through the wide loader, so one comparison covers all eight result
       lanes at once instead of checking lane by lane. */
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  /* Returns 0 once every row has gone through the assertion above. */
  return 0;
}

static int
test_quarn_vabdl_s16(void) {
  /* Each array holds eight entries, but the input vectors have only four 16-bit lanes, so only the
     first four columns are used and the trailing zeros are filler. INT16_MIN against INT16_MAX
     gives 65535, and 1 against INT16_MIN gives 32769; both are above INT16_MAX. */
  static const struct {
    int16_t a[8];
    int16_t b[8];
    int32_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon abdl vabdl_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, 0, 0, 0, 0 },
      { -1, 1, INT16_MIN, INT16_MAX, 0, 0, 0, 0 },
      { 1, 2, 32769, 65535, 0, 0, 0, 0 } },
    { { INT16_MAX, -32767, 32766, 128, 0, 0, 0, 0 },
      { INT16_MIN, INT16_MAX, -32767, 32766, 0, 0, 0, 0 },
      { 65535, 65534, 65533, 32638, 0, 0, 0, 0 } },
    { { -5017, -14069, 640, -31371, 0, 0, 0, 0 },
      { INT16_MAX, -29698, 32766, -129, 0, 0, 0, 0 },
      { 37784, 15629, 32126, 31242, 0, 0, 0, 0 } },
    { { -21775, 25864, 17564, 1708, 0, 0, 0, 0 },
      { -18697, -2133, 30602, 256, 0, 0, 0, 0 },
      { 3078, 27997, 13038, 1452, 0, 0, 0, 0 } },
    { { -8164, -244, 21441, 256, 0, 0, 0, 0 },
      { 10503, -78, 32312, -24682, 0, 0, 0, 0 },
      { 18667, 166, 10871, 24938, 0, 0, 0, 0 } },
    { { -10886, 255, 32766, -4945, 0, 0, 0, 0 },
      { -27444, -14254, INT16_MIN, -129, 0, 0, 0, 0 },
      { 16558, 14509, 65534, 4816, 0, 0, 0, 0 } },
    { { 24492, -27797, 5051, 4487, 0, 0, 0, 0 },
      { -12429, -30909, 25534, 30621, 0, 0, 0, 0 },
      { 36921, 3112, 20483, 26134, 0, 0, 0, 0 } },
    { { 27873, -31758, 3761, -3474, 0, 0, 0, 0 },
      { -128, 0, 10571, 504, 0, 0, 0, 0 },
      { 28001, 31758, 6810, 3978, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* These loads take the first four entries of a and b, and the 32x4 comparison below likewise
       uses only the first four entries of r. */
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    quarn_int32x4_t r = quarn_vabdl_s16(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vabdl_s32(void) {
  /* Only the first two columns feed the two-lane 32-bit vectors. INT32_MAX against INT32_MIN gives
     4294967295, and -2147483647 against INT32_MAX gives 4294967294, so the results need 64-bit
     lanes. The INT64_C wrappers give the constants a 64-bit type. */
  static const struct {
    int32_t a[8];
    int32_t b[8];
    int64_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon abdl vabdl_s32 --seed 1 --rows 8 */
    { { 0, -1, 0, 0, 0, 0, 0, 0 },
      { -1, 1, 0, 0, 0, 0, 0, 0 },
      { INT64_C(1), INT64_C(2), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
    { { INT32_MAX, -2147483647, 0, 0, 0, 0, 0, 0 },
      { INT32_MIN, INT32_MAX, 0, 0, 0, 0, 0, 0 },
      { INT64_C(4294967295), INT64_C(4294967294), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
    { { 1703865447, -297613045, 0, 0, 0, 0, 0, 0 },
      { -1877671296, 304579957, 0, 0, 0, 0, 0, 0 },
      { INT64_C(3581536743), INT64_C(602193002), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
    { { -1, 349146110, 0, 0, 0, 0, 0, 0 },
      { -32768, 0, 0, 0, 0, 0, 0, 0 },
      { INT64_C(32767), INT64_C(349146110), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
    { { 1462479601, 1945068808, 0, 0, 0, 0, 0, 0 },
      { 1546273948, 1056114348, 0, 0, 0, 0, 0, 0 },
      { INT64_C(83794347), INT64_C(888954460), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
    { { -1049118985, 221116331, 0, 0, 0, 0, 0, 0 },
      { 420050826, 1, 0, 0, 0, 0, 0, 0 },
      { INT64_C(1469169811), INT64_C(221116330), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
    { { 1222434844, 1459552012, 0, 0, 0, 0, 0, 0 },
      { 3494849, -32768, 0, 0, 0, 0, 0, 0 },
      { INT64_C(1218939995), INT64_C(1459584780), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
    { { -2011289337, -2037907534, 0, 0, 0, 0, 0, 0 },
      { 315129400, 810393494, 0, 0, 0, 0, 0, 0 },
      { INT64_C(2326418737), INT64_C(2848301028), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    /* Row three traced: 1703865447 - (-1877671296) = 3581536743. That is past INT32_MAX, so only
       the widened lane can hold the expected value. */
    quarn_int64x2_t r = quarn_vabdl_s32(a, b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vabdl_u8(void) {
  /* For unsigned lanes the result is the larger value minus the smaller, so argument order does
     not matter. 2 against UINT8_MAX gives 253, and UINT8_MAX against 254 gives 1. The largest
     possible difference, 255, would still fit in 8 bits, but the result lanes are 16 bits wide. */
  static const struct {
    uint8_t a[8];
    uint8_t b[8];
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon abdl vabdl_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 1, 2, UINT8_MAX, 254, 127, 128, 129, 64 },
      { 1, 1, 253, 1, 127, 1, 1, 65 } },
    { { 254, 127, 128, 129, 64, 15, 16, 0 },
      { UINT8_MAX, 254, 127, 128, 129, 64, 15, 16 },
      { 1, 127, 1, 1, 65, 49, 1, 16 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 241, 8, 156, 172, 247, 171, 138, 128 },
      { 138, 3, 28, 55, 245, 83, 137, 112 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 122, 15, 64, 175, 204, 82, 128, 16 },
      { 94, 3, 129, 111, 197, 96, 72, 134 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 53, 135, 10, 25, 14, 51, 115, 91 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 162, 18, 196, 187, 222, 112, 16, 68 },
      { 18, 63, 113, 41, 211, 102, 112, 30 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 228, 127, 2, 177, 236, 127, 169, 128 },
      { 20, 23, 126, 37, 217, 112, 10, 107 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219 },
      { 99, 252, 109, 86, 226, 215, 64, 112 },
      { 84, 45, 58, 157, 45, 59, 15, 107 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    /* A plain unsigned subtraction a - b wraps when b is larger; 1 - 2 would give 255 in 8 bits.
       The table expects 1, so the routine must choose the order per lane. */
    quarn_uint16x8_t r = quarn_vabdl_u8(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vabdl_u16(void) {
  /* Four live columns again, followed by zero filler. Row two has 127 against 65534, giving 65407,
     a case where b is far above a. */
  static const struct {
    uint16_t a[8];
    uint16_t b[8];
    uint32_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon abdl vabdl_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 0, 0, 0, 0 },
      { 1, 2, UINT16_MAX, 65534, 0, 0, 0, 0 },
      { 1, 1, 65533, 1, 0, 0, 0, 0 } },
    { { 65534, 127, 128, 255, 0, 0, 0, 0 },
      { UINT16_MAX, 65534, 127, 128, 0, 0, 0, 0 },
      { 1, 65407, 1, 127, 0, 0, 0, 0 } },
    { { 60519, 51467, 640, 34165, 0, 0, 0, 0 },
      { 32768, 35838, 32768, 32769, 0, 0, 0, 0 },
      { 27751, 15629, 32128, 1396, 0, 0, 0, 0 } },
    { { 43761, 25864, 17564, 1708, 0, 0, 0, 0 },
      { 46839, 63403, 30602, 128, 0, 0, 0, 0 },
      { 3078, 37539, 13038, 1580, 0, 0, 0, 0 } },
    { { 57372, 65292, 21441, 65534, 0, 0, 0, 0 },
      { 10503, 65458, 32312, 40854, 0, 0, 0, 0 },
      { 46869, 166, 10871, 24680, 0, 0, 0, 0 } },
    { { 54650, 127, 0, 60591, 0, 0, 0, 0 },
      { 38092, 51282, 32769, 32769, 0, 0, 0, 0 },
      { 16558, 51155, 32769, 27822, 0, 0, 0, 0 } },
    { { 24492, 37739, 5051, 4487, 0, 0, 0, 0 },
      { 53107, 34627, 25534, 30621, 0, 0, 0, 0 },
      { 28615, 3112, 20483, 26134, 0, 0, 0, 0 } },
    { { 27873, 33778, 3761, 62062, 0, 0, 0, 0 },
      { 0, 128, 10571, 504, 0, 0, 0, 0 },
      { 27873, 33650, 6810, 61558, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    quarn_uint32x4_t r = quarn_vabdl_u16(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vabdl_u32(void) {
  /* Two live columns. 255 against 4294967294 gives 4294967039, and 2147483648 against 65535 gives
     2147418113. */
  static const struct {
    uint32_t a[8];
    uint32_t b[8];
    uint64_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon abdl vabdl_u32 --seed 1 --rows 8 */
    { { 0, 1, 0, 0, 0, 0, 0, 0 },
      { 1, 2, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(1), UINT64_C(1), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
    { { 4294967294U, 255, 0, 0, 0, 0, 0, 0 },
      { UINT32_MAX, 4294967294U, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(1), UINT64_C(4294967039), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
    { { 1703865447, 3997354251U, 0, 0, 0, 0, 0, 0 },
      { 2417296000U, 304579957, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(713430553), UINT64_C(3692774294), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
    { { 2147483648U, 349146110, 0, 0, 0, 0, 0, 0 },
      { 65535, 33, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(2147418113), UINT64_C(349146077), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
    { { 1462479601, 1945068808, 0, 0, 0, 0, 0, 0 },
      { 1546273948, 1056114348, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(83794347), UINT64_C(888954460), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
    { { 3245848311U, 221116331, 0, 0, 0, 0, 0, 0 },
      { 420050826, 31, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(2825797485), UINT64_C(221116300), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
    { { 1222434844, 1459552012, 0, 0, 0, 0, 0, 0 },
      { 3494849, 4294967294U, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(1218939995), UINT64_C(2835415282), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
    { { 2283677959U, 2257059762U, 0, 0, 0, 0, 0, 0 },
      { 315129400, 810393494, 0, 0, 0, 0, 0, 0 },
      { UINT64_C(1968548559), UINT64_C(1446666268), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0), UINT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    quarn_uint64x2_t r = quarn_vabdl_u32(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Each test function above appears here once, paired with the name of the intrinsic it checks, so
   a new test needs an entry here too. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vabdl_s8, "vabdl_s8" },
  { test_quarn_vabdl_s16, "vabdl_s16" },
  { test_quarn_vabdl_s32, "vabdl_s32" },
  { test_quarn_vabdl_u8, "vabdl_u8" },
  { test_quarn_vabdl_u16, "vabdl_u16" },
  { test_quarn_vabdl_u32, "vabdl_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
