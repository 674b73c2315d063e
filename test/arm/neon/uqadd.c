/* Signed accumulate of an unsigned value, saturating at the signed maximum. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/uqadd.h"
#include "test/arm/neon/test-neon.h"

/* Checks the 8-bit scalar form against a fixed table. Each row adds the unsigned b to the signed a
   using the exact mathematical sum, then clamps it to INT8_MAX. Because b is never negative, the
   result is never below a, so only the upper limit is ever reached. The first row shows the case
   without clamping: -128 + 254 = 126, which fits in int8_t and is expected unchanged. */
static int
test_quarn_vuqaddb_s8(void) {
  /* Each element is one case; the table has static storage, so it is built once rather than on
     every call. */
  static const struct {
    /* Signed starting value; the rows include both INT8_MIN and INT8_MAX so that both ends of the
       range are exercised. */
    int8_t a;
    /* Unsigned addend, which can exceed 127. The row -127 + 128 = 1 passes only if b keeps its
       full unsigned value instead of being read as a negative int8_t. */
    uint8_t b;
    /* Expected result, written as INT8_MAX wherever the exact sum passes 127. For example, 126 +
       129 = 255 and 1 + 254 = 255 both clamp to INT8_MAX. */
    int8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqaddb_s8 --seed 1 --rows 8 */
    { INT8_MIN,
      254,
      126 },
    { INT8_MAX,
      127,
      INT8_MAX },
    { -127,
      128,
      1 },
    { 126,
      129,
      INT8_MAX },
    { 103,
      11,
      114 },
    { INT8_MIN,
      117,
      -11 },
    { 1,
      254,
      INT8_MAX },
    { -1,
      16,
      15 },
  };

  /* Runs every row of test_vec in order, with no state carried from one row to the next. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int8_t r = quarn_vuqaddb_s8(test_vec[i].a, test_vec[i].b);
    /* The comparison is exact at int8_t width, so a clamped lane must equal INT8_MAX itself, not
       merely some positive value. */
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  /* Reached after the loop has checked every row. */
  return 0;
}

/* Same rule at 16 bits. INT16_MIN + 65534 = 32766 shows that one uint16_t addend can cross the
   whole signed range. 32766 + 255 = 33021 is over the limit, so that row expects INT16_MAX. */
