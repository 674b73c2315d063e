/* Population counts of every byte. */
#include "quarn/arm/neon/cnt.h"
#include "quarn/arm/neon/ld1.h"
#include "test/arm/neon/test-neon.h"

/* Counts the set bits in each of eight signed bytes. The count depends only on the bit pattern, so
   -1 (all ones) gives 8 and INT8_MIN (only bit 7) gives 1. */
static int
test_quarn_vcnt_s8(void) {
  static const struct {
    int8_t a[8];
    /* The expected counts range from 0 to 8, so they fit in int8_t like the inputs. */
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cnt vcnt_s8 --seed 1 --rows 8 */
    { { INT8_MIN, -127, -5, 0, -1, INT8_MAX, 1, 85 },
      { 1, 2, 7, 0, 8, 7, 1, 4 } },
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 0, 8, 1, 1, 7, 2, 6, 1 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 2, 1, 7, 0, 8, 1, 1, 7 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { 5, 3, 1, 5, 1, 7, 8, 7 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 3, 2, 3, 2, 3, 4, 3, 4 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 4, 5, 6, 4, 5, 3, 6, 5 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { 2, 3, 4, 3, 3, 5, 6, 3 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { 5, 4, 6, 5, 3, 1, 5, 3 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* In the first row, -5 is 11111011 with seven ones, 85 is 01010101 with four ones, and -127
       (10000001) has two. */
    quarn_int8x8_t r = quarn_vcnt_s8(a);
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* The unsigned byte version. 85 and 170 have alternating bits and both give 4; UINT8_MAX gives 8
   and 0 gives 0. */
static int
test_quarn_vcnt_u8(void) {
  static const struct {
    uint8_t a[8];
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cnt vcnt_u8 --seed 1 --rows 8 */
    { { 0, UINT8_MAX, 128, 1, 127, 85, 170, 15 },
      { 0, 8, 1, 1, 7, 4, 4, 4 } },
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 0, 1, 1, 8, 7, 7, 1, 2 } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 1, 4, 1, 0, 1, 1, 8, 7 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 5, 3, 1, 5, 1, 7, 1, 1 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 3, 2, 3, 1, 3, 4, 3, 4 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 4, 5, 6, 4, 5, 3, 6, 5 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 2, 3, 4, 3, 3, 5, 1, 3 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 5, 4, 1, 5, 3, 4, 5, 3 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    /* 103 = 01100111 has five ones, and 11 = 00001011 has three. */
    quarn_uint8x8_t r = quarn_vcnt_u8(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Sixteen signed byte lanes. The first two rows reuse the edge values of the 64-bit test at
   different lane positions, so each value is counted in several lanes. */
static int
test_quarn_vcntq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cnt vcntq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, 8, 1, 1, 7, 2, 6, 1, 2, 1, 7, 0, 8, 1, 1, 7 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { 2, 6, 1, 2, 1, 7, 0, 8, 1, 1, 7, 2, 6, 1, 2, 1 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 5, 3, 1, 5, 1, 7, 8, 7, 5, 1, 4, 4, 7, 5, 3, 6 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 4, 5, 6, 4, 5, 3, 6, 5, 4, 5, 4, 5, 1, 7, 4, 5 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 5, 4, 6, 5, 3, 1, 5, 3, 4, 7, 1, 4, 5, 2, 4, 6 } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27, -2, -31, -40, 36, -115, 17, -111, 107 },
      { 2, 2, 3, 5, 3, 4, 7, 5, 7, 4, 4, 2, 4, 2, 3, 5 } },
    { { -7, 112, 8, INT8_MAX, -70, 42, 69, -59, -80, 85, -127, 0, -110, -64, 120, 0 },
      { 6, 3, 1, 7, 5, 3, 3, 4, 3, 4, 2, 0, 3, 2, 4, 0 } },
    { { -5, 29, INT8_MAX, -22, 64, 109, -119, 49, 25, 1, -127, -65, 15, 50, -58, -120 },
      { 7, 4, 7, 5, 1, 5, 3, 3, 3, 1, 2, 7, 4, 3, 4, 2 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    /* -9 is 11110111 with seven ones, and -118 is 10001010 with three. */
    quarn_int8x16_t r = quarn_vcntq_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Sixteen unsigned byte lanes. Bytes that match the signed table give the same counts: 241 is the
   byte of -15, and both give 5. */
static int
test_quarn_vcntq_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cnt vcntq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 0, 1, 1, 8, 7, 7, 1, 2, 1, 4, 1, 0, 1, 1, 8, 7 } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 7, 1, 2, 1, 4, 1, 0, 1, 1, 8, 7, 7, 1, 2, 1, 4 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 5, 3, 1, 5, 1, 7, 1, 1, 5, 1, 4, 4, 7, 5, 3, 1 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 4, 5, 6, 4, 5, 3, 6, 5, 4, 5, 4, 5, 2, 1, 4, 5 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 5, 4, 1, 5, 3, 4, 5, 3, 4, 7, 1, 4, 5, 7, 4, 1 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229, 16, 225, 216, 36, 141, 17, 145, 107 },
      { 2, 7, 3, 5, 3, 4, 7, 5, 1, 4, 4, 2, 4, 2, 3, 5 } },
    { { 249, 112, 8, 254, 186, 42, 69, 197, 176, 85, 129, 0, 146, 64, 120, 0 },
      { 6, 3, 1, 7, 5, 3, 3, 4, 3, 4, 2, 0, 3, 1, 4, 0 } },
    { { 251, 29, 254, 234, 64, 109, 137, 49, 25, 2, 127, 191, 15, 50, 198, 136 },
      { 7, 4, 7, 5, 1, 5, 3, 3, 3, 1, 7, 7, 4, 3, 4, 2 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    /* 172 = 10101100 gives 4, and 138 = 10001010 gives 3. */
    quarn_uint8x16_t r = quarn_vcntq_u8(a);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Pairs each population-count test with its name, the 64-bit forms before the 128-bit ones. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vcnt_s8, "vcnt_s8" },
  { test_quarn_vcnt_u8, "vcnt_u8" },
  { test_quarn_vcntq_s8, "vcntq_s8" },
  { test_quarn_vcntq_u8, "vcntq_u8" },
};

#include "test/arm/neon/test-neon-footer.h"
