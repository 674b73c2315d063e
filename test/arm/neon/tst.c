/* Bit tests producing lane masks, every integer vector type. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/tst.h"
#include "test/arm/neon/test-neon.h"

/* Feeds each row of the table through quarn_vtst_s8 and returns 0. The check in the loop returns 1
   from this function at the first row whose mask differs, so any rows after it go unrun. */
static int
test_quarn_vtst_s8(void) {
  /* The table is static const, so its rows are set up once rather than on every call. Each row
     holds two operand vectors and the mask they must yield, and its arrays match the eight lanes
     of int8x8. */
  static const struct {
    int8_t a[8];
    int8_t b[8];
    /* The mask is unsigned although the operands are signed, matching the uint8x8 vector that
       vtst_s8 returns. Every lane here is 0 or UINT8_MAX, since a lane is all ones when the two
       operand lanes share any set bit and zero otherwise. */
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2 },
      { 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -15, 8, -100, -84, -9, -85, -118, 126 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 122, 2, -64, -81, -52, 82, 126, -2 },
      { UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { -31, -14, -79, 110, 64, -2, 75, -8 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { -94, 18, -60, -69, -34, 112, -2, 68 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX } },
    { { 2, -49, -89, -13, -75, -100, 79, -37 },
      { 99, -4, 109, 86, -30, -41, 64, 112 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
  };

  /* Each pass builds fresh vectors from one row, so no row's result depends on an earlier one. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Both operands are loaded from the row's plain arrays, so vtst sees exactly the lane values
       written in the table, element 0 in lane 0. */
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t b = quarn_vld1_s8(test_vec[i].b);
    /* Row 0 traced: 0 & INT8_MIN is 0, giving 0. -1 & INT8_MAX is 127, giving UINT8_MAX. INT8_MIN
       & 126 is 0x80 & 0x7E = 0, giving 0. -127 & -64 is 0x81 & 0xC0 = 0x80, giving UINT8_MAX even
       though only the sign bit is shared. */
    quarn_uint8x8_t r = quarn_vtst_s8(a, b);
    /* The expected mask is loaded with quarn_vld1_u8, and the check writes both vectors out with
       quarn_vst1_u8 before comparing lanes. These tests therefore also run the load and store
       paths, and a mismatch may come from any of them, not only from vtst. */
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  /* This is reached only after all eight rows matched. */
  return 0;
}

/* Follows the same pattern as the s8 test with four 16-bit lanes per row; the operands stay signed
   and the mask comes back as uint16x4. */
static int
test_quarn_vtst_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t b[4];
    /* There are four mask lanes, each 0 or UINT16_MAX in this table, held in the unsigned type
       that vtst_s16 returns for signed input. */
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { INT16_MIN, INT16_MAX, -32767, 32766 },
      { 0, UINT16_MAX, UINT16_MAX, 0 } },
    { { INT16_MAX, -32767, 32766, 128 },
      { 128, -128, 255, 256 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, 0 } },
    { { -5017, -14069, 640, -31371 },
      { INT16_MAX, -29698, 32766, -129 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { -21775, 25864, 17564, 1708 },
      { -18697, -2133, 30602, 256 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, 0 } },
    { { -8164, -244, 21441, 256 },
      { 10503, -78, 32312, -24682 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { -10886, 255, 32766, -4945 },
      { -27444, -14254, INT16_MIN, -129 },
      { UINT16_MAX, UINT16_MAX, 0, UINT16_MAX } },
    { { 24492, -27797, 5051, 4487 },
      { -12429, -30909, 25534, 30621 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 27873, -31758, 3761, -3474 },
      { -128, 0, 10571, 504 },
      { UINT16_MAX, 0, UINT16_MAX, UINT16_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    /* Row 1 traced: 32767 & 128 = 128 and 32766 & 255 = 254 both give UINT16_MAX. -32767 & -128 is
       0x8001 & 0xFF80 = 0x8000, which still gives UINT16_MAX. 128 & 256 shares no bit, giving 0. */
    quarn_uint16x4_t r = quarn_vtst_s16(a, b);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Uses two signed 32-bit lanes per row. The first rows pair limit values such as INT32_MIN and
   INT32_MAX before the larger mixed values. */
static int
test_quarn_vtst_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t b[2];
    /* Holds the masks for the two lanes; each entry is 0 or UINT32_MAX. */
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { INT32_MIN, INT32_MAX },
      { 0, UINT32_MAX } },
    { { 1, INT32_MIN },
      { -2147483647, 2147483646 },
      { UINT32_MAX, 0 } },
    { { 1703865447, -297613045 },
      { -1877671296, 304579957 },
      { UINT32_MAX, UINT32_MAX } },
    { { -1, 349146110 },
      { -32768, 0 },
      { UINT32_MAX, 0 } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { UINT32_MAX, UINT32_MAX } },
    { { -1049118985, 221116331 },
      { 420050826, 1 },
      { UINT32_MAX, UINT32_MAX } },
    { { 1222434844, 1459552012 },
      { 3494849, -32768 },
      { UINT32_MAX, UINT32_MAX } },
    { { -2011289337, -2037907534 },
      { 315129400, 810393494 },
      { UINT32_MAX, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    /* Row 3 traced: -1 & -32768 is nonzero, giving UINT32_MAX, while 349146110 & 0 is 0. A zero in
       either operand forces a zero lane whatever the other lane holds. */
    quarn_uint32x2_t r = quarn_vtst_s32(a, b);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* int64x1 holds one lane, so each field below is a one-element array and each row makes exactly
   one comparison. */
static int
test_quarn_vtst_s64(void) {
  static const struct {
    int64_t a[1];
    int64_t b[1];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_s64 --seed 1 --rows 8 */
    { { INT64_C(0) },
      { INT64_MIN },
      { UINT64_C(0) } },
    { { INT64_C(-1) },
      { INT64_MAX },
      { UINT64_MAX } },
    { { INT64_C(-4689498862643123097) },
      { INT64_C(8196980753821780235) },
      { UINT64_MAX } },
    { { INT64_C(-4373826470845021568) },
      { INT64_C(-8797857673641491083) },
      { UINT64_MAX } },
    { { INT64_MAX },
      { INT64_C(-7278709470210847746) },
      { UINT64_MAX } },
    { { INT64_C(9223372036854775806) },
      { INT64_C(4294967295) },
      { UINT64_MAX } },
    { { INT64_C(-3406180531968431375) },
      { INT64_C(-2133835171996146424) },
      { UINT64_MAX } },
    { { INT64_C(1501835286251455644) },
      { INT64_C(2270958130545493676) },
      { UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x1_t a = quarn_vld1_s64(test_vec[i].a);
    quarn_int64x1_t b = quarn_vld1_s64(test_vec[i].b);
    /* Row 0: 0 & INT64_MIN is 0, giving 0. Row 5: 9223372036854775806 is all ones except bits 0
       and 63, and 4294967295 is the low 32 bits. Their AND is 0xFFFFFFFE, so the lane becomes
       UINT64_MAX. */
    quarn_uint64x1_t r = quarn_vtst_s64(a, b);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* The operands here are unsigned, so the operand, mask and expected arrays all share uint8_t and
   one load function serves all three. */
static int
test_quarn_vtst_u8(void) {
  static const struct {
    uint8_t a[8];
    uint8_t b[8];
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_u8 --seed 1 --rows 8 */
    { { 89, 123, 0, UINT8_MAX, 1, 128, 15, 170 },
      { 57, 132, UINT8_MAX, 0, 1, 127, 16, 85 },
      { UINT8_MAX, 0, 0, 0, UINT8_MAX, 0, 0, 0 } },
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { UINT8_MAX, 254, 127, 128, 129, 64, 15, 16 },
      { 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0 } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 0, UINT8_MAX, 0, 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 241, 8, 156, 172, 247, 171, 138, 128 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 122, 15, 64, 175, 204, 82, 128, 16 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 225, 242, 177, 110, 129, 16, 75, 248 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 162, 18, 196, 187, 222, 112, 16, 68 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 228, 127, 2, 177, 236, 127, 169, 128 },
      { UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    /* Row 0 traced: 89 & 57 = 25 gives UINT8_MAX. But 128 & 127, 15 & 16 and 170 & 85 each give 0
       although both lanes are nonzero, because the two values have no bit in common. */
    quarn_uint8x8_t r = quarn_vtst_u8(a, b);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Uses four unsigned 16-bit lanes per row. The first row pairs 1 with 65534, which differ in every
   bit, so that lane gives 0. */
static int
test_quarn_vtst_u16(void) {
  static const struct {
    uint16_t a[4];
    uint16_t b[4];
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { UINT16_MAX, 65534, 127, 128 },
      { 0, 0, UINT16_MAX, UINT16_MAX } },
    { { 65534, 127, 128, 255 },
      { 255, 256, 32767, 32768 },
      { UINT16_MAX, 0, UINT16_MAX, 0 } },
    { { 60519, 51467, 640, 34165 },
      { 32768, 35838, 32768, 32769 },
      { UINT16_MAX, UINT16_MAX, 0, UINT16_MAX } },
    { { 43761, 25864, 17564, 1708 },
      { 46839, 63403, 30602, 128 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 57372, 65292, 21441, 65534 },
      { 10503, 65458, 32312, 40854 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 54650, 127, 0, 60591 },
      { 38092, 51282, 32769, 32769 },
      { UINT16_MAX, UINT16_MAX, 0, UINT16_MAX } },
    { { 24492, 37739, 5051, 4487 },
      { 53107, 34627, 25534, 30621 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 27873, 33778, 3761, 62062 },
      { 0, 128, 10571, 504 },
      { 0, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    /* Row 1 traced: 65534 & 255 = 254 gives UINT16_MAX and 127 & 256 = 0 gives 0. 128 & 32767 =
       128 gives UINT16_MAX and 255 & 32768 = 0 gives 0. */
    quarn_uint16x4_t r = quarn_vtst_u16(a, b);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Uses two unsigned 32-bit lanes per row. UINT32_MAX and 4294967294U appear in the first row so
   the top of the range is covered. */
static int
test_quarn_vtst_u32(void) {
  static const struct {
    uint32_t a[2];
    uint32_t b[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      { UINT32_MAX, 4294967294U },
      { 0, 0 } },
    { { 2, UINT32_MAX },
      { 255, 256 },
      { UINT32_MAX, UINT32_MAX } },
    { { 1703865447, 3997354251U },
      { 2417296000U, 304579957 },
      { UINT32_MAX, UINT32_MAX } },
    { { 2147483648U, 349146110 },
      { 65535, 33 },
      { 0, UINT32_MAX } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { UINT32_MAX, UINT32_MAX } },
    { { 3245848311U, 221116331 },
      { 420050826, 31 },
      { UINT32_MAX, UINT32_MAX } },
    { { 1222434844, 1459552012 },
      { 3494849, 4294967294U },
      { UINT32_MAX, UINT32_MAX } },
    { { 2283677959U, 2257059762U },
      { 315129400, 810393494 },
      { UINT32_MAX, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    /* Row 3 traced: 2147483648U has only bit 31 set and 65535 only bits 0 to 15, so the first lane
       is 0. 349146110 ends in binary 111110 and shares bit 5 with 33, so the second lane is
       UINT32_MAX. */
    quarn_uint32x2_t r = quarn_vtst_u32(a, b);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* Uses one unsigned 64-bit lane per row, the unsigned counterpart of the s64 test. */
static int
test_quarn_vtst_u64(void) {
  static const struct {
    uint64_t a[1];
    uint64_t b[1];
    uint64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtst_u64 --seed 1 --rows 8 */
    { { UINT64_C(0) },
      { UINT64_MAX },
      { UINT64_C(0) } },
    { { UINT64_C(1) },
      { UINT64_C(18446744073709551614) },
      { UINT64_C(0) } },
    { { UINT64_C(13757245211066428519) },
      { UINT64_C(8196980753821780235) },
      { UINT64_MAX } },
    { { UINT64_C(14072917602864530048) },
      { UINT64_C(9648886400068060533) },
      { UINT64_MAX } },
    { { UINT64_C(4294967295) },
      { UINT64_C(11168034603498703870) },
      { UINT64_MAX } },
    { { UINT64_C(64) },
      { UINT64_C(64) },
      { UINT64_MAX } },
    { { UINT64_C(15040563541741120241) },
      { UINT64_C(16312908901713405192) },
      { UINT64_MAX } },
    { { UINT64_C(1501835286251455644) },
      { UINT64_C(2270958130545493676) },
      { UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x1_t a = quarn_vld1_u64(test_vec[i].a);
    quarn_uint64x1_t b = quarn_vld1_u64(test_vec[i].b);
    /* Row 1: 1 & 18446744073709551614 is 0, since the second value has every bit but bit 0, so the
       lane is 0. Row 5: 64 & 64 = 64, so a nonzero operand tested against itself gives UINT64_MAX. */
    quarn_uint64x1_t r = quarn_vtst_u64(a, b);
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* This is the 128-bit form, with sixteen lanes per row, loaded with vld1q and compared by the
   u8x16 check. */
static int
test_quarn_vtstq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t b[16];
    /* Holds sixteen mask lanes, one for each int8_t lane of a and b. */
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      { 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27, -2, -31, -40, 36, -115, 17, -111, 107 },
      { -75, 121, 81, -86, -2, -64, 24, -34, -1, -31, -77, 1, -84, -95, -59, 42 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { -7, 112, 8, INT8_MAX, -70, 42, 69, -59, -80, 85, -127, 0, -110, -64, 120, 0 },
      { -52, -68, INT8_MAX, 120, 65, -87, 64, -127, 64, 39, -6, 45, -10, 2, 2, 13 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, 0, 0 } },
    { { -5, 29, INT8_MAX, -22, 64, 109, -119, 49, 25, 1, -127, -65, 15, 50, -58, -120 },
      { -92, 101, -18, 102, -74, 28, 2, 104, 53, -33, -20, -8, 5, -114, 33, 24 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* quarn_vld1q_s8 reads all sixteen elements of the row's array. A row written with fewer
       values would be zero-filled by the initializer, and those zero lanes would yield zero masks. */
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int8x16_t b = quarn_vld1q_s8(test_vec[i].b);
    /* Row 0 is rows 0 and 1 of the vtst_s8 table laid end to end, with the same expected masks.
       Lanes 8 to 15 are therefore checked against values whose results the 64-bit test already
       traces. */
    quarn_uint8x16_t r = quarn_vtstq_s8(a, b);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Uses eight signed 16-bit lanes per row, with mask type uint16x8. */
static int
test_quarn_vtstq_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t b[8];
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { INT16_MIN, INT16_MAX, -32767, 32766, 128, -128, 255, 256 },
      { 0, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { -129, 16384, -16384, 0, -1, 1, INT16_MIN, INT16_MAX },
      { UINT16_MAX, 0, 0, 0, UINT16_MAX, 0, 0, UINT16_MAX } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -4958, 14866, 19652, 23995, 30942, 29808, -16384, -13500 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 27108, 25215, 16384, 20145, 11244, 32766, -9303, 0 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { -13981, 31996, 16749, -10922, 4066, 10455, 23616, 1648 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Loads the eight-element arrays for one row; each operand array must hold eight values to
       fill the vector. */
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t b = quarn_vld1q_s16(test_vec[i].b);
    /* Row 1 traced: -128 & -129 is 0xFF80 & 0xFF7F = 0xFF00, so adjacent negatives still give
       UINT16_MAX. 256 & -16384 is 0x0100 & 0xC000 = 0, and -16384 & 1 is 0, so both give 0. */
    quarn_uint16x8_t r = quarn_vtstq_s16(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Uses four signed 32-bit lanes per row, compared by the u32x4 check after quarn_vld1q_u32 loads
   the expected mask. */
static int
test_quarn_vtstq_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t b[4];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { INT32_MIN, INT32_MAX, -2147483647, 2147483646 },
      { 0, UINT32_MAX, UINT32_MAX, 0 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { 128, -128, 32767, 32768 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, 0 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { -1, 349146110, -32768, 0 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { -1049118985, 221116331, 420050826, 1 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, 0 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { -2011289337, -2037907534, 315129400, 810393494 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -926509876, 1515046994, -128, 0 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, 0 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { 1864224627, 1751549763, -1748343874, 779974557 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { 65535, 32768, 1926310219, 876413432 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t b = quarn_vld1q_s32(test_vec[i].b);
    /* Row 5 traced: -128 & -128 gives UINT32_MAX and 659680431 & 0 gives 0. -1073741824 is
       0xC0000000 and 1515046994 lies between 2^30 and 2^31, so bit 30 is shared and that lane is
       UINT32_MAX. */
    quarn_uint32x4_t r = quarn_vtstq_s32(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Uses two signed 64-bit lanes per row, each written with INT64_C or an INT64 limit macro so the
   constants have 64-bit type. */
static int
test_quarn_vtstq_s64(void) {
  static const struct {
    int64_t a[2];
    int64_t b[2];
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { INT64_MIN, INT64_MAX },
      { UINT64_C(0), UINT64_MAX } },
    { { INT64_C(1), INT64_MIN },
      { INT64_C(-9223372036854775807), INT64_C(9223372036854775806) },
      { UINT64_MAX, UINT64_C(0) } },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      { UINT64_MAX, UINT64_MAX } },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      { INT64_C(9223372036854775806), INT64_C(4294967295) },
      { UINT64_MAX, UINT64_MAX } },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424) },
      { INT64_C(1501835286251455644), INT64_C(2270958130545493676) },
      { UINT64_MAX, UINT64_MAX } },
    { { INT64_C(883620860755687159), INT64_C(-5279996746373662805) },
      { INT64_C(-41544050003052662), INT64_C(-2147483649) },
      { UINT64_MAX, UINT64_MAX } },
    { { INT64_C(8097875853865443356), INT64_C(-8674445107245678836) },
      { INT64_C(-4644238456028572735), INT64_C(-2147483649) },
      { UINT64_MAX, UINT64_MAX } },
    { { INT64_C(-5383142681732044537), INT64_C(-6341335213887979598) },
      { INT64_C(-2963814075747238344), INT64_C(2936340266296909718) },
      { UINT64_MAX, UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int64x2_t b = quarn_vld1q_s64(test_vec[i].b);
    /* Row 1 traced: 1 & -9223372036854775807 keeps bit 0, giving UINT64_MAX. INT64_MIN &
       9223372036854775806 is 0x8000000000000000 & 0x7FFFFFFFFFFFFFFE = 0, giving 0. */
    quarn_uint64x2_t r = quarn_vtstq_s64(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Uses sixteen unsigned 8-bit lanes; the operands and mask share uint8x16. */
static int
test_quarn_vtstq_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t b[16];
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0, 0, UINT8_MAX, 0, 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1 },
      { UINT8_MAX, 0, 0, 0, UINT8_MAX, 0, 0, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0, 0, UINT8_MAX } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229, 16, 225, 216, 36, 141, 17, 145, 107 },
      { 181, 121, 81, 170, 16, 64, 24, 222, 1, 225, 179, 2, 172, 161, 197, 42 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX } },
    { { 249, 112, 8, 254, 186, 42, 69, 197, 176, 85, 129, 0, 146, 64, 120, 0 },
      { 204, 188, 254, 120, 65, 169, 129, 127, 64, 39, 250, 45, 246, 15, 15, 13 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, 0, UINT8_MAX, 0 } },
    { { 251, 29, 254, 234, 64, 109, 137, 49, 25, 2, 127, 191, 15, 50, 198, 136 },
      { 164, 101, 238, 102, 182, 28, 15, 104, 53, 223, 236, 248, 5, 142, 33, 24 },
      { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, 0, UINT8_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The same load serves both operands and, below, the expected mask, since all three arrays are
       uint8_t. */
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    quarn_uint8x16_t b = quarn_vld1q_u8(test_vec[i].b);
    /* First half of row 1 traced: 127 & 64 and 15 & 1 are nonzero, giving UINT8_MAX. 128 & 15, 129
       & 16, 64 & 0, 16 & 2, 0 & 255 and 1 & 254 are all 0, giving 0 in those lanes. */
    quarn_uint8x16_t r = quarn_vtstq_u8(a, b);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Uses eight unsigned 16-bit lanes per row. */
static int
test_quarn_vtstq_u16(void) {
  static const struct {
    uint16_t a[8];
    uint16_t b[8];
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { UINT16_MAX, 65534, 127, 128, 255, 256, 32767, 32768 },
      { 0, 0, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, 0 } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { 32769, 0, 1, 2, UINT16_MAX, 65534, 127, 128 },
      { 0, 0, 0, 0, 0, 0, UINT16_MAX, UINT16_MAX } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, 0 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, 0, 0, UINT16_MAX, UINT16_MAX } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 60578, 14866, 19652, 23995, 30942, 29808, 32769, 52036 },
      { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
    { { 53240, 27286, 256, 58070, 41747, 128, 62387, 46357 },
      { 27108, 25215, 128, 20145, 11244, 2, 56233, 0 },
      { UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, UINT16_MAX, 0, UINT16_MAX, 0 } },
    { { 0, 11727, 46503, 36851, 7605, 57244, 50255, 49371 },
      { 51555, 31996, 16749, 54614, 4066, 10455, 23616, 1648 },
      { 0, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint16x8_t b = quarn_vld1q_u16(test_vec[i].b);
    /* Row 1 traced: the first six lane pairs, such as 256 & 32769 and 1 & 65534, share no bit and
       give 0. Only 2 & 127 = 2 and UINT16_MAX & 128 = 128 give UINT16_MAX. */
    quarn_uint16x8_t r = quarn_vtstq_u16(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Uses four unsigned 32-bit lanes per row. */
static int
test_quarn_vtstq_u32(void) {
  static const struct {
    uint32_t a[4];
    uint32_t b[4];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { UINT32_MAX, 4294967294U, 255, 256 },
      { 0, 0, UINT32_MAX, UINT32_MAX } },
    { { 4294967294U, 255, 256, 65535 },
      { 65535, 65536, 2147483647, 2147483648U },
      { UINT32_MAX, 0, UINT32_MAX, 0 } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { 2147483648U, 349146110, 65535, 33 },
      { 0, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 3245848311U, 221116331, 420050826, 31 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 2283677959U, 2257059762U, 315129400, 810393494 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { 3368457420U, 1515046994, 33, 65536 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 959602604, 1103336299, 2459440059U, 664932743 },
      { 1864224627, 1751549763, 2546623422U, 779974557 },
      { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX } },
    { { 514878689, 1749779442, 778047153, 4269929070U },
      { 0, 0, 1926310219, 876413432 },
      { 0, 0, UINT32_MAX, UINT32_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint32x4_t b = quarn_vld1q_u32(test_vec[i].b);
    /* Row 1 traced: 4294967294U & 65535 = 65534 gives UINT32_MAX and 255 & 65536 = 0 gives 0. 256
       & 2147483647 = 256 gives UINT32_MAX and 65535 & 2147483648U = 0 gives 0. */
    quarn_uint32x4_t r = quarn_vtstq_u32(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Uses two unsigned 64-bit lanes per row; this is the last test listed in the suite table below. */
static int
test_quarn_vtstq_u64(void) {
  static const struct {
    uint64_t a[2];
    uint64_t b[2];
    uint64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon tst vtstq_u64 --seed 1 --rows 8 */
    { { UINT64_C(0), UINT64_C(1) },
      { UINT64_MAX, UINT64_C(18446744073709551614) },
      { UINT64_C(0), UINT64_C(0) } },
    { { UINT64_C(2), UINT64_MAX },
      { UINT64_C(4294967295), UINT64_C(4294967296) },
      { UINT64_MAX, UINT64_MAX } },
    { { UINT64_C(13757245211066428519), UINT64_C(8196980753821780235) },
      { UINT64_C(14072917602864530048), UINT64_C(9648886400068060533) },
      { UINT64_MAX, UINT64_MAX } },
    { { UINT64_C(4294967295), UINT64_C(11168034603498703870) },
      { UINT64_C(64), UINT64_C(64) },
      { UINT64_MAX, UINT64_MAX } },
    { { UINT64_C(15040563541741120241), UINT64_C(16312908901713405192) },
      { UINT64_C(1501835286251455644), UINT64_C(2270958130545493676) },
      { UINT64_MAX, UINT64_MAX } },
    { { UINT64_C(883620860755687159), UINT64_C(13166747327335888811) },
      { UINT64_C(18405200023706498954), UINT64_C(4294967296) },
      { UINT64_MAX, UINT64_MAX } },
    { { UINT64_C(8097875853865443356), UINT64_C(9772298966463872780) },
      { UINT64_C(13802505617680978881), UINT64_C(2) },
      { UINT64_MAX, UINT64_C(0) } },
    { { UINT64_C(13063601391977507079), UINT64_C(12105408859821572018) },
      { UINT64_C(15482929997962313272), UINT64_C(2936340266296909718) },
      { UINT64_MAX, UINT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    quarn_uint64x2_t b = quarn_vld1q_u64(test_vec[i].b);
    /* Row 6 traced: 9772298966463872780 ends in 80, a multiple of 4, so bit 1 is clear. Its AND
       with 2 is 0, giving 0 in the second lane. Row 1 gives UINT64_MAX in both lanes, as 2 &
       4294967295 = 2 and UINT64_MAX & 4294967296 is nonzero. */
    quarn_uint64x2_t r = quarn_vtstq_u64(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Pairs each test function with the name string of the operation it covers, the eight 64-bit forms
   first and then the eight 128-bit ones. The table is static, so it is visible only in this file,
   and it is defined before the footer header is included. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vtst_s8, "vtst_s8" },
  { test_quarn_vtst_s16, "vtst_s16" },
  { test_quarn_vtst_s32, "vtst_s32" },
  { test_quarn_vtst_s64, "vtst_s64" },
  { test_quarn_vtst_u8, "vtst_u8" },
  { test_quarn_vtst_u16, "vtst_u16" },
  { test_quarn_vtst_u32, "vtst_u32" },
  { test_quarn_vtst_u64, "vtst_u64" },
  { test_quarn_vtstq_s8, "vtstq_s8" },
  { test_quarn_vtstq_s16, "vtstq_s16" },
  { test_quarn_vtstq_s32, "vtstq_s32" },
  { test_quarn_vtstq_s64, "vtstq_s64" },
  { test_quarn_vtstq_u8, "vtstq_u8" },
  { test_quarn_vtstq_u16, "vtstq_u16" },
  { test_quarn_vtstq_u32, "vtstq_u32" },
  { test_quarn_vtstq_u64, "vtstq_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
