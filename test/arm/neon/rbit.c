/* Bit reversal in every byte. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/rbit.h"
#include "test/arm/neon/test-neon.h"

/* Tests bit reversal on 8 int8_t lanes. In each byte, bit 0 swaps with bit 7, bit 1 with bit 6 and
   so on, while the lanes keep their places. Row 2 lane 0: 103 is 01100111, which reversed is
   11100110, or -26 as int8_t. */
static int
test_quarn_vrbit_s8(void) {
  static const struct {
    int8_t a[8];
    /* Expected lanes read the reversed bits as signed values: INT8_MIN (10000000) becomes 1,
       INT8_MAX (01111111) becomes 11111110 = -2, and -64 (11000000) becomes 3. */
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rbit vrbit_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 0, -1, INT8_MIN, 1, -2, -127, 126, 2 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 3, 64, INT8_MAX, 0, -1, INT8_MIN, 1, -2 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -26, -48, 1, -82, INT8_MIN, INT8_MAX, -1, INT8_MAX } },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      { -113, 16, 57, 53, -17, -43, 81, 126 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 56, 48, -125, 3, -32, 77, 28, 105 } },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      { 94, 64, 3, -11, 51, 74, 126, INT8_MAX } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 53, -42, -35, -31, -50, -62, 125, -71 } },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      { -121, 79, -115, 118, 2, INT8_MAX, -46, 31 } },
  };

  /* Reversing a byte twice restores it, so the rows hold pairs such as 1 to INT8_MIN beside
     INT8_MIN to 1. Symmetric patterns such as 0, -1, 126 (01111110) and -127 (10000001) map to
     themselves. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t r = quarn_vrbit_s8(a);
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Tests the unsigned 8-lane form. Several rows are the signed rows' bytes read as unsigned: 241
   (the bits of -15) maps to 143, just as -15 maps to -113, and 15 (00001111) maps to 240. */
static int
test_quarn_vrbit_u8(void) {
  static const struct {
    uint8_t a[8];
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rbit vrbit_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 0, 128, 64, UINT8_MAX, 127, 254, 1, 129 } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 2, 240, 8, 0, 128, 64, UINT8_MAX, 127 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 230, 208, 1, 174, 64, 127, 128, 8 } },
    { { 241, 8, 156, 172, 247, 171, 138, 128 },
      { 143, 16, 57, 53, 239, 213, 81, 1 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 56, 48, 131, 2, 224, 77, 28, 105 } },
    { { 122, 15, 64, 175, 204, 82, 128, 16 },
      { 94, 240, 2, 245, 51, 74, 1, 8 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 53, 214, 221, 225, 206, 194, 125, 185 } },
    { { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 135, 79, 141, 118, 129, 8, 210, 31 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint8x8_t r = quarn_vrbit_u8(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Tests the 16-lane signed form. Rows 0, 2, 3 and 4 are each two consecutive 8-lane rows joined
   end to end, and their expected lanes are those rows' results side by side, so both widths must
   agree lane for lane. */
static int
test_quarn_vrbitq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rbit vrbitq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, -1, INT8_MIN, 1, -2, -127, 126, 2, 3, 64, INT8_MAX, 0, -1, INT8_MIN, 1, -2 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { -127, 126, 2, 3, 64, INT8_MAX, 0, -1, INT8_MIN, 1, -2, -127, 126, 2, 3, 64 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { -26, -48, 1, -82, INT8_MIN, INT8_MAX, -1, INT8_MAX, -113, 16, 57, 53, -17, -43, 81, 126 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      { 56, 48, -125, 3, -32, 77, 28, 105, 94, 64, 3, -11, 51, 74, 126, INT8_MAX } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 53, -42, -35, -31, -50, -62, 125, -71, -121, 79, -115, 118, 2, INT8_MAX, -46, 31 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      { 9, -118, -54, 73, -48, 107, 126, 100, 69, 72, 35, -35, 123, 14, INT8_MAX, 34 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 31, 105, 126, 107, -56, 64, -51, -88, 39, -2, INT8_MIN, -115, 55, -127, -107, 126 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      { 64, -13, -27, -49, -83, 57, -14, -37, -58, 63, -74, 106, 71, -21, 2, 14 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int8x16_t r = quarn_vrbitq_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Tests the 16-lane unsigned form. As in the signed case, rows 0, 2, 3 and 4 join two consecutive
   8-lane unsigned rows. Row 0 lane 8: 64 (01000000) becomes 2. */
static int
test_quarn_vrbitq_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon rbit vrbitq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 0, 128, 64, UINT8_MAX, 127, 254, 1, 129, 2, 240, 8, 0, 128, 64, UINT8_MAX, 127 } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 254, 1, 129, 2, 240, 8, 0, 128, 64, UINT8_MAX, 127, 254, 1, 129, 2, 240 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 230, 208, 1, 174, 64, 127, 128, 8, 143, 16, 57, 53, 239, 213, 81, 1 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      { 56, 48, 131, 2, 224, 77, 28, 105, 94, 240, 2, 245, 51, 74, 1, 8 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 53, 214, 221, 225, 206, 194, 125, 185, 135, 79, 141, 118, 129, 8, 210, 31 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      { 9, 138, 202, 73, 208, 107, 1, 100, 69, 72, 35, 221, 123, 14, 8, 34 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 31, 105, 1, 107, 200, 240, 205, 168, 39, 254, 64, 141, 55, 254, 149, 1 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      { 240, 243, 229, 207, 173, 57, 242, 219, 198, 63, 182, 106, 71, 235, 2, 14 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    quarn_uint8x16_t r = quarn_vrbitq_u8(a);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Lists the four bit-reversal tests with their name strings, placed before the footer include that
   follows. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vrbit_s8, "vrbit_s8" },
  { test_quarn_vrbit_u8, "vrbit_u8" },
  { test_quarn_vrbitq_s8, "vrbitq_s8" },
  { test_quarn_vrbitq_u8, "vrbitq_u8" },
};

#include "test/arm/neon/test-neon-footer.h"
