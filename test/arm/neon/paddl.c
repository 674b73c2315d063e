/* Pairwise add long: adjacent lanes summed exactly in twice the width. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/paddl.h"
#include "test/arm/neon/test-neon.h"

/* Checks each pairwise-add-long routine: lanes 2k and 2k+1 of the input are added, and the sum
   goes into lane k of a result that has half as many lanes, each twice as wide. Every test loads a
   row's input with the narrow quarn_vld1 load, applies the routine, loads the expected row with
   the wide load, and compares the results exactly. Many rows are chosen so that a sum falls
   outside the input type's range; a sum truncated to the input width would fail those rows. Signed
   and unsigned forms are covered for 8-, 16- and 32-bit inputs in both vector sizes, and every
   function is listed in test_suite_tests. */
static int
test_quarn_vpaddl_s8(void) {
  /* Unlike the neg tables, a here has twice as many elements as r, and r's element type is twice
     as wide. The table is not static const, so it is initialized on each call, but nothing writes
     to it. */
  struct {
    int8_t a[8];
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddl_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { -1, -127, 0, 190 } },
    { { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2 },
      { -1, -1, 0, 0 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { 114, -11, -1, -3 } },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      { -7, -184, -94, 8 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 40, -127, -71, -50 } },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      { 124, -145, 30, 124 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 23, -190, 182, -165 } },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      { -45, 31, 62, 67 } },
  };

  /* Worked example, first row: 0 + -1 = -1, 1 + INT8_MIN = -127, INT8_MAX + -127 = 0 and 126 + 64
     = 190, which is above INT8_MAX. The fourth row's -100 + -84 = -184 is below INT8_MIN. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* Eight int8 lanes go in and four int16 lanes come out, so the result is stored in a
       quarn_int16x4_t. */
    quarn_int16x4_t r = quarn_vpaddl_s8(a);
    /* The expected row is loaded with the s16 load because r holds int16_t, not the input's
       int8_t. */
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Third row: -5017 + -14069 = -19086 and 640 + -31371 = -30731. None of this table's sums leave
   the int16 range, so sums wider than 16 bits are tested only by the vpaddlq_s16 rows. */
