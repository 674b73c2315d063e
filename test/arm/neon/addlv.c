/* Widening sums across a vector: exact in twice the lane width. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/addlv.h"
#include "test/arm/neon/test-neon.h"

/* Checks the routines that add every lane of one vector into a single scalar of doubled width.
   They cover signed and unsigned 8-, 16- and 32-bit lanes, in both the 64-bit vector forms and the
   q forms that take twice as many lanes. Each test loads a row into a vector, reduces it with the
   routine under test, and compares the scalar against the expected value with a scalar assertion.
   Each input array length equals the lane count of its vector type, and the tests share no state. */
static int
test_quarn_vaddlv_s8(void) {
  /* Row one traced: 0 - 1 + 1 - 128 + 127 - 127 + 126 + 64 = 62. Row two is all INT8_MAX, giving 8
     * 127 = 1016, far beyond int8_t. Any eight-lane total fits int16_t, since its magnitude is at
     most 8 * 128 = 1024. */
  static const struct {
    int8_t a[8];
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlv_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      62 },
    { { INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX },
      1016 },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      99 },
    { { -15, 8, -100, -84, -9, -85, -118, 126 },
      -277 },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      -208 },
    { { 122, 2, -64, -81, -52, 82, 126, -2 },
      133 },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      -150 },
    { { -31, -14, -79, 110, 64, -2, 75, -8 },
      115 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* The total must be exact whatever order the lanes are added in. Row four sums to -277, below
       INT8_MIN, so a reduction kept in 8 bits would fail there. */
    int16_t r = quarn_vaddlv_s8(a);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlv_s16(void) {
  /* Row one ends at exactly INT16_MIN: 0 - 1 + 1 + INT16_MIN = -32768. All INT16_MAX gives 4 *
     32767 = 131068. Row three, -5017 - 14069 + 640 - 31371 = -49817, falls below INT16_MIN. */
  static const struct {
    int16_t a[4];
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlv_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      -32768 },
    { { INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX },
      131068 },
    { { -5017, -14069, 640, -31371 },
      -49817 },
    { { INT16_MAX, -29698, 32766, -129 },
      35706 },
    { { -21775, 25864, 17564, 1708 },
      23361 },
    { { -18697, -2133, 30602, 256 },
      10028 },
    { { -8164, -244, 21441, 256 },
      13289 },
    { { 10503, -78, 32312, -24682 },
      18055 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    int32_t r = quarn_vaddlv_s16(a);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlv_s32(void) {
  /* With only two lanes the sum is a single addition, which must be done in 64 bits. INT32_MAX +
     INT32_MAX = 4294967294, and row seven's 1462479601 + 1945068808 = 3407548409 also exceeds
     INT32_MAX. */
  static const struct {
    int32_t a[2];
    int64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlv_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      INT64_C(-1) },
    { { INT32_MAX, INT32_MAX },
      INT64_C(4294967294) },
    { { 1703865447, -297613045 },
      INT64_C(1406252402) },
    { { -1877671296, 304579957 },
      INT64_C(-1573091339) },
    { { -1, 349146110 },
      INT64_C(349146109) },
    { { -32768, 0 },
      INT64_C(-32768) },
    { { 1462479601, 1945068808 },
      INT64_C(3407548409) },
    { { 1546273948, 1056114348 },
      INT64_C(2602388296) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    int64_t r = quarn_vaddlv_s32(a);
    quarn_assert_equal_i64(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlv_u8(void) {
  /* All UINT8_MAX gives 8 * 255 = 2040, the largest eight-lane total, well inside uint16_t. Row
     one: 0 + 1 + 2 + 255 + 254 + 127 + 128 + 129 = 896. */
  static const struct {
    uint8_t a[8];
    uint16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlv_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      896 },
    { { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX },
      2040 },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      632 },
    { { 241, 8, 156, 172, 247, 171, 138, 128 },
      1261 },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      688 },
    { { 122, 15, 64, 175, 204, 82, 128, 16 },
      806 },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      1130 },
    { { 225, 242, 177, 110, 129, 16, 75, 248 },
      1222 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    uint16_t r = quarn_vaddlv_u8(a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlv_u16(void) {
  /* Row one: 0 + 1 + 2 + 65535 = 65538, which would wrap to 2 in 16 bits. All UINT16_MAX gives
     262140. */
  static const struct {
    uint16_t a[4];
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlv_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      65538 },
    { { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX },
      262140 },
    { { 60519, 51467, 640, 34165 },
      146791 },
    { { 32768, 35838, 32768, 32769 },
      134143 },
    { { 43761, 25864, 17564, 1708 },
      88897 },
    { { 46839, 63403, 30602, 128 },
      140972 },
    { { 57372, 65292, 21441, 65534 },
      209639 },
    { { 10503, 65458, 32312, 40854 },
      149127 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    uint32_t r = quarn_vaddlv_u16(a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlv_u32(void) {
  /* UINT32_MAX + UINT32_MAX = 8589934590 is the two-lane maximum. Row three's 1703865447 +
     3997354251 = 5701219698 is another sum past UINT32_MAX. */
  static const struct {
    uint32_t a[2];
    uint64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlv_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      UINT64_C(1) },
    { { UINT32_MAX, UINT32_MAX },
      UINT64_C(8589934590) },
    { { 1703865447, 3997354251U },
      UINT64_C(5701219698) },
    { { 2417296000U, 304579957 },
      UINT64_C(2721875957) },
    { { 2147483648U, 349146110 },
      UINT64_C(2496629758) },
    { { 65535, 33 },
      UINT64_C(65568) },
    { { 1462479601, 1945068808 },
      UINT64_C(3407548409) },
    { { 1546273948, 1056114348 },
      UINT64_C(2602388296) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    uint64_t r = quarn_vaddlv_u32(a);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlvq_s8(void) {
  /* Sixteen lanes per row. All INT8_MAX gives 16 * 127 = 2032. Any sixteen-lane total has
     magnitude at most 16 * 128 = 2048, so int16_t holds every result. Row one's lanes sum to -3. */
  static const struct {
    int8_t a[16];
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlvq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      -3 },
    { { INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX, INT8_MAX },
      2032 },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      -178 },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      -75 },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      -35 },
    { { -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      14 },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      -152 },
    { { 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      113 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    int16_t r = quarn_vaddlvq_s8(a);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlvq_s16(void) {
  /* Eight 16-bit lanes. All INT16_MAX gives 262136, and row six sums to -57405, below INT16_MIN. */
  static const struct {
    int16_t a[8];
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlvq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      126 },
    { { INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX, INT16_MAX },
      262136 },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      -14111 },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      33389 },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      31344 },
    { { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      -57405 },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      19050 },
    { { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      7349 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    int32_t r = quarn_vaddlvq_s16(a);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlvq_s32(void) {
  /* Four 32-bit lanes. All INT32_MAX gives 4 * 2147483647 = 8589934588. In row one, 0 - 1 + 1
     cancels, leaving exactly INT32_MIN, -2147483648. */
  static const struct {
    int32_t a[4];
    int64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlvq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      INT64_C(-2147483648) },
    { { INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX },
      INT64_C(8589934588) },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      INT64_C(-166838937) },
    { { -1, 349146110, -32768, 0 },
      INT64_C(349113341) },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      INT64_C(6009936705) },
    { { -1049118985, 221116331, 420050826, 1 },
      INT64_C(-407951827) },
    { { 1222434844, 1459552012, 3494849, -32768 },
      INT64_C(2685448937) },
    { { -2011289337, -2037907534, 315129400, 810393494 },
      INT64_C(-2923673977) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    int64_t r = quarn_vaddlvq_s32(a);
    quarn_assert_equal_i64(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlvq_u8(void) {
  /* All UINT8_MAX gives 16 * 255 = 4080, the maximum for sixteen lanes, so uint16_t holds every
     result. */
  static const struct {
    uint8_t a[16];
    uint16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlvq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      1503 },
    { { UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX },
      4080 },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      1893 },
    { { 28, 12, 193, 64, 7, 178, 56, 150, 122, 15, 64, 175, 204, 82, 128, 16 },
      1494 },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      2352 },
    { { 144, 81, 83, 146, 11, 214, 128, 38, 162, 18, 196, 187, 222, 112, 16, 68 },
      1826 },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      2168 },
    { { 15, 207, 167, 243, 181, 156, 79, 219, 99, 252, 109, 86, 226, 215, 64, 112 },
      2430 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    uint16_t r = quarn_vaddlvq_u8(a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlvq_u16(void) {
  /* All UINT16_MAX gives 8 * 65535 = 524280. Row one: 0 + 1 + 2 + 65535 + 65534 + 127 + 128 + 255
     = 131582. */
  static const struct {
    uint16_t a[8];
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlvq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      131582 },
    { { UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX, UINT16_MAX },
      524280 },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      280934 },
    { { 43761, 25864, 17564, 1708, 46839, 63403, 30602, 128 },
      229869 },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      358766 },
    { { 54650, 127, 0, 60591, 38092, 51282, 32769, 32769 },
      270280 },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      215658 },
    { { 27873, 33778, 3761, 62062, 0, 128, 10571, 504 },
      138677 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    uint32_t r = quarn_vaddlvq_u16(a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

static int
test_quarn_vaddlvq_u32(void) {
  /* All UINT32_MAX gives 4 * 4294967295 = 17179869180. Row one, 0 + 1 + 2 + UINT32_MAX =
     4294967298, passes 32 bits by just 2 and would wrap to 2 in a 32-bit sum. */
  static const struct {
    uint32_t a[4];
    uint64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon addlv vaddlvq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      UINT64_C(4294967298) },
    { { UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX },
      UINT64_C(17179869180) },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      UINT64_C(8423095655) },
    { { 2147483648U, 349146110, 65535, 33 },
      UINT64_C(2496695326) },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      UINT64_C(6009936705) },
    { { 3245848311U, 221116331, 420050826, 31 },
      UINT64_C(3887015499) },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      UINT64_C(6980448999) },
    { { 2283677959U, 2257059762U, 315129400, 810393494 },
      UINT64_C(5666260615) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    uint64_t r = quarn_vaddlvq_u32(a);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* All twelve tests above appear here once, each paired with the name of the intrinsic it checks;
   the q forms are listed after the 64-bit forms. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vaddlv_s8, "vaddlv_s8" },
  { test_quarn_vaddlv_s16, "vaddlv_s16" },
  { test_quarn_vaddlv_s32, "vaddlv_s32" },
  { test_quarn_vaddlv_u8, "vaddlv_u8" },
  { test_quarn_vaddlv_u16, "vaddlv_u16" },
  { test_quarn_vaddlv_u32, "vaddlv_u32" },
  { test_quarn_vaddlvq_s8, "vaddlvq_s8" },
  { test_quarn_vaddlvq_s16, "vaddlvq_s16" },
  { test_quarn_vaddlvq_s32, "vaddlvq_s32" },
  { test_quarn_vaddlvq_u8, "vaddlvq_u8" },
  { test_quarn_vaddlvq_u16, "vaddlvq_u16" },
  { test_quarn_vaddlvq_u32, "vaddlvq_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
