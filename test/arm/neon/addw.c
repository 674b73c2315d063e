/* Wide additions: wide lane plus the widened narrow lane, wrapping in the
 * wide lane. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/addw.h"
#include "test/arm/neon/test-neon.h"

/* Each int16 lane of a gets the matching int8 lane of b added after sign extension. The sum wraps
   in int16. */
static int
test_quarn_vaddw_s8(void) {
  static const struct {
    /* Row two is row one rotated left by one lane in a, b and r alike. Each edge pair is therefore
       checked in a second lane position. */
    int16_t a[8];
    /* b holds eight int8 lanes loaded as a 64-bit vector. Lane k of b is added to lane k of a. */
    int8_t b[8];
    /* Row one, lane five: 0 + (-128) gives -128, which shows b is sign-extended; zero extension
       would give 128. Lane zero: INT16_MAX + 1 wraps to INT16_MIN. Lane two: 32767 + 127 = 32894
       wraps to -32642. */
    int16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addw vaddw_s8 --seed 1 --rows 8 */
    { { INT16_MAX, INT16_MIN, INT16_MAX, INT16_MIN, -1, 0, 32766, -32767 },
      { 1, -1, INT8_MAX, INT8_MIN, 1, INT8_MIN, INT8_MAX, -1 },
      { INT16_MIN, INT16_MAX, -32642, 32640, 0, -128, -32643, INT16_MIN } },
    { { INT16_MIN, INT16_MAX, INT16_MIN, -1, 0, 32766, -32767, INT16_MAX },
      { -1, INT8_MAX, INT8_MIN, 1, INT8_MIN, INT8_MAX, -1, 1 },
      { INT16_MAX, -32642, 32640, 0, -128, -32643, INT16_MIN, INT16_MIN } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { -31, -14, -79, 110, 64, -2, 75, -8 },
      { 24461, -27811, 4972, 4597, -12365, -30911, 25609, 30613 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -94, 18, -60, -69, -34, 112, -2, 68 },
      { 4914, -18077, -5097, -13491, 11497, -6586, 253, 17514 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { -12324, 27413, INT16_MAX, -7545, -23809, -255, -3236, -19053 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { 99, -4, 109, 86, -30, -41, 64, 112 },
      { -29, 11723, -18924, -28599, 7575, -8333, -15217, -16053 } },
    { { -6782, 1, -13179, -8611, 13280, -5859, 30335, 18405 },
      { -2, -31, -40, 36, -115, 17, -111, 107 },
      { -6784, -30, -13219, -8575, 13165, -5842, 30224, 18512 } },
    { { -3659, -32135, 21841, 29098, INT16_MAX, -16384, 14104, -25378 },
      { -1, -31, -77, 1, -84, -95, -59, 42 },
      { -3660, -32166, 21764, 29099, 32683, -16479, 14045, -25336 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int8x8_t b = quarn_vld1_s8(test_vec[i].b);
    /* The expected lanes are loaded into a vector as well, so all eight result lanes are compared
       at once. */
    quarn_int16x8_t r = quarn_vaddw_s8(a, b);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Each int32 lane of a gets the sign-extended int16 lane of b added, wrapping in int32. */
static int
test_quarn_vaddw_s16(void) {
  static const struct {
    int32_t a[4];
    int16_t b[4];
    /* Row one: INT32_MAX + 32767 = 2147516414, which wraps to -2147450882. INT32_MIN + (-32768)
       wraps up to 2147450880. Row four, lane two: -128 + INT16_MIN = -32896 with no wrap. */
    int32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addw vaddw_s16 --seed 1 --rows 8 */
    { { INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN },
      { 1, -1, INT16_MAX, INT16_MIN },
      { INT32_MIN, INT32_MAX, -2147450882, 2147450880 } },
    { { -1, 0, 2147483646, -2147483647 },
      { 1, INT16_MIN, INT16_MAX, -1 },
      { 0, -32768, -2147450883, INT32_MIN } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { 10503, -78, 32312, -24682 },
      { 1222445347, 1459551934, 3527161, -57450 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -27444, -14254, INT16_MIN, -129 },
      { 1642949190, -1073756078, -32896, 659680302 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { -12429, -30909, 25534, 30621 },
      { 959590175, 1103305390, -1835501703, 664963364 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { -128, 0, 10571, 504 },
      { 514878561, 1749779442, 778057724, -25037722 } },
    { { -1290988656, 902019409, 1364323411, 2016070546 },
      { 11531, -6698, 255, 17446 },
      { -1290977125, 902012711, 1364323666, 2016087992 } },
    { { 1603792034, -2072626670, 1721650372, 700014011 },
      { 30942, 29808, -16384, -13500 },
      { 1603822976, -2072596862, 1721633988, 700000511 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    quarn_int32x4_t r = quarn_vaddw_s16(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Each int64 lane of a gets the sign-extended int32 lane of b added, wrapping in int64. */
static int
test_quarn_vaddw_s32(void) {
  static const struct {
    int64_t a[2];
    int32_t b[2];
    /* Row two: INT64_MAX + INT32_MAX wraps to -9223372034707292162. Row seven, lane one:
       -2147483648 + 659680431 = -1487803217 with no wrap. */
    int64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addw vaddw_s32 --seed 1 --rows 8 */
    { { INT64_MAX, INT64_MIN },
      { 1, -1 },
      { INT64_MIN, INT64_MAX } },
    { { INT64_MAX, INT64_MIN },
      { INT32_MAX, INT32_MIN },
      { INT64_C(-9223372034707292162), INT64_C(9223372034707292160) } },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424) },
      { 1546273948, 1056114348 },
      { INT64_C(-3406180530422157427), INT64_C(-2133835170940032076) } },
    { { INT64_C(883620860755687159), INT64_C(-5279996746373662805) },
      { 420050826, 1 },
      { INT64_C(883620861175737985), INT64_C(-5279996746373662804) } },
    { { INT64_C(8097875853865443356), INT64_C(-8674445107245678836) },
      { 3494849, -32768 },
      { INT64_C(8097875853868938205), INT64_C(-8674445107245711604) } },
    { { INT64_C(-5383142681732044537), INT64_C(-6341335213887979598) },
      { 315129400, 810393494 },
      { INT64_C(-5383142681416915137), INT64_C(-6341335213077586104) } },
    { { INT64_C(-1610582205729483398), INT64_C(-2147483648) },
      { -128, 659680431 },
      { INT64_C(-1610582205729483526), INT64_C(-1487803217) } },
    { { INT64_C(2868053673282802892), INT64_C(-2294493221611517870) },
      { -128, 0 },
      { INT64_C(2868053673282802764), INT64_C(-2294493221611517870) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    quarn_int64x2_t r = quarn_vaddw_s32(a, b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

/* Each uint16 lane of a gets the zero-extended uint8 lane of b added, modulo 65536. */
static int
test_quarn_vaddw_u8(void) {
  static const struct {
    uint16_t a[8];
    uint8_t b[8];
    /* Row one: 0 + 255 stays 255, and lane seven, 1 + 255 = 256, only fits because the sum is kept
       in the wide lane. Lane two: 65535 + 255 = 65790 wraps to 254. */
    uint16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addw vaddw_u8 --seed 1 --rows 8 */
    { { UINT16_MAX, 0, UINT16_MAX, 0, UINT16_MAX, 0, 65534, 1 },
      { 1, UINT8_MAX, UINT8_MAX, 0, 1, 0, UINT8_MAX, UINT8_MAX },
      { 0, 255, 254, 0, 0, 0, 253, 256 } },
    { { 0, UINT16_MAX, 0, UINT16_MAX, 0, 65534, 1, UINT16_MAX },
      { UINT8_MAX, UINT8_MAX, 0, 1, 0, UINT8_MAX, UINT8_MAX, 1 },
      { 255, 254, 0, 0, 0, 253, 256, 0 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 24717, 37981, 5228, 4597, 53236, 34643, 25609, 30869 } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 162, 18, 196, 187, 222, 112, 16, 68 },
      { 5170, 47459, 60695, 52301, 11753, 58950, 271, 17514 } },
    { { 53240, 27286, 256, 58070, 41747, 128, 62387, 46357 },
      { 228, 127, 2, 177, 236, 127, 169, 128 },
      { 53468, 27413, 258, 58247, 41983, 255, 62556, 46485 } },
    { { 0, 11727, 46503, 36851, 7605, 57244, 50255, 49371 },
      { 99, 252, 109, 86, 226, 215, 64, 112 },
      { 99, 11979, 46612, 36937, 7831, 57459, 50319, 49483 } },
    { { 58754, 256, 52357, 56925, 13280, 59677, 30335, 18405 },
      { 16, 225, 216, 36, 141, 17, 145, 107 },
      { 58770, 481, 52573, 56961, 13421, 59694, 30480, 18512 } },
    { { 61877, 33401, 21841, 29098, 256, 255, 14104, 40158 },
      { 1, 225, 179, 2, 172, 161, 197, 42 },
      { 61878, 33626, 22020, 29100, 428, 416, 14301, 40200 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    quarn_uint16x8_t r = quarn_vaddw_u8(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Each uint32 lane of a gets the zero-extended uint16 lane of b added, modulo 2^32. */
static int
test_quarn_vaddw_u16(void) {
  static const struct {
    uint32_t a[4];
    uint16_t b[4];
    /* Row two, lane three: 1 + 65535 = 65536. Row three, lane three: 4294967294 + 40854 =
       4295008148, and subtracting 2^32 leaves 40852. */
    uint32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addw vaddw_u16 --seed 1 --rows 8 */
    { { UINT32_MAX, 0, UINT32_MAX, 0 },
      { 1, UINT16_MAX, UINT16_MAX, 0 },
      { 0, 65535, 65534, 0 } },
    { { UINT32_MAX, 0, 4294967294U, 1 },
      { 1, 0, UINT16_MAX, UINT16_MAX },
      { 0, 0, 65533, 65536 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 10503, 65458, 32312, 40854 },
      { 1222445347, 1459617470, 3527161, 40852 } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { 38092, 51282, 32769, 32769 },
      { 1643014726, 51284, 32768, 659713200 } },
    { { 959602604, 1103336299, 2459440059U, 664932743 },
      { 53107, 34627, 25534, 30621 },
      { 959655711, 1103370926, 2459465593U, 664963364 } },
    { { 514878689, 1749779442, 778047153, 4269929070U },
      { 0, 128, 10571, 504 },
      { 514878689, 1749779570, 778057724, 4269929574U } },
    { { 3003978640U, 902019409, 1364323411, 2016070546 },
      { 11531, 58838, 255, 17446 },
      { 3003990171U, 902078247, 1364323666, 2016087992 } },
    { { 1603792034, 2222340626U, 1721650372, 700014011 },
      { 30942, 29808, 32769, 52036 },
      { 1603822976, 2222370434U, 1721683141, 700066047 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    quarn_uint32x4_t r = quarn_vaddw_u16(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Each uint64 lane of a gets the zero-extended uint32 lane of b added, modulo 2^64. */
static int
test_quarn_vaddw_u32(void) {
  static const struct {
    uint64_t a[2];
    uint32_t b[2];
    /* Row one: UINT64_MAX + 1 wraps to 0, while 0 + UINT32_MAX gives 4294967295. Row seven, lane
       one: 18446744073709551614 + 659680431 wraps to 659680429. */
    uint64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon addw vaddw_u32 --seed 1 --rows 8 */
    { { UINT64_MAX, UINT64_C(0) },
      { 1, UINT32_MAX },
      { UINT64_C(0), UINT64_C(4294967295) } },
    { { UINT64_MAX, UINT64_C(0) },
      { UINT32_MAX, 0 },
      { UINT64_C(4294967294), UINT64_C(0) } },
    { { UINT64_C(15040563541741120241), UINT64_C(16312908901713405192) },
      { 1546273948, 1056114348 },
      { UINT64_C(15040563543287394189), UINT64_C(16312908902769519540) } },
    { { UINT64_C(883620860755687159), UINT64_C(13166747327335888811) },
      { 420050826, 31 },
      { UINT64_C(883620861175737985), UINT64_C(13166747327335888842) } },
    { { UINT64_C(8097875853865443356), UINT64_C(9772298966463872780) },
      { 3494849, 4294967294U },
      { UINT64_C(8097875853868938205), UINT64_C(9772298970758840074) } },
    { { UINT64_C(13063601391977507079), UINT64_C(12105408859821572018) },
      { 315129400, 810393494 },
      { UINT64_C(13063601392292636479), UINT64_C(12105408860631965512) } },
    { { UINT64_C(16836161867980068218), UINT64_C(18446744073709551614) },
      { UINT32_MAX, 659680431 },
      { UINT64_C(16836161872275035513), UINT64_C(659680429) } },
    { { UINT64_C(2868053673282802892), UINT64_C(16152250852098033746) },
      { 33, 65536 },
      { UINT64_C(2868053673282802925), UINT64_C(16152250852098099282) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    quarn_uint64x2_t r = quarn_vaddw_u32(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Pairs each wide-add test with the name it is reported under. A test left out of this table is
   not called from anything in this file. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vaddw_s8, "vaddw_s8" },
  { test_quarn_vaddw_s16, "vaddw_s16" },
  { test_quarn_vaddw_s32, "vaddw_s32" },
  { test_quarn_vaddw_u8, "vaddw_u8" },
  { test_quarn_vaddw_u16, "vaddw_u16" },
  { test_quarn_vaddw_u32, "vaddw_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