static int
test_quarn_vpaddl_s16(void) {
  struct {
    int16_t a[4];
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddl_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { -1, -32767 } },
    { { INT16_MIN, INT16_MAX, -32767, 32766 },
      { -1, -1 } },
    { { -5017, -14069, 640, -31371 },
      { -19086, -30731 } },
    { { INT16_MAX, -29698, 32766, -129 },
      { 3069, 32637 } },
    { { -21775, 25864, 17564, 1708 },
      { 4089, 19272 } },
    { { -18697, -2133, 30602, 256 },
      { -20830, 30858 } },
    { { -8164, -244, 21441, 256 },
      { -8408, 21697 } },
    { { 10503, -78, 32312, -24682 },
      { 10425, 7630 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int32x2_t r = quarn_vpaddl_s16(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* One output lane holds the sum of both inputs. INT32_MIN + INT32_MAX = -1, and 1462479601 +
   1945068808 = 3407548409, which is above INT32_MAX and so needs the int64 result. */
static int
test_quarn_vpaddl_s32(void) {
  struct {
    int32_t a[2];
    int64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddl_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { INT64_C(-1) } },
    { { INT32_MIN, INT32_MAX },
      { INT64_C(-1) } },
    { { 1703865447, -297613045 },
      { INT64_C(1406252402) } },
    { { -1877671296, 304579957 },
      { INT64_C(-1573091339) } },
    { { -1, 349146110 },
      { INT64_C(349146109) } },
    { { -32768, 0 },
      { INT64_C(-32768) } },
    { { 1462479601, 1945068808 },
      { INT64_C(3407548409) } },
    { { 1546273948, 1056114348 },
      { INT64_C(2602388296) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int64x1_t r = quarn_vpaddl_s32(a);
    quarn_test_arm_neon_assert_equal_i64x1(r, quarn_vld1_s64(test_vec[i].r));
  }
  return 0;
}

/* First row traced: 0+1 = 1, 2+255 = 257, 254+127 = 381 and 128+129 = 257, so three of the four
   sums exceed UINT8_MAX. */
static int
test_quarn_vpaddl_u8(void) {
  struct {
    uint8_t a[8];
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddl_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 1, 257, 381, 257 } },
    { { UINT8_MAX, 254, 127, 128, 129, 64, 15, 16 },
      { 509, 255, 193, 31 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 114, 245, 256, 17 } },
    { { 241, 8, 156, 172, 247, 171, 138, 128 },
      { 249, 328, 418, 266 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 40, 257, 185, 206 } },
    { { 122, 15, 64, 175, 204, 82, 128, 16 },
      { 137, 239, 286, 144 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 279, 322, 182, 347 } },
    { { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 467, 287, 145, 323 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint16x4_t r = quarn_vpaddl_u8(a);
    /* Unsigned results are loaded with the u16 load and compared with the unsigned comparison, so
       a sum such as 381 is checked as an unsigned value. */
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* The second row gives UINT16_MAX + 65534 = 131069. In the first row, 2 + UINT16_MAX = 65537, and
   the fourth row's 32768 + 32769 gives the same value, one past the 16-bit range. */
static int
test_quarn_vpaddl_u16(void) {
  struct {
    uint16_t a[4];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddl_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { 1, 65537 } },
    { { UINT16_MAX, 65534, 127, 128 },
      { 131069, 255 } },
    { { 60519, 51467, 640, 34165 },
      { 111986, 34805 } },
    { { 32768, 35838, 32768, 32769 },
      { 68606, 65537 } },
    { { 43761, 25864, 17564, 1708 },
      { 69625, 19272 } },
    { { 46839, 63403, 30602, 128 },
      { 110242, 30730 } },
    { { 57372, 65292, 21441, 65534 },
      { 122664, 86975 } },
    { { 10503, 65458, 32312, 40854 },
      { 75961, 73166 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint32x2_t r = quarn_vpaddl_u16(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* UINT32_MAX + 4294967294 = 8589934589, one less than the largest possible sum of two uint32
   values. The fourth row's 2417296000 + 304579957 = 2721875957 fits in uint32, which checks an
   in-range sum as well. */
static int
test_quarn_vpaddl_u32(void) {
  struct {
    uint32_t a[2];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddl_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      { UINT64_C(1) } },
    { { UINT32_MAX, 4294967294U },
      { UINT64_C(8589934589) } },
    { { 1703865447, 3997354251U },
      { UINT64_C(5701219698) } },
    { { 2417296000U, 304579957 },
      { UINT64_C(2721875957) } },
    { { 2147483648U, 349146110 },
      { UINT64_C(2496629758) } },
    { { 65535, 33 },
      { UINT64_C(65568) } },
    { { 1462479601, 1945068808 },
      { UINT64_C(3407548409) } },
    { { 1546273948, 1056114348 },
      { UINT64_C(2602388296) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint64x1_t r = quarn_vpaddl_u32(a);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Sixteen inputs become eight int16 lanes. The first row's second half (-64, 2, -2, 0, -1, 1,
   INT8_MIN, INT8_MAX) gives -62, -2, 0 and -1, so the upper result lanes come from the upper input
   lanes, in order. */
static int
test_quarn_vpaddlq_s8(void) {
  struct {
    int8_t a[16];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddlq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { -1, -127, 0, 190, -62, -2, 0, -1 } },
    { { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { -1, -1, 0, 0, -1, -127, 0, 190 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 114, -11, -1, -3, -7, -184, -94, 8 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      { 40, -127, -71, -50, 124, -145, 30, 124 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 23, -190, 182, -165, -45, 31, 62, 67 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      { -31, -27, -31, 164, -76, -129, 78, 66 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { -114, 84, 21, -56, 99, -78, -147, 39 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      { -47, -102, -175, 42, 95, 195, -71, 176 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int16x8_t r = quarn_vpaddlq_s8(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Sixth row: -27444 + -14254 = -41698 and INT16_MIN + -129 = -32897, both below INT16_MIN. The
   seventh row's 25534 + 30621 = 56155 is above INT16_MAX. */
static int
test_quarn_vpaddlq_s16(void) {
  struct {
    int16_t a[8];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddlq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { -1, -32767, 0, 32894 } },
    { { INT16_MIN, INT16_MAX, -32767, 32766, 128, -128, 255, 256 },
      { -1, -1, 0, 511 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -19086, -30731, 3069, 32637 } },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { 4089, 19272, -20830, 30858 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { -8408, 21697, 10425, 7630 } },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { -10631, 27821, -41698, -32897 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { -3305, 9538, -43338, 56155 } },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { -3885, 287, -128, 11075 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int32x4_t r = quarn_vpaddlq_s16(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Last row: -2011289337 + -2037907534 = -4049196871, below INT32_MIN, so the int64 lane has to
   keep both the sign and the full magnitude. */
static int
test_quarn_vpaddlq_s32(void) {
  struct {
    int32_t a[4];
    int64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddlq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { INT64_C(-1), INT64_C(-2147483647) } },
    { { INT32_MIN, INT32_MAX, -2147483647, 2147483646 },
      { INT64_C(-1), INT64_C(-1) } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { INT64_C(1406252402), INT64_C(-1573091339) } },
    { { -1, 349146110, -32768, 0 },
      { INT64_C(349146109), INT64_C(-32768) } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { INT64_C(3407548409), INT64_C(2602388296) } },
    { { -1049118985, 221116331, 420050826, 1 },
      { INT64_C(-828002654), INT64_C(420050827) } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { INT64_C(2681986856), INT64_C(3462081) } },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      { INT64_C(-4049196871), INT64_C(1125522894) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    /* Four int32 lanes give two int64 lanes, so the 128-bit input and output vectors hold the same
       number of bits. */
    quarn_int64x2_t r = quarn_vpaddlq_s32(a);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

/* Each uint16 result is at most 255 + 255 = 510. The second row's first sum, 255 + 254 = 509,
   comes close to that limit. */
static int
test_quarn_vpaddlq_u8(void) {
  struct {
    uint8_t a[16];
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddlq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 1, 257, 381, 257, 79, 16, 3, 509 } },
    { { UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 509, 255, 193, 31, 1, 257, 381, 257 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 114, 245, 256, 17, 249, 328, 418, 266 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      { 40, 257, 185, 206, 137, 239, 286, 144 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 279, 322, 182, 347, 467, 287, 145, 323 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      { 225, 229, 225, 166, 180, 383, 334, 84 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 398, 342, 34, 200, 355, 179, 363, 297 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      { 222, 410, 337, 298, 351, 195, 441, 176 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    quarn_uint16x8_t r = quarn_vpaddlq_u8(a);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Second row: 255 + 256 = 511, and 32767 + 32768 = 65535, which fits in uint16 exactly. Next to
   them, UINT16_MAX + 65534 = 131069 does not fit. */
static int
test_quarn_vpaddlq_u16(void) {
  struct {
    uint16_t a[8];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddlq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { 1, 65537, 65661, 383 } },
    { { UINT16_MAX, 65534, 127, 128, 255, 256, 32767, 32768 },
      { 131069, 255, 511, 65535 } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 111986, 34805, 68606, 65537 } },
    { { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      { 69625, 19272, 110242, 30730 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 122664, 86975, 75961, 73166 } },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { 54777, 60591, 89374, 65538 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 62231, 9538, 87734, 56155 } },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { 61651, 65823, 128, 11075 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint32x4_t r = quarn_vpaddlq_u16(a);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* First row: 2 + UINT32_MAX = 4294967297, one above 2^32, so a sum wrapped to 32 bits would give 1
   instead. In the seventh row, 3494849 + 4294967294 = 4298462143. */
static int
test_quarn_vpaddlq_u32(void) {
  struct {
    uint32_t a[4];
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon paddl vpaddlq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { UINT64_C(1), UINT64_C(4294967297) } },
    { { UINT32_MAX, 4294967294U, 255, 256 },
      { UINT64_C(8589934589), UINT64_C(511) } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { UINT64_C(5701219698), UINT64_C(2721875957) } },
    { { 2147483648U, 349146110, 65535, 33 },
      { UINT64_C(2496629758), UINT64_C(65568) } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { UINT64_C(3407548409), UINT64_C(2602388296) } },
    { { 3245848311U, 221116331, 420050826, 31 },
      { UINT64_C(3466964642), UINT64_C(420050857) } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { UINT64_C(2681986856), UINT64_C(4298462143) } },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      { UINT64_C(4540737721), UINT64_C(1125522894) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    /* The result holds two uint64 lanes, built from input lanes 0 and 1 and from lanes 2 and 3. */
    quarn_uint64x2_t r = quarn_vpaddlq_u32(a);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs one test function with a name string, in the order the functions are defined;
   unsigned forms follow the signed ones in each vector size. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vpaddl_s8, "vpaddl_s8" },
  { test_quarn_vpaddl_s16, "vpaddl_s16" },
  { test_quarn_vpaddl_s32, "vpaddl_s32" },
  { test_quarn_vpaddl_u8, "vpaddl_u8" },
  { test_quarn_vpaddl_u16, "vpaddl_u16" },
  { test_quarn_vpaddl_u32, "vpaddl_u32" },
  { test_quarn_vpaddlq_s8, "vpaddlq_s8" },
  { test_quarn_vpaddlq_s16, "vpaddlq_s16" },
  { test_quarn_vpaddlq_s32, "vpaddlq_s32" },
  { test_quarn_vpaddlq_u8, "vpaddlq_u8" },
  { test_quarn_vpaddlq_u16, "vpaddlq_u16" },
  { test_quarn_vpaddlq_u32, "vpaddlq_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
