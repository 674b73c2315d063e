/* Widening moves: each lane sign-extended (signed) or zero-extended
 * (unsigned) to twice its width. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/movl.h"
#include "test/arm/neon/test-neon.h"

/* Tests the widening move, which copies each lane of a 64-bit vector into a lane twice as wide in
   a 128-bit vector, for signed and unsigned 8, 16 and 32-bit inputs. Each test loads an input row
   with a 64-bit vld1 load and widens it. It then loads the expected row with the 128-bit vld1q
   load of the wider type and compares lane by lane with the exact integer assertion. Rows mix each
   type's extremes (MIN, MAX, -1, 0, 1) with other values. Every expected lane equals its input as
   a number, so the widening must keep the value rather than the raw bit pattern. */
static int
test_quarn_vmovl_s8(void) {
  /* Eight int8_t lanes fill the 64-bit input; the eight int16_t results fill 128 bits, which is
     why r is loaded with vld1q_s16 while a uses vld1_s8. */
  static const struct {
    int8_t a[8];
    int16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl vmovl_s8 --seed 1 --rows 8 */
    { { INT8_MIN, INT8_MAX, -1, 0, 1, -127, 126, INT8_MIN },
      { -128, 127, -1, 0, 1, -127, 126, -128 } },
    { { -1, 0, 1, -127, 126, INT8_MIN, INT8_MAX, -1 },
      { -1, 0, 1, -127, 126, -128, 127, -1 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 28, 12, -63, -64, 7, -78, 56, -106 } },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      { 122, 2, -64, -81, -52, 82, 126, -2 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { -84, 107, -69, -121, 115, 67, -66, -99 } },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      { -31, -14, -79, 110, 64, -2, 75, -8 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { -112, 81, 83, -110, 11, -42, 126, 38 } },
    { { -94, 18, -60, -69, -34, 112, -2, 68 },
      { -94, 18, -60, -69, -34, 112, -2, 68 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* The result must be sign-extended. INT8_MIN, stored as byte 0x80, must become -128 (0xFF80 in
       16 bits), not 128; row one checks this in lanes zero and seven, and -1 must stay -1 rather
       than become 255. */
    quarn_int16x8_t r = quarn_vmovl_s8(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_s16(void) {
  /* Four int16_t lanes widen to four int32_t lanes; INT16_MIN must come out as -32768 and
     INT16_MAX as 32767. */
  static const struct {
    int16_t a[4];
    int32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl vmovl_s16 --seed 1 --rows 8 */
    { { INT16_MIN, INT16_MAX, -1, 0 },
      { -32768, 32767, -1, 0 } },
    { { 1, -32767, 32766, INT16_MIN },
      { 1, -32767, 32766, -32768 } },
    { { -21775, 25864, 17564, 1708 },
      { -21775, 25864, 17564, 1708 } },
    { { -18697, -2133, 30602, 256 },
      { -18697, -2133, 30602, 256 } },
    { { -8164, -244, 21441, 256 },
      { -8164, -244, 21441, 256 } },
    { { 10503, -78, 32312, -24682 },
      { 10503, -78, 32312, -24682 } },
    { { -10886, 255, 32766, -4945 },
      { -10886, 255, 32766, -4945 } },
    { { -27444, -14254, INT16_MIN, -129 },
      { -27444, -14254, -32768, -129 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    /* In row eight, INT16_MIN and -129 test the high bit: both must fill the new upper 16 bits
       with ones, giving -32768 and -129. */
    quarn_int32x4_t r = quarn_vmovl_s16(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_s32(void) {
  /* With two lanes only, INT64_C gives the expected constants a 64-bit type, and INT32_MIN must
     widen to -2147483648. */
  static const struct {
    int32_t a[2];
    int64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl vmovl_s32 --seed 1 --rows 8 */
    { { INT32_MIN, INT32_MAX },
      { INT64_C(-2147483648), INT64_C(2147483647) } },
    { { -1, 0 },
      { INT64_C(-1), INT64_C(0) } },
    { { -1, 349146110 },
      { INT64_C(-1), INT64_C(349146110) } },
    { { -32768, 0 },
      { INT64_C(-32768), INT64_C(0) } },
    { { 1462479601, 1945068808 },
      { INT64_C(1462479601), INT64_C(1945068808) } },
    { { 1546273948, 1056114348 },
      { INT64_C(1546273948), INT64_C(1056114348) } },
    { { -1049118985, 221116331 },
      { INT64_C(-1049118985), INT64_C(221116331) } },
    { { 420050826, 1 },
      { INT64_C(420050826), INT64_C(1) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    /* Row one holds the only lanes whose top bit flips sign between the two ends of the range:
       INT32_MIN and INT32_MAX widen to -2147483648 and 2147483647. */
    quarn_int64x2_t r = quarn_vmovl_s32(a);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_u8(void) {
  /* The lane counts match the signed 8-bit test, but the result must be zero-extended. Byte 0x80
     is 128 here and must stay 128, and UINT8_MAX must become 255, with the upper byte clear. */
  static const struct {
    uint8_t a[8];
    uint16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl vmovl_u8 --seed 1 --rows 8 */
    { { 128, 127, UINT8_MAX, 0, 1, 1, 254, 128 },
      { 128, 127, 255, 0, 1, 1, 254, 128 } },
    { { UINT8_MAX, 0, 1, 1, 254, 128, 127, UINT8_MAX },
      { 255, 0, 1, 1, 254, 128, 127, 255 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 28, 12, 193, 64, 7, 178, 56, 150 } },
    { { 122, 15, 64, 175, 204, 82, 128, 16 },
      { 122, 15, 64, 175, 204, 82, 128, 16 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 172, 107, 187, 135, 115, 67, 190, 157 } },
    { { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 225, 242, 177, 110, 129, 16, 75, 248 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 144, 81, 83, 146, 11, 214, 128, 38 } },
    { { 162, 18, 196, 187, 222, 112, 16, 68 },
      { 162, 18, 196, 187, 222, 112, 16, 68 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    /* Zero extension leaves every value below 256 unchanged, so each expected row repeats its
       input. */
    quarn_uint16x8_t r = quarn_vmovl_u8(a);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_u16(void) {
  /* If 32768 (0x8000) were sign-extended it would become 0xFFFF8000, or 4294934528; zero extension
     must keep it 32768, and UINT16_MAX must stay 65535. */
  static const struct {
    uint16_t a[4];
    uint32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl vmovl_u16 --seed 1 --rows 8 */
    { { 32768, 32767, UINT16_MAX, 0 },
      { 32768, 32767, 65535, 0 } },
    { { 1, 1, 65534, 32768 },
      { 1, 1, 65534, 32768 } },
    { { 43761, 25864, 17564, 1708 },
      { 43761, 25864, 17564, 1708 } },
    { { 46839, 63403, 30602, 128 },
      { 46839, 63403, 30602, 128 } },
    { { 57372, 65292, 21441, 65534 },
      { 57372, 65292, 21441, 65534 } },
    { { 10503, 65458, 32312, 40854 },
      { 10503, 65458, 32312, 40854 } },
    { { 54650, 127, 0, 60591 },
      { 54650, 127, 0, 60591 } },
    { { 38092, 51282, 32769, 32769 },
      { 38092, 51282, 32769, 32769 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint32x4_t r = quarn_vmovl_u16(a);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmovl_u32(void) {
  /* The U suffix on 2147483648U and 3245848311U keeps those literals unsigned. When widened,
     UINT32_MAX must become 4294967295, not a value with all 64 bits set. */
  static const struct {
    uint32_t a[2];
    uint64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon movl vmovl_u32 --seed 1 --rows 8 */
    { { 2147483648U, 2147483647 },
      { UINT64_C(2147483648), UINT64_C(2147483647) } },
    { { UINT32_MAX, 0 },
      { UINT64_C(4294967295), UINT64_C(0) } },
    { { 2147483648U, 349146110 },
      { UINT64_C(2147483648), UINT64_C(349146110) } },
    { { 65535, 33 },
      { UINT64_C(65535), UINT64_C(33) } },
    { { 1462479601, 1945068808 },
      { UINT64_C(1462479601), UINT64_C(1945068808) } },
    { { 1546273948, 1056114348 },
      { UINT64_C(1546273948), UINT64_C(1056114348) } },
    { { 3245848311U, 221116331 },
      { UINT64_C(3245848311), UINT64_C(221116331) } },
    { { 420050826, 31 },
      { UINT64_C(420050826), UINT64_C(31) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint64x2_t r = quarn_vmovl_u32(a);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Each of the six widening tests is listed once, by element type, with its name string. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmovl_s8, "vmovl_s8" },
  { test_quarn_vmovl_s16, "vmovl_s16" },
  { test_quarn_vmovl_s32, "vmovl_s32" },
  { test_quarn_vmovl_u8, "vmovl_u8" },
  { test_quarn_vmovl_u16, "vmovl_u16" },
  { test_quarn_vmovl_u32, "vmovl_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
