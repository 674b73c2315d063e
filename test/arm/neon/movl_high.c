/* Widening moves of the upper half: lanes N .. 2N-1 widened; the lower half
 * holds random lanes that must not show in the result. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/movl_high.h"
#include "test/arm/neon/test-neon.h"

/* Tests the high-half widening move. It takes a full 128-bit vector of 2N lanes and widens only
   lanes N through 2N-1, each to twice its width, sign-extended for signed types and zero-extended
   for unsigned. Each test loads the whole input row with vld1q, widens it, and checks the result
   lane by lane against the expected row, loaded with vld1q of the wider type. Every lower-half
   lane differs from the upper half it sits beside, so a result built from the wrong half fails.
   Expected values equal the upper-half inputs as numbers. */
static int
test_quarn_vmovl_high_s8(void) {
  /* a has sixteen int8_t lanes, filling 128 bits, and r has eight int16_t lanes, also 128 bits;
     only a[8] through a[15] should reach r. */
  static const struct {
    int8_t a[16];
    int16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl_high vmovl_high_s8 --seed 1 --rows 8 */
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, INT8_MIN, INT8_MAX, -1, 0, 1, -127, 126, INT8_MIN },
      { -128, 127, -1, 0, 1, -127, 126, -128 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106, -1, 0, 1, -127, 126, INT8_MIN, INT8_MAX, -1 },
      { -1, 0, 1, -127, 126, -128, 127, -1 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { -31, -14, -79, 110, 64, -2, 75, -8 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      { -94, 18, -60, -69, -34, 112, -2, 68 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { -28, 127, 1, -79, -20, -127, -87, 126 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      { 99, -4, 109, 86, -30, -41, 64, 112 } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27, -2, -31, -40, 36, -115, 17, -111, 107 },
      { -2, -31, -40, 36, -115, 17, -111, 107 } },
    { { -75, 121, 81, -86, -2, -64, 24, -34, -1, -31, -77, 1, -84, -95, -59, 42 },
      { -1, -31, -77, 1, -84, -95, -59, 42 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    /* Row one traced: lanes 0 to 7 (103, 11, INT8_MIN, 117, ...) are dropped. Lanes 8 to 15
       (INT8_MIN, INT8_MAX, -1, 0, 1, -127, 126, INT8_MIN) come out as -128, 127, -1, 0, 1, -127,
       126, -128. Widening the low half instead would fail at the first lane, 103 against -128. */
    quarn_int16x8_t r = quarn_vmovl_high_s8(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_high_s16(void) {
  /* There are eight int16_t inputs and four int32_t outputs, so lanes 4 to 7 are the ones widened. */
  static const struct {
    int16_t a[8];
    int32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl_high vmovl_high_s16 --seed 1 --rows 8 */
    { { -5017, -14069, 640, -31371, INT16_MIN, INT16_MAX, -1, 0 },
      { -32768, 32767, -1, 0 } },
    { { -21775, 25864, 17564, 1708, 1, -32767, 32766, INT16_MIN },
      { 1, -32767, 32766, -32768 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 10503, -78, 32312, -24682 } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { -27444, -14254, -32768, -129 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { -12429, -30909, 25534, 30621 } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { -128, 0, 10571, 504 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { 11531, -6698, 255, 17446 } },
    { { -4958, 14866, 19652, 23995, 30942, 29808, -16384, -13500 },
      { 30942, 29808, -16384, -13500 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    /* Row one puts INT16_MIN, INT16_MAX, -1 and 0 in the upper half behind -5017, -14069, 640 and
       -31371. The result must be -32768, 32767, -1, 0, with the sign carried into the upper 16
       bits. */
    quarn_int32x4_t r = quarn_vmovl_high_s16(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_high_s32(void) {
  /* Four int32_t inputs give two int64_t outputs from lanes 2 and 3; INT64_C gives the expected
     constants their 64-bit type. */
  static const struct {
    int32_t a[4];
    int64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl_high vmovl_high_s32 --seed 1 --rows 8 */
    { { 1703865447, -297613045, INT32_MIN, INT32_MAX },
      { INT64_C(-2147483648), INT64_C(2147483647) } },
    { { -1, 349146110, -1, 0 },
      { INT64_C(-1), INT64_C(0) } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { INT64_C(1546273948), INT64_C(1056114348) } },
    { { -1049118985, 221116331, 420050826, 1 },
      { INT64_C(420050826), INT64_C(1) } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { INT64_C(3494849), INT64_C(-32768) } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { INT64_C(315129400), INT64_C(810393494) } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { INT64_C(-128), INT64_C(659680431) } },
    { { -926509876, 1515046994, -128, 0 },
      { INT64_C(-128), INT64_C(0) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    /* In row two, the lower half is -1 and 349146110 and the upper half is -1 and 0, so the first
       expected lane is -1 either way. The second lane, 0 against 349146110, is what separates the
       halves. */
    quarn_int64x2_t r = quarn_vmovl_high_s32(a);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_high_u8(void) {
  /* These are the unsigned 8-bit counterparts, and lanes 8 to 15 must be zero-extended. A byte of
     128 or UINT8_MAX in the upper half stays 128 or 255. */
  static const struct {
    uint8_t a[16];
    uint16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl_high vmovl_high_u8 --seed 1 --rows 8 */
    { { 103, 11, 128, 117, 2, 254, 1, 16, 128, 127, UINT8_MAX, 0, 1, 1, 254, 128 },
      { 128, 127, 255, 0, 1, 1, 254, 128 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150, UINT8_MAX, 0, 1, 1, 254, 128, 127, UINT8_MAX },
      { 255, 0, 1, 1, 254, 128, 127, 255 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 225, 242, 177, 110, 129, 16, 75, 248 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      { 162, 18, 196, 187, 222, 112, 16, 68 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 228, 127, 2, 177, 236, 127, 169, 128 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      { 99, 252, 109, 86, 226, 215, 64, 112 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229, 16, 225, 216, 36, 141, 17, 145, 107 },
      { 16, 225, 216, 36, 141, 17, 145, 107 } },
    { { 181, 121, 81, 170, 16, 64, 24, 222, 1, 225, 179, 2, 172, 161, 197, 42 },
      { 1, 225, 179, 2, 172, 161, 197, 42 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    /* In row one, the upper half begins 128, 127, UINT8_MAX. A signed widening would give 0xFF80
       and 0xFFFF for the first and third lanes, instead of the expected 128 and 255. */
    quarn_uint16x8_t r = quarn_vmovl_high_u8(a);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_high_u16(void) {
  /* Eight uint16_t inputs give four uint32_t outputs from lanes 4 to 7; UINT16_MAX in row one must
     widen to 65535. */
  static const struct {
    uint16_t a[8];
    uint32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl_high vmovl_high_u16 --seed 1 --rows 8 */
    { { 60519, 51467, 640, 34165, 32768, 32767, UINT16_MAX, 0 },
      { 32768, 32767, 65535, 0 } },
    { { 43761, 25864, 17564, 1708, 1, 1, 65534, 32768 },
      { 1, 1, 65534, 32768 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 10503, 65458, 32312, 40854 } },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { 38092, 51282, 32769, 32769 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 53107, 34627, 25534, 30621 } },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { 0, 128, 10571, 504 } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 11531, 58838, 255, 17446 } },
    { { 60578, 14866, 19652, 23995, 30942, 29808, 32769, 52036 },
      { 30942, 29808, 32769, 52036 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    /* 32768 and 32769, in rows one and four, have the top bit set, and they must stay 32768 and
       32769 with the upper 16 bits clear. */
    quarn_uint32x4_t r = quarn_vmovl_high_u16(a);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_high_u32(void) {
  /* Four uint32_t inputs give two uint64_t outputs from lanes 2 and 3; the U suffix keeps the
     large literals unsigned. */
  static const struct {
    uint32_t a[4];
    uint64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl_high vmovl_high_u32 --seed 1 --rows 8 */
    { { 1703865447, 3997354251U, 2147483648U, 2147483647 },
      { UINT64_C(2147483648), UINT64_C(2147483647) } },
    { { 2147483648U, 349146110, UINT32_MAX, 0 },
      { UINT64_C(4294967295), UINT64_C(0) } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { UINT64_C(1546273948), UINT64_C(1056114348) } },
    { { 3245848311U, 221116331, 420050826, 31 },
      { UINT64_C(420050826), UINT64_C(31) } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { UINT64_C(3494849), UINT64_C(4294967294) } },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      { UINT64_C(315129400), UINT64_C(810393494) } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { UINT64_C(4294967295), UINT64_C(659680431) } },
    { { 3368457420U, 1515046994, 33, 65536 },
      { UINT64_C(33), UINT64_C(65536) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    /* In row seven, UINT32_MAX in lane 2 must become 4294967295, not all ones across 64 bits. In
       row five, 4294967294U must become 4294967294. */
    quarn_uint64x2_t r = quarn_vmovl_high_u32(a);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* The six high-half tests are listed by element type with their name strings. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmovl_high_s8, "vmovl_high_s8" },
  { test_quarn_vmovl_high_s16, "vmovl_high_s16" },
  { test_quarn_vmovl_high_s32, "vmovl_high_s32" },
  { test_quarn_vmovl_high_u8, "vmovl_high_u8" },
  { test_quarn_vmovl_high_u16, "vmovl_high_u16" },
  { test_quarn_vmovl_high_u32, "vmovl_high_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
