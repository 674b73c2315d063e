/* Long subtractions: narrow lanes widened, then subtracted (unsigned lanes
 * wrap in the wide lane). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/subl.h"
#include "test/arm/neon/test-neon.h"

/* Checks the six long-subtraction operations: signed and unsigned lanes of 8, 16 and 32 bits, each
   giving lanes of twice the width. Each test loads the two narrow operand rows with the 64-bit
   vld1 loaders and calls vsubl. It loads the expected wide row with the 128-bit vld1q loader and
   compares exactly with the integer assert for that shape. The first two rows of each table use
   the type's minimum, maximum, zero and ±1 values, to hit the largest differences and the unsigned
   wrap. The remaining rows hold ordinary mixed values. */
static int
test_quarn_vsubl_s8(void) {
  /* a and b are the narrow operands; r holds the same number of lanes at double width, so r[i]
     must equal a[i] minus b[i] computed in the wide type. */
  static const struct {
    int8_t a[8];
    int8_t b[8];
    int16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subl vsubl_s8 --seed 1 --rows 8 */
    { { INT8_MIN, INT8_MAX, 0, 0, INT8_MAX, INT8_MIN, -1, 1 },
      { INT8_MAX, INT8_MIN, INT8_MAX, 1, INT8_MAX, 0, INT8_MIN, -1 },
      { -255, 255, -127, -1, 0, -128, 127, 2 } },
    { { INT8_MAX, 0, 0, INT8_MAX, INT8_MIN, -1, 1, INT8_MIN },
      { INT8_MIN, INT8_MAX, 1, INT8_MAX, 0, INT8_MIN, -1, INT8_MAX },
      { 255, -127, -1, 0, -128, 127, 2, -255 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { -31, -14, -79, 110, 64, -2, 75, -8 },
      { -53, 121, 10, -231, 51, 69, -141, -91 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { -94, 18, -60, -69, -34, 112, -2, 68 },
      { -18, 63, 143, -41, 45, -154, 128, -30 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 20, -233, 125, 37, 39, 129, 10, -105 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37 },
      { 99, -4, 109, 86, -30, -41, 64, 112 },
      { -97, -45, -198, -99, -45, -59, 15, -149 } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27 },
      { -2, -31, -40, 36, -115, 17, -111, 107 },
      { -124, -96, -83, 57, 83, 12, 238, -134 } },
    { { -75, 121, 81, -86, -2, -64, 24, -34 },
      { -1, -31, -77, 1, -84, -95, -59, 42 },
      { -74, 152, 158, -87, 82, 31, 83, -76 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t b = quarn_vld1_s8(test_vec[i].b);
    /* The narrow operands are 64-bit vectors and the result is a 128-bit vector with the same
       eight lanes, so the expected row is loaded with vld1q_s16. */
    quarn_int16x8_t r = quarn_vsubl_s8(a, b);
    /* Integer lanes are compared without a tolerance, so every lane must match exactly. */
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubl_s16(void) {
  /* Four 16-bit lanes in, four 32-bit lanes out. */
  static const struct {
    int16_t a[4];
    int16_t b[4];
    int32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subl vsubl_s16 --seed 1 --rows 8 */
    { { INT16_MIN, INT16_MAX, 0, 0 },
      { INT16_MAX, INT16_MIN, INT16_MAX, 1 },
      { -65535, 65535, -32767, -1 } },
    { { INT16_MAX, INT16_MIN, -1, 1 },
      { INT16_MAX, 0, INT16_MIN, -1 },
      { 0, -32768, 32767, 2 } },
    { { -8164, -244, 21441, 256 },
      { 10503, -78, 32312, -24682 },
      { -18667, -166, -10871, 24938 } },
    { { -10886, 255, 32766, -4945 },
      { -27444, -14254, INT16_MIN, -129 },
      { 16558, 14509, 65534, -4816 } },
    { { 24492, -27797, 5051, 4487 },
      { -12429, -30909, 25534, 30621 },
      { 36921, 3112, -20483, -26134 } },
    { { 27873, -31758, 3761, -3474 },
      { -128, 0, 10571, 504 },
      { 28001, -31758, -6810, -3978 } },
    { { 5008, -18095, -5037, -13422 },
      { 11531, -6698, 255, 17446 },
      { -6523, -11397, -5292, -30868 } },
    { { -4958, 14866, 19652, 23995 },
      { 30942, 29808, -16384, -13500 },
      { -35900, -14942, 36036, 37495 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    /* Each lane is sign-extended to 32 bits before the subtraction, so negative inputs keep their
       value. */
    quarn_int32x4_t r = quarn_vsubl_s16(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubl_s32(void) {
  /* Two 32-bit lanes in, two 64-bit lanes out; the expected values use INT64_C so the literals
     have the 64-bit type. */
  static const struct {
    int32_t a[2];
    int32_t b[2];
    int64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subl vsubl_s32 --seed 1 --rows 8 */
    { { INT32_MIN, INT32_MAX },
      { INT32_MAX, INT32_MIN },
      { INT64_C(-4294967295), INT64_C(4294967295) } },
    { { 0, 0 },
      { INT32_MAX, 1 },
      { INT64_C(-2147483647), INT64_C(-1) } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { INT64_C(-83794347), INT64_C(888954460) } },
    { { -1049118985, 221116331 },
      { 420050826, 1 },
      { INT64_C(-1469169811), INT64_C(221116330) } },
    { { 1222434844, 1459552012 },
      { 3494849, -32768 },
      { INT64_C(1218939995), INT64_C(1459584780) } },
    { { -2011289337, -2037907534 },
      { 315129400, 810393494 },
      { INT64_C(-2326418737), INT64_C(-2848301028) } },
    { { 1642976634, -1073741824 },
      { -128, 659680431 },
      { INT64_C(1642976762), INT64_C(-1733422255) } },
    { { -926509876, 1515046994 },
      { -128, 0 },
      { INT64_C(-926509748), INT64_C(1515046994) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    /* The widened difference of two int32 values always fits in int64, so the expected results
       have no wrap. */
    quarn_int64x2_t r = quarn_vsubl_s32(a, b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubl_u8(void) {
  /* Unsigned variant: lanes are zero-extended to 16 bits and the difference is taken modulo 2^16. */
  static const struct {
    uint8_t a[8];
    uint8_t b[8];
    uint16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subl vsubl_u8 --seed 1 --rows 8 */
    { { 0, UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 1 },
      { UINT8_MAX, 0, UINT8_MAX, 1, UINT8_MAX, 0, 0, UINT8_MAX },
      { 65281, 255, 65281, UINT16_MAX, 0, 0, 255, 65282 } },
    { { UINT8_MAX, 0, 0, UINT8_MAX, 0, UINT8_MAX, 1, 0 },
      { 0, UINT8_MAX, 1, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX },
      { 255, 65281, UINT16_MAX, 0, 0, 255, 65282, 65281 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 65483, 65401, 10, 25, 65522, 51, 115, 65445 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 162, 18, 196, 187, 222, 112, 16, 68 },
      { 65518, 63, 65423, 65495, 65325, 102, 112, 65506 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 228, 127, 2, 177, 236, 127, 169, 128 },
      { 20, 23, 126, 37, 65319, 65424, 10, 65429 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219 },
      { 99, 252, 109, 86, 226, 215, 64, 112 },
      { 65452, 65491, 58, 157, 65491, 65477, 15, 107 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229 },
      { 16, 225, 216, 36, 141, 17, 145, 107 },
      { 114, 65438, 65453, 57, 83, 12, 65518, 122 } },
    { { 181, 121, 81, 170, 16, 64, 24, 222 },
      { 1, 225, 179, 2, 172, 161, 197, 42 },
      { 180, 65432, 65438, 168, 65380, 65439, 65363, 180 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    /* The result is unsigned, so a negative difference shows up as a large value in the wide lane,
       not as a negative number. */
    quarn_uint16x8_t r = quarn_vsubl_u8(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubl_u16(void) {
  /* Four 16-bit lanes, zero-extended to 32 bits, with the difference taken modulo 2^32. */
  static const struct {
    uint16_t a[4];
    uint16_t b[4];
    uint32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subl vsubl_u16 --seed 1 --rows 8 */
    { { 0, UINT16_MAX, 0, 0 },
      { UINT16_MAX, 0, UINT16_MAX, 1 },
      { 4294901761U, 65535, 4294901761U, UINT32_MAX } },
    { { UINT16_MAX, 0, UINT16_MAX, 1 },
      { UINT16_MAX, 0, 0, UINT16_MAX },
      { 0, 0, 65535, 4294901762U } },
    { { 57372, 65292, 21441, 65534 },
      { 10503, 65458, 32312, 40854 },
      { 46869, 4294967130U, 4294956425U, 24680 } },
    { { 54650, 127, 0, 60591 },
      { 38092, 51282, 32769, 32769 },
      { 16558, 4294916141U, 4294934527U, 27822 } },
    { { 24492, 37739, 5051, 4487 },
      { 53107, 34627, 25534, 30621 },
      { 4294938681U, 3112, 4294946813U, 4294941162U } },
    { { 27873, 33778, 3761, 62062 },
      { 0, 128, 10571, 504 },
      { 27873, 33650, 4294960486U, 61558 } },
    { { 5008, 47441, 60499, 52114 },
      { 11531, 58838, 255, 17446 },
      { 4294960773U, 4294955899U, 60244, 34668 } },
    { { 60578, 14866, 19652, 23995 },
      { 30942, 29808, 32769, 52036 },
      { 29636, 4294952354U, 4294954179U, 4294939255U } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    /* The expected row is read with vld1q_u32 because the widened result fills a 128-bit vector. */
    quarn_uint32x4_t r = quarn_vsubl_u16(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubl_u32(void) {
  /* Two 32-bit lanes, zero-extended to 64 bits, with the difference taken modulo 2^64; the
     expected values use UINT64_C. */
  static const struct {
    uint32_t a[2];
    uint32_t b[2];
    uint64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subl vsubl_u32 --seed 1 --rows 8 */
    { { 0, UINT32_MAX },
      { UINT32_MAX, 0 },
      { UINT64_C(18446744069414584321), UINT64_C(4294967295) } },
    { { 0, 0 },
      { UINT32_MAX, 1 },
      { UINT64_C(18446744069414584321), UINT64_MAX } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { UINT64_C(18446744073625757269), UINT64_C(888954460) } },
    { { 3245848311U, 221116331 },
      { 420050826, 31 },
      { UINT64_C(2825797485), UINT64_C(221116300) } },
    { { 1222434844, 1459552012 },
      { 3494849, 4294967294U },
      { UINT64_C(1218939995), UINT64_C(18446744070874136334) } },
    { { 2283677959U, 2257059762U },
      { 315129400, 810393494 },
      { UINT64_C(1968548559), UINT64_C(1446666268) } },
    { { 1642976634, 2 },
      { UINT32_MAX, 659680431 },
      { UINT64_C(18446744071057560955), UINT64_C(18446744073049871187) } },
    { { 3368457420U, 1515046994 },
      { 33, 65536 },
      { UINT64_C(3368457387), UINT64_C(1514981458) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    /* A lane with a smaller a than b always lands in the upper half of the 64-bit range, which
       makes such wraps easy to see in the table. */
    quarn_uint64x2_t r = quarn_vsubl_u32(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* The suite lists the six long-subtraction tests, signed before unsigned, each under its name. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vsubl_s8, "vsubl_s8" },
  { test_quarn_vsubl_s16, "vsubl_s16" },
  { test_quarn_vsubl_s32, "vsubl_s32" },
  { test_quarn_vsubl_u8, "vsubl_u8" },
  { test_quarn_vsubl_u16, "vsubl_u16" },
  { test_quarn_vsubl_u32, "vsubl_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
