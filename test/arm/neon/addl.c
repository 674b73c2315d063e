/* Long additions: narrow lanes widened, then added exactly. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/addl.h"
#include "test/arm/neon/test-neon.h"

/* Checks the widening addition routines for signed and unsigned 8-, 16- and 32-bit lanes. Each
   test loads a row's a and b columns into narrow vectors, adds them with the routine under test,
   and compares the wide result vector against the expected row loaded with the wide loader. The
   tables are sized exactly to the lane counts (eight, four and two), so every column is used. The
   tests share no state. */
static int
test_quarn_vaddl_s8(void) {
  /* Each r[k] is a[k] + b[k] in int16_t. The first two rows hold the same edge pairs rotated one
     lane to the left, so each pair is checked in two different lanes. INT8_MIN + INT8_MIN = -256
     and INT8_MAX + INT8_MAX = 254 both fall outside int8_t. INT8_MIN + INT8_MAX = -1 and -1 + 1 =
     0 check cancellation. */
  static const struct {
    int8_t a[8];
    int8_t b[8];
    int16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addl vaddl_s8 --seed 1 --rows 8 */
    { { INT8_MIN, INT8_MAX, INT8_MIN, -1, INT8_MAX, 0, 1, -127 },
      { INT8_MIN, INT8_MAX, INT8_MAX, 1, -1, INT8_MIN, INT8_MAX, 126 },
      { -256, 254, -1, 0, 126, -128, 128, -1 } },
    { { INT8_MAX, INT8_MIN, -1, INT8_MAX, 0, 1, -127, INT8_MIN },
      { INT8_MAX, INT8_MAX, 1, -1, INT8_MIN, INT8_MAX, 126, INT8_MIN },
      { 254, -1, 0, 126, -128, 128, -1, -256 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { -31, -14, -79, 110, 64, -2, 75, -8 },
      { -115, 93, -148, -11, 179, 65, 9, -107 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { -94, 18, -60, -69, -34, 112, -2, 68 },
      { -206, 99, 23, -179, -23, 70, 124, 106 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { -36, 21, 127, -121, -1, -125, -164, 147 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37 },
      { 99, -4, 109, 86, -30, -41, 64, 112 },
      { 101, -53, 20, 73, -105, -141, 143, 75 } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27 },
      { -2, -31, -40, 36, -115, 17, -111, 107 },
      { -128, -158, -163, 129, -147, 46, 16, 80 } },
    { { -75, 121, 81, -86, -2, -64, 24, -34 },
      { -1, -31, -77, 1, -84, -95, -59, 42 },
      { -76, 90, 4, -85, -86, -159, -35, 8 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t b = quarn_vld1_s8(test_vec[i].b);
    /* Row seven, lane 3 traced: 93 + 36 = 129, one past INT8_MAX. An 8-bit add would wrap this to
       -127, but the table expects 129. */
    quarn_int16x8_t r = quarn_vaddl_s8(a, b);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vaddl_s16(void) {
  /* Row two places sums on either side of the 16-bit limit. INT16_MAX + -1 = 32766 stays in range,
     while 1 + INT16_MAX = 32768 is the smallest sum that leaves int16_t. */
  static const struct {
    int16_t a[4];
    int16_t b[4];
    int32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addl vaddl_s16 --seed 1 --rows 8 */
    { { INT16_MIN, INT16_MAX, INT16_MIN, -1 },
      { INT16_MIN, INT16_MAX, INT16_MAX, 1 },
      { -65536, 65534, -1, 0 } },
    { { INT16_MAX, 0, 1, -32767 },
      { -1, INT16_MIN, INT16_MAX, 32766 },
      { 32766, -32768, 32768, -1 } },
    { { -8164, -244, 21441, 256 },
      { 10503, -78, 32312, -24682 },
      { 2339, -322, 53753, -24426 } },
    { { -10886, 255, 32766, -4945 },
      { -27444, -14254, INT16_MIN, -129 },
      { -38330, -13999, -2, -5074 } },
    { { 24492, -27797, 5051, 4487 },
      { -12429, -30909, 25534, 30621 },
      { 12063, -58706, 30585, 35108 } },
    { { 27873, -31758, 3761, -3474 },
      { -128, 0, 10571, 504 },
      { 27745, -31758, 14332, -2970 } },
    { { 5008, -18095, -5037, -13422 },
      { 11531, -6698, 255, 17446 },
      { 16539, -24793, -4782, 4024 } },
    { { -4958, 14866, 19652, 23995 },
      { 30942, 29808, -16384, -13500 },
      { 25984, 44674, 3268, 10495 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    quarn_int32x4_t r = quarn_vaddl_s16(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vaddl_s32(void) {
  /* The two columns match the two 32-bit lanes. INT32_MIN + INT32_MIN = -4294967296 needs bit 32.
     The second row pairs INT32_MIN with INT32_MAX to give -1, and -1 with 1 to give 0. */
  static const struct {
    int32_t a[2];
    int32_t b[2];
    int64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addl vaddl_s32 --seed 1 --rows 8 */
    { { INT32_MIN, INT32_MAX },
      { INT32_MIN, INT32_MAX },
      { INT64_C(-4294967296), INT64_C(4294967294) } },
    { { INT32_MIN, -1 },
      { INT32_MAX, 1 },
      { INT64_C(-1), INT64_C(0) } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { INT64_C(3008753549), INT64_C(3001183156) } },
    { { -1049118985, 221116331 },
      { 420050826, 1 },
      { INT64_C(-629068159), INT64_C(221116332) } },
    { { 1222434844, 1459552012 },
      { 3494849, -32768 },
      { INT64_C(1225929693), INT64_C(1459519244) } },
    { { -2011289337, -2037907534 },
      { 315129400, 810393494 },
      { INT64_C(-1696159937), INT64_C(-1227514040) } },
    { { 1642976634, -1073741824 },
      { -128, 659680431 },
      { INT64_C(1642976506), INT64_C(-414061393) } },
    { { -926509876, 1515046994 },
      { -128, 0 },
      { INT64_C(-926510004), INT64_C(1515046994) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    /* Row three: 1462479601 + 1546273948 = 3008753549. That is above INT32_MAX, so only a 64-bit
       lane holds the expected sum. */
    quarn_int64x2_t r = quarn_vaddl_s32(a, b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vaddl_u8(void) {
  /* UINT8_MAX + UINT8_MAX = 510 is the largest possible sum, and UINT8_MAX + 1 = 256 is the first
     to carry out of 8 bits. The second row repeats the first row's pairs shifted one lane toward
     lane 0, with 0 + 0 filling the last lane. */
  static const struct {
    uint8_t a[8];
    uint8_t b[8];
    uint16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addl vaddl_u8 --seed 1 --rows 8 */
    { { 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, 1, 1 },
      { 0, UINT8_MAX, UINT8_MAX, 1, UINT8_MAX, 0, UINT8_MAX, 254 },
      { 0, 510, 255, 256, 510, 0, 256, 255 } },
    { { UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, 1, 1, 0 },
      { UINT8_MAX, UINT8_MAX, 1, UINT8_MAX, 0, UINT8_MAX, 254, 0 },
      { 510, 255, 256, 510, 0, 256, 255, 0 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 397, 349, 364, 245, 244, 83, 265, 405 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 162, 18, 196, 187, 222, 112, 16, 68 },
      { 306, 99, 279, 333, 233, 326, 144, 106 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 228, 127, 2, 177, 236, 127, 169, 128 },
      { 476, 277, 130, 391, 255, 142, 348, 149 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219 },
      { 99, 252, 109, 86, 226, 215, 64, 112 },
      { 114, 459, 276, 329, 407, 371, 143, 331 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229 },
      { 16, 225, 216, 36, 141, 17, 145, 107 },
      { 146, 352, 349, 129, 365, 46, 272, 336 } },
    { { 181, 121, 81, 170, 16, 64, 24, 222 },
      { 1, 225, 179, 2, 172, 161, 197, 42 },
      { 182, 346, 260, 172, 188, 225, 221, 264 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    quarn_uint16x8_t r = quarn_vaddl_u8(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vaddl_u16(void) {
  /* UINT16_MAX + 1 = 65536 is the first sum that carries out of 16 bits, and UINT16_MAX +
     UINT16_MAX = 131070 is the maximum. */
  static const struct {
    uint16_t a[4];
    uint16_t b[4];
    uint32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addl vaddl_u16 --seed 1 --rows 8 */
    { { 0, UINT16_MAX, 0, UINT16_MAX },
      { 0, UINT16_MAX, UINT16_MAX, 1 },
      { 0, 131070, 65535, 65536 } },
    { { UINT16_MAX, 0, 1, 1 },
      { UINT16_MAX, 0, UINT16_MAX, 65534 },
      { 131070, 0, 65536, 65535 } },
    { { 57372, 65292, 21441, 65534 },
      { 10503, 65458, 32312, 40854 },
      { 67875, 130750, 53753, 106388 } },
    { { 54650, 127, 0, 60591 },
      { 38092, 51282, 32769, 32769 },
      { 92742, 51409, 32769, 93360 } },
    { { 24492, 37739, 5051, 4487 },
      { 53107, 34627, 25534, 30621 },
      { 77599, 72366, 30585, 35108 } },
    { { 27873, 33778, 3761, 62062 },
      { 0, 128, 10571, 504 },
      { 27873, 33906, 14332, 62566 } },
    { { 5008, 47441, 60499, 52114 },
      { 11531, 58838, 255, 17446 },
      { 16539, 106279, 60754, 69560 } },
    { { 60578, 14866, 19652, 23995 },
      { 30942, 29808, 32769, 52036 },
      { 91520, 44674, 52421, 76031 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    quarn_uint32x4_t r = quarn_vaddl_u16(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vaddl_u32(void) {
  /* Row five, lane 1 traced: 1459552012 + 4294967294 = 5754519306, which exceeds UINT32_MAX.
     Truncated to 32 bits it would read 1459552010, so this row catches a result that is not
     widened. */
  static const struct {
    uint32_t a[2];
    uint32_t b[2];
    uint64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addl vaddl_u32 --seed 1 --rows 8 */
    { { 0, UINT32_MAX },
      { 0, UINT32_MAX },
      { UINT64_C(0), UINT64_C(8589934590) } },
    { { 0, UINT32_MAX },
      { UINT32_MAX, 1 },
      { UINT64_C(4294967295), UINT64_C(4294967296) } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { UINT64_C(3008753549), UINT64_C(3001183156) } },
    { { 3245848311U, 221116331 },
      { 420050826, 31 },
      { UINT64_C(3665899137), UINT64_C(221116362) } },
    { { 1222434844, 1459552012 },
      { 3494849, 4294967294U },
      { UINT64_C(1225929693), UINT64_C(5754519306) } },
    { { 2283677959U, 2257059762U },
      { 315129400, 810393494 },
      { UINT64_C(2598807359), UINT64_C(3067453256) } },
    { { 1642976634, 2 },
      { UINT32_MAX, 659680431 },
      { UINT64_C(5937943929), UINT64_C(659680433) } },
    { { 3368457420U, 1515046994 },
      { 33, 65536 },
      { UINT64_C(3368457453), UINT64_C(1515112530) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    quarn_uint64x2_t r = quarn_vaddl_u32(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Each test function above appears here once, paired with the name of the intrinsic it checks, so
   a new test needs an entry here too. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vaddl_s8, "vaddl_s8" },
  { test_quarn_vaddl_s16, "vaddl_s16" },
  { test_quarn_vaddl_s32, "vaddl_s32" },
  { test_quarn_vaddl_u8, "vaddl_u8" },
  { test_quarn_vaddl_u16, "vaddl_u16" },
  { test_quarn_vaddl_u32, "vaddl_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