static int
test_quarn_vuqaddh_s16(void) {
  static const struct {
    int16_t a;
    /* Addend up to 65535. Values of 32768 and above have no int16_t equivalent, so the sum must be
       formed wider than 16 bits before clamping. */
    uint16_t b;
    /* -32767 + 128 = -32639 stays negative and is kept as is, because the clamp only applies above
       INT16_MAX. */
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqaddh_s16 --seed 1 --rows 8 */
    { INT16_MIN,
      65534,
      32766 },
    { INT16_MAX,
      127,
      INT16_MAX },
    { -32767,
      128,
      -32639 },
    { 32766,
      255,
      INT16_MAX },
    { -5017,
      51467,
      INT16_MAX },
    { 640,
      34165,
      INT16_MAX },
    { INT16_MAX,
      35838,
      INT16_MAX },
    { 32766,
      32769,
      INT16_MAX },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int16_t r = quarn_vuqaddh_s16(test_vec[i].a, test_vec[i].b);
    /* Compared as int16_t, so the expected row value must be exact at that width. */
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* 32-bit scalar case. -1877671296 + 304579957 = -1573091339 lands inside the range and is returned
   unchanged. 1703865447 + 3997354251 = 5701219698 is past INT32_MAX, so that row expects the
   clamp. */
static int
test_quarn_vuqadds_s32(void) {
  static const struct {
    int32_t a;
    /* Literals above INT32_MAX carry a U suffix, as in 4294967294U, so the compiler reads them as
       unsigned values for this uint32_t field. */
    uint32_t b;
    /* INT32_MIN + 4294967294 = 2147483646 is one below INT32_MAX, so that row passes unclamped
       while sitting just at the edge. */
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqadds_s32 --seed 1 --rows 8 */
    { INT32_MIN,
      4294967294U,
      2147483646 },
    { INT32_MAX,
      255,
      INT32_MAX },
    { -2147483647,
      256,
      -2147483391 },
    { 2147483646,
      65535,
      INT32_MAX },
    { 1703865447,
      3997354251U,
      INT32_MAX },
    { -1877671296,
      304579957,
      -1573091339 },
    { -1,
      349146110,
      349146109 },
    { -32768,
      33,
      -32735 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int32_t r = quarn_vuqadds_s32(test_vec[i].a, test_vec[i].b);
    /* Each row stands alone, so one mismatching row does not change the inputs that later rows
       see. */
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* 64-bit scalar case, the width where the exact sum can need more than 64 bits. -1 + UINT64_MAX is
   18446744073709551614 mathematically, and the expected INT64_MAX shows the clamp is applied to
   that true value. Neighbouring rows pin the boundary exactly: 0 + 9223372036854775807 equals
   INT64_MAX, while 0 + 9223372036854775808 goes one past it. */
static int
test_quarn_vuqaddd_s64(void) {
  static const struct {
    int64_t a;
    /* UINT64_C wraps each addend so that constants beyond INT64_MAX, such as 18446744073709551614,
       are typed as 64-bit unsigned. */
    uint64_t b;
    /* INT64_MIN + 0 = INT64_MIN checks that a zero addend leaves even the most negative value
       untouched. */
    int64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqaddd_s64 --seed 1 --rows 12 */
    { INT64_C(0),
      UINT64_C(9223372036854775806),
      INT64_C(9223372036854775806) },
    { INT64_C(0),
      UINT64_C(9223372036854775807),
      INT64_MAX },
    { INT64_C(0),
      UINT64_C(9223372036854775808),
      INT64_MAX },
    { INT64_C(-1),
      UINT64_MAX,
      INT64_MAX },
    { INT64_C(-3),
      UINT64_C(2),
      INT64_C(-1) },
    { INT64_MIN,
      UINT64_C(0),
      INT64_MIN },
    { INT64_MIN,
      UINT64_MAX,
      INT64_MAX },
    { INT64_C(-9223372036854775807),
      UINT64_C(9223372036854775808),
      INT64_C(1) },
    { INT64_MIN,
      UINT64_C(18446744073709551614),
      INT64_C(9223372036854775806) },
    { INT64_MAX,
      UINT64_C(4294967295),
      INT64_MAX },
    { INT64_C(-9223372036854775807),
      UINT64_C(4294967296),
      INT64_C(-9223372032559808511) },
    { INT64_C(9223372036854775806),
      UINT64_C(9223372036854775807),
      INT64_MAX },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int64_t r = quarn_vuqaddd_s64(test_vec[i].a, test_vec[i].b);
    /* 64-bit equality; INT64_MIN + 18446744073709551614 must give exactly 9223372036854775806,
       with no clamp. */
    quarn_assert_equal_i64(r, test_vec[i].r);
  }
  return 0;
}

/* Applies the same rule lane by lane to eight 8-bit lanes, and each lane clamps independently. In
   the first row, lane 7 gives 64 + 64 = 128, which becomes INT8_MAX, while lane 5 gives -127 + 128
   = 1 and passes unchanged. */
static int
test_quarn_vuqadd_s8(void) {
  static const struct {
    /* Eight lanes per array, 64 bits in total, one vector's worth for each of a, b and r. */
    int8_t a[8];
    uint8_t b[8];
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqadd_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 1, 2, UINT8_MAX, 254, 127, 128, 129, 64 },
      { 1, 1, INT8_MAX, 126, INT8_MAX, 1, INT8_MAX, INT8_MAX } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 15, 16, 0, 1, 2, UINT8_MAX, 254, 127 },
      { -49, 18, -2, 1, 1, INT8_MAX, 126, INT8_MAX } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { 241, 8, 156, 172, 247, 171, 138, 128 },
      { INT8_MAX, 19, 28, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, 126 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 122, 15, 64, 175, 204, 82, 128, 16 },
      { INT8_MAX, 27, 1, 111, INT8_MAX, 4, INT8_MAX, -90 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 225, 242, 177, 110, 129, 16, 75, 248 },
      { INT8_MAX, INT8_MAX, 108, -11, INT8_MAX, 83, 9, INT8_MAX } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { 162, 18, 196, 187, 222, 112, 16, 68 },
      { 50, 99, INT8_MAX, 77, INT8_MAX, 70, INT8_MAX, 106 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { 228, 127, 2, 177, 236, 127, 169, 128 },
      { INT8_MAX, 21, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, 92, INT8_MAX } },
    { { 2, -49, -89, -13, -75, -100, 79, -37 },
      { 99, 252, 109, 86, 226, 215, 64, 112 },
      { 101, INT8_MAX, 20, 73, INT8_MAX, 115, INT8_MAX, 75 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Loads the row's signed lanes. b below is loaded with the unsigned variant so that its lane
       type matches what quarn_vuqadd_s8 takes. */
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    quarn_int8x8_t r = quarn_vuqadd_s8(a, b);
    /* The expected lanes go through the same load, so the assertion compares one vector with
       another rather than lane by lane in this loop. */
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Four 16-bit lanes. -5017 + 32768 = 27751 fits and is kept, while 640 + 32768 = 33408 in the same
   row clamps to INT16_MAX. */
static int
test_quarn_vuqadd_s16(void) {
  static const struct {
    /* Four int16_t lanes fill the same 64 bits as the eight 8-bit lanes above. */
    int16_t a[4];
    uint16_t b[4];
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqadd_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { 1, 2, UINT16_MAX, 65534 },
      { 1, 1, INT16_MAX, 32766 } },
    { { INT16_MAX, -32767, 32766, 128 },
      { 127, 128, 255, 256 },
      { INT16_MAX, -32639, INT16_MAX, 384 } },
    { { -5017, -14069, 640, -31371 },
      { 32768, 35838, 32768, 32769 },
      { 27751, 21769, INT16_MAX, 1398 } },
    { { -21775, 25864, 17564, 1708 },
      { 46839, 63403, 30602, 128 },
      { 25064, INT16_MAX, INT16_MAX, 1836 } },
    { { -8164, -244, 21441, 256 },
      { 10503, 65458, 32312, 40854 },
      { 2339, INT16_MAX, INT16_MAX, INT16_MAX } },
    { { -10886, 255, 32766, -4945 },
      { 38092, 51282, 32769, 32769 },
      { 27206, INT16_MAX, INT16_MAX, 27824 } },
    { { 24492, -27797, 5051, 4487 },
      { 53107, 34627, 25534, 30621 },
      { INT16_MAX, 6830, 30585, INT16_MAX } },
    { { 27873, -31758, 3761, -3474 },
      { 0, 128, 10571, 504 },
      { 27873, -31630, 14332, -2970 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    /* Each lane of r depends only on the same lane of a and b. */
    quarn_int16x4_t r = quarn_vuqadd_s16(a, b);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Two 32-bit lanes. -297613045 + 304579957 = 6966912 stays in range, while 1462479601 + 1546273948
   = 3008753549 clamps to INT32_MAX. */
static int
test_quarn_vuqadd_s32(void) {
  static const struct {
    int32_t a[2];
    uint32_t b[2];
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqadd_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { 1, 2 },
      { 1, 1 } },
    { { 1, INT32_MIN },
      { UINT32_MAX, 4294967294U },
      { INT32_MAX, 2147483646 } },
    { { INT32_MAX, -2147483647 },
      { 255, 256 },
      { INT32_MAX, -2147483391 } },
    { { 2147483646, 128 },
      { 65535, 65536 },
      { INT32_MAX, 65664 } },
    { { 1703865447, -297613045 },
      { 2417296000U, 304579957 },
      { INT32_MAX, 6966912 } },
    { { -1, 349146110 },
      { 65535, 33 },
      { 65534, 349146143 } },
    { { 1462479601, 1945068808 },
      { 1546273948, 1056114348 },
      { INT32_MAX, INT32_MAX } },
    { { -1049118985, 221116331 },
      { 420050826, 31 },
      { -629068159, 221116362 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    /* Lane order follows the arrays: element 0 of a pairs with element 0 of b. */
    quarn_int32x2_t r = quarn_vuqadd_s32(a, b);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* A single 64-bit lane, which keeps the vector path separate from the scalar one.
   -4689498862643123097 + 8196980753821780235 = 3507481891178657138 fits without clamping. */
static int
test_quarn_vuqadd_s64(void) {
  static const struct {
    int64_t a[1];
    uint64_t b[1];
    int64_t r[1];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqadd_s64 --seed 1 --rows 8 */
    { { INT64_C(0) },
      { UINT64_C(1) },
      { INT64_C(1) } },
    { { INT64_C(-1) },
      { UINT64_C(2) },
      { INT64_C(1) } },
    { { INT64_C(1) },
      { UINT64_MAX },
      { INT64_MAX } },
    { { INT64_MIN },
      { UINT64_C(18446744073709551614) },
      { INT64_C(9223372036854775806) } },
    { { INT64_C(-4689498862643123097) },
      { UINT64_C(8196980753821780235) },
      { INT64_C(3507481891178657138) } },
    { { INT64_C(-4373826470845021568) },
      { UINT64_C(9648886400068060533) },
      { INT64_C(5275059929223038965) } },
    { { INT64_MAX },
      { UINT64_C(11168034603498703870) },
      { INT64_MAX } },
    { { INT64_C(9223372036854775806) },
      { UINT64_C(64) },
      { INT64_MAX } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x1_t a = quarn_vld1_s64(test_vec[i].a);
    quarn_uint64x1_t b = quarn_vld1_u64(test_vec[i].b);
    /* The result is still a one-lane vector, so it is compared with the one-lane expected value
       loaded the same way. */
    quarn_int64x1_t r = quarn_vuqadd_s64(a, b);
    quarn_test_arm_neon_assert_equal_i64x1(r, quarn_vld1_s64(test_vec[i].r));
  }
  return 0;
}

/* Sixteen 8-bit lanes in a 128-bit vector. In the third row, INT8_MIN + 193 = 65 and -118 + 128 =
   10 both pass unchanged. In the same row, 103 + 28 = 131 clamps to INT8_MAX. */
static int
test_quarn_vuqaddq_s8(void) {
  static const struct {
    int8_t a[16];
    uint8_t b[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqaddq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127 },
      { 1, 1, INT8_MAX, 126, INT8_MAX, 1, INT8_MAX, INT8_MAX, -49, 18, -2, 1, 1, INT8_MAX, 126, INT8_MAX } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16 },
      { 1, INT8_MAX, INT8_MAX, -49, 18, -2, 1, 1, INT8_MAX, 126, INT8_MAX, 1, INT8_MAX, INT8_MAX, -49, 18 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      { INT8_MAX, 23, 65, INT8_MAX, 8, INT8_MAX, 55, INT8_MAX, 107, 23, -36, 91, INT8_MAX, -3, 10, INT8_MAX } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      { 60, INT8_MAX, 14, 25, 126, INT8_MAX, 62, -61, INT8_MAX, 4, 117, INT8_MAX, INT8_MAX, 110, 91, 60 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      { 7, 101, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, 2, INT8_MAX, 71, INT8_MAX, 110, 7, INT8_MAX, 88, -23, INT8_MAX } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27, -2, -31, -40, 36, -115, 17, -111, 107 },
      { 181, 121, 81, 170, 16, 64, 24, 222, 1, 225, 179, 2, 172, 161, 197, 42 },
      { 55, -6, -42, INT8_MAX, -16, 93, INT8_MAX, INT8_MAX, -1, INT8_MAX, INT8_MAX, 38, 57, INT8_MAX, 86, INT8_MAX } },
    { { -7, 112, 8, INT8_MAX, -70, 42, 69, -59, -80, 85, -127, 0, -110, -64, 120, 0 },
      { 204, 188, 254, 120, 65, 169, 129, 127, 64, 39, 250, 45, 246, 15, 15, 13 },
      { INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, -5, INT8_MAX, INT8_MAX, 68, -16, 124, 123, 45, INT8_MAX, -49, INT8_MAX, 13 } },
    { { -5, 29, INT8_MAX, -22, 64, 109, -119, 49, 25, 1, -127, -65, 15, 50, -58, -120 },
      { 164, 101, 238, 102, 182, 28, 15, 104, 53, 223, 236, 248, 5, 142, 33, 24 },
      { INT8_MAX, INT8_MAX, INT8_MAX, 80, INT8_MAX, INT8_MAX, -104, INT8_MAX, 78, INT8_MAX, 109, INT8_MAX, 20, INT8_MAX, -25, -96 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The q loads read sixteen elements per array, matching the 16-element fields. */
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_uint8x16_t b = quarn_vld1q_u8(test_vec[i].b);
    quarn_int8x16_t r = quarn_vuqaddq_s8(a, b);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Eight 16-bit lanes. -128 + 32767 = 32639 and 16384 + 1 = 16385 pass unchanged. 256 + 32769 =
   33025 clamps to INT16_MAX. */
static int
test_quarn_vuqaddq_s16(void) {
  static const struct {
    int16_t a[8];
    uint16_t b[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqaddq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 1, 2, UINT16_MAX, 65534, 127, 128, 255, 256 },
      { 1, 1, INT16_MAX, 32766, INT16_MAX, -32639, INT16_MAX, 384 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { 32767, 32768, 32769, 0, 1, 2, UINT16_MAX, 65534 },
      { 32639, INT16_MAX, INT16_MAX, -129, 16385, -16382, INT16_MAX, INT16_MAX } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      { INT16_MAX, 11795, 18204, -29663, INT16_MAX, INT16_MAX, INT16_MAX, -1 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      { INT16_MAX, -117, 21441, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, 8087 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      { INT16_MAX, 5981, 8812, INT16_MAX, -12429, -30781, INT16_MAX, 31125 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { 60578, 14866, 19652, 23995, 30942, 29808, 32769, 52036 },
      { INT16_MAX, -3229, 14615, 10573, INT16_MAX, 23110, INT16_MAX, INT16_MAX } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 27108, 25215, 128, 20145, 11244, 2, 56233, 0 },
      { 14812, INT16_MAX, INT16_MAX, 12679, -12545, -126, INT16_MAX, -19179 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { 51555, 31996, 16749, 54614, 4066, 10455, 23616, 1648 },
      { INT16_MAX, INT16_MAX, -2284, 25929, 11671, 2163, 8335, -14517 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_uint16x8_t b = quarn_vld1q_u16(test_vec[i].b);
    /* Only a lane whose own exact sum exceeds INT16_MAX is clamped; its neighbours keep their
       plain sums. */
    quarn_int16x8_t r = quarn_vuqaddq_s16(a, b);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Four 32-bit lanes. -1073741824 + 1515046994 = 441305170 and -128 + 33 = -95 stay in range, while
   1642976634 + 3368457420 clamps to INT32_MAX. */
static int
test_quarn_vuqaddq_s32(void) {
  static const struct {
    int32_t a[4];
    uint32_t b[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqaddq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 1, 2, UINT32_MAX, 4294967294U },
      { 1, 1, INT32_MAX, 2147483646 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { 255, 256, 65535, 65536 },
      { INT32_MAX, -2147483391, INT32_MAX, 65664 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { 2147483648U, 349146110, 65535, 33 },
      { INT32_MAX, 51533065, -1877605761, 304579990 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 3245848311U, 221116331, 420050826, 31 },
      { INT32_MAX, INT32_MAX, 1966324774, 1056114379 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { 2283677959U, 2257059762U, 315129400, 810393494 },
      { INT32_MAX, INT32_MAX, 318624249, 810360726 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { 3368457420U, 1515046994, 33, 65536 },
      { INT32_MAX, 441305170, -95, 659745967 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { 1864224627, 1751549763, 2546623422U, 779974557 },
      { INT32_MAX, INT32_MAX, 711096185, 1444907300 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { 0, 0, 1926310219, 876413432 },
      { 514878689, 1749779442, INT32_MAX, 851375206 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_uint32x4_t b = quarn_vld1q_u32(test_vec[i].b);
    /* As at the other widths, b cannot lower a lane, so a lane with b = 0 comes back equal to a,
       as in the last row's first two lanes. */
    quarn_int32x4_t r = quarn_vuqaddq_s32(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Two 64-bit lanes. 883620860755687159 + 18405200023706498954 exceeds INT64_MAX and clamps, while
   -5279996746373662805 + 4294967296 = -5279996742078695509 stays exact. */
static int
test_quarn_vuqaddq_s64(void) {
  static const struct {
    int64_t a[2];
    uint64_t b[2];
    int64_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon uqadd vuqaddq_s64 --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(-1) },
      { UINT64_C(1), UINT64_C(2) },
      { INT64_C(1), INT64_C(1) } },
    { { INT64_C(1), INT64_MIN },
      { UINT64_MAX, UINT64_C(18446744073709551614) },
      { INT64_MAX, INT64_C(9223372036854775806) } },
    { { INT64_MAX, INT64_C(-9223372036854775807) },
      { UINT64_C(4294967295), UINT64_C(4294967296) },
      { INT64_MAX, INT64_C(-9223372032559808511) } },
    { { INT64_C(9223372036854775806), INT64_C(2147483647) },
      { UINT64_C(9223372036854775807), UINT64_C(9223372036854775808) },
      { INT64_MAX, INT64_MAX } },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      { UINT64_C(14072917602864530048), UINT64_C(9648886400068060533) },
      { INT64_MAX, INT64_MAX } },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      { UINT64_C(64), UINT64_C(64) },
      { INT64_MAX, INT64_C(-7278709470210847682) } },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424) },
      { UINT64_C(1501835286251455644), UINT64_C(2270958130545493676) },
      { INT64_C(-1904345245716975731), INT64_C(137122958549347252) } },
    { { INT64_C(883620860755687159), INT64_C(-5279996746373662805) },
      { UINT64_C(18405200023706498954), UINT64_C(4294967296) },
      { INT64_MAX, INT64_C(-5279996742078695509) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_uint64x2_t b = quarn_vld1q_u64(test_vec[i].b);
    /* One lane of a row can clamp while the other does not, so the two results must be computed
       independently. */
    quarn_int64x2_t r = quarn_vuqaddq_s64(a, b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

/* Lists all twelve test functions above, each paired with a string that is its name without the
   test_quarn_ prefix. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vuqaddb_s8, "vuqaddb_s8" },
  { test_quarn_vuqaddh_s16, "vuqaddh_s16" },
  { test_quarn_vuqadds_s32, "vuqadds_s32" },
  { test_quarn_vuqaddd_s64, "vuqaddd_s64" },
  { test_quarn_vuqadd_s8, "vuqadd_s8" },
  { test_quarn_vuqadd_s16, "vuqadd_s16" },
  { test_quarn_vuqadd_s32, "vuqadd_s32" },
  { test_quarn_vuqadd_s64, "vuqadd_s64" },
  { test_quarn_vuqaddq_s8, "vuqaddq_s8" },
  { test_quarn_vuqaddq_s16, "vuqaddq_s16" },
  { test_quarn_vuqaddq_s32, "vuqaddq_s32" },
  { test_quarn_vuqaddq_s64, "vuqaddq_s64" },
};

#include "test/arm/neon/test-neon-footer.h"
