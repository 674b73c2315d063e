/* Wide subtractions: wide lane minus the widened narrow lane, wrapping in
 * the wide lane. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/subw.h"
#include "test/arm/neon/test-neon.h"

/* Checks the six wide-subtraction operations. In each, a full-width vector has a narrow vector
   subtracted from it, for signed and unsigned 8-, 16- and 32-bit narrow lanes. Each test loads the
   wide operand with a 128-bit vld1q loader and the narrow operand with a 64-bit vld1 loader, then
   calls vsubw. It compares the result exactly with the expected wide row through the integer
   assert. Unlike the long subtraction, the result has the same width as the first operand. So the
   first two rows of each table drive the wide lane past its limits and expect the wrapped value. */
static int
test_quarn_vsubw_s8(void) {
  /* a and r are wide, b is narrow; all three have eight lanes, and r[i] is a[i] minus the widened
     b[i], reduced to 16 bits. */
  static const struct {
    int16_t a[8];
    int8_t b[8];
    int16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subw vsubw_s8 --seed 1 --rows 8 */
    { { INT16_MIN, INT16_MAX, 0, INT16_MIN, INT16_MAX, 0, -1, 1 },
      { 1, -1, 1, INT8_MAX, INT8_MIN, INT8_MAX, -1, INT8_MIN },
      { INT16_MAX, INT16_MIN, -1, 32641, -32641, -127, 0, 129 } },
    { { INT16_MAX, 0, INT16_MIN, INT16_MAX, 0, -1, 1, INT16_MIN },
      { -1, 1, INT8_MAX, INT8_MIN, INT8_MAX, -1, INT8_MIN, 1 },
      { INT16_MIN, -1, 32641, -32641, -127, 0, 129, INT16_MAX } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { -31, -14, -79, 110, 64, -2, 75, -8 },
      { 24523, -27783, 5130, 4377, -12493, -30907, 25459, 30629 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -94, 18, -60, -69, -34, 112, -2, 68 },
      { 5102, -18113, -4977, -13353, 11565, -6810, 257, 17378 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { -12268, 27159, 32765, -7387, -23769, -1, -3062, -19305 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { 99, -4, 109, 86, -30, -41, 64, 112 },
      { -227, 11731, -19142, -28771, 7635, -8251, -15345, -16277 } },
    { { -6782, 1, -13179, -8611, 13280, -5859, 30335, 18405 },
      { -2, -31, -40, 36, -115, 17, -111, 107 },
      { -6780, 32, -13139, -8647, 13395, -5876, 30446, 18298 } },
    { { -3659, -32135, 21841, 29098, INT16_MAX, -16384, 14104, -25378 },
      { -1, -31, -77, 1, -84, -95, -59, 42 },
      { -3658, -32104, 21918, 29097, -32685, -16289, 14163, -25420 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The wide operand is a 128-bit vector and the narrow one a 64-bit vector, so the two rows are
       loaded with different loaders. */
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int8x8_t b = quarn_vld1_s8(test_vec[i].b);
    /* The result keeps the wide operand's lane type, so any overflow wraps inside it rather than
       growing. */
    quarn_int16x8_t r = quarn_vsubw_s8(a, b);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubw_s16(void) {
  /* a and r are 32-bit lanes, b is 16-bit; each array holds four lanes. */
  static const struct {
    int32_t a[4];
    int16_t b[4];
    int32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subw vsubw_s16 --seed 1 --rows 8 */
    { { INT32_MIN, INT32_MAX, 0, INT32_MIN },
      { 1, -1, 1, INT16_MAX },
      { INT32_MAX, INT32_MIN, -1, 2147450881 } },
    { { INT32_MAX, 0, -1, 1 },
      { INT16_MIN, INT16_MAX, -1, INT16_MIN },
      { -2147450881, -32767, 0, 32769 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { 10503, -78, 32312, -24682 },
      { 1222424341, 1459552090, 3462537, -8086 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -27444, -14254, INT16_MIN, -129 },
      { 1643004078, -1073727570, 32640, 659680560 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { -12429, -30909, 25534, 30621 },
      { 959615033, 1103367208, -1835552771, 664902122 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { -128, 0, 10571, 504 },
      { 514878817, 1749779442, 778036582, -25038730 } },
    { { -1290988656, 902019409, 1364323411, 2016070546 },
      { 11531, -6698, 255, 17446 },
      { -1291000187, 902026107, 1364323156, 2016053100 } },
    { { 1603792034, -2072626670, 1721650372, 700014011 },
      { 30942, 29808, -16384, -13500 },
      { 1603761092, -2072656478, 1721666756, 700027511 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int16x4_t b = quarn_vld1_s16(test_vec[i].b);
    /* b is sign-extended to 32 bits before it is taken from a. */
    quarn_int32x4_t r = quarn_vsubw_s16(a, b);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubw_s32(void) {
  /* a and r are 64-bit lanes, b is 32-bit; 64-bit literals use INT64_C. */
  static const struct {
    int64_t a[2];
    int32_t b[2];
    int64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subw vsubw_s32 --seed 1 --rows 8 */
    { { INT64_MIN, INT64_MAX },
      { 1, -1 },
      { INT64_MAX, INT64_MIN } },
    { { INT64_C(0), INT64_MIN },
      { 1, INT32_MAX },
      { INT64_C(-1), INT64_C(9223372034707292161) } },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424) },
      { 1546273948, 1056114348 },
      { INT64_C(-3406180533514705323), INT64_C(-2133835173052260772) } },
    { { INT64_C(883620860755687159), INT64_C(-5279996746373662805) },
      { 420050826, 1 },
      { INT64_C(883620860335636333), INT64_C(-5279996746373662806) } },
    { { INT64_C(8097875853865443356), INT64_C(-8674445107245678836) },
      { 3494849, -32768 },
      { INT64_C(8097875853861948507), INT64_C(-8674445107245646068) } },
    { { INT64_C(-5383142681732044537), INT64_C(-6341335213887979598) },
      { 315129400, 810393494 },
      { INT64_C(-5383142682047173937), INT64_C(-6341335214698373092) } },
    { { INT64_C(-1610582205729483398), INT64_C(-2147483648) },
      { -128, 659680431 },
      { INT64_C(-1610582205729483270), INT64_C(-2807164079) } },
    { { INT64_C(2868053673282802892), INT64_C(-2294493221611517870) },
      { -128, 0 },
      { INT64_C(2868053673282803020), INT64_C(-2294493221611517870) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x2_t a = quarn_vld1q_s64(test_vec[i].a);
    quarn_int32x2_t b = quarn_vld1_s32(test_vec[i].b);
    /* The narrow 32-bit lanes are widened before subtracting, as in the smaller signed cases. */
    quarn_int64x2_t r = quarn_vsubw_s32(a, b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubw_u8(void) {
  /* Unsigned variant: b is zero-extended to 16 bits and the difference wraps modulo 2^16. */
  static const struct {
    uint16_t a[8];
    uint8_t b[8];
    uint16_t r[8];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subw vsubw_u8 --seed 1 --rows 8 */
    { { 0, UINT16_MAX, 0, 0, UINT16_MAX, 0, UINT16_MAX, 1 },
      { 1, UINT8_MAX, 1, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0 },
      { UINT16_MAX, 65280, UINT16_MAX, 65281, UINT16_MAX, 65281, 65280, 1 } },
    { { UINT16_MAX, 0, 0, UINT16_MAX, 0, UINT16_MAX, 1, 0 },
      { UINT8_MAX, 1, UINT8_MAX, 0, UINT8_MAX, UINT8_MAX, 0, 1 },
      { 65280, UINT16_MAX, 65281, UINT16_MAX, 65281, 65280, 1, UINT16_MAX } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 225, 242, 177, 110, 129, 16, 75, 248 },
      { 24267, 37497, 4874, 4377, 52978, 34611, 25459, 30373 } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 162, 18, 196, 187, 222, 112, 16, 68 },
      { 4846, 47423, 60303, 51927, 11309, 58726, 239, 17378 } },
    { { 53240, 27286, 256, 58070, 41747, 128, 62387, 46357 },
      { 228, 127, 2, 177, 236, 127, 169, 128 },
      { 53012, 27159, 254, 57893, 41511, 1, 62218, 46229 } },
    { { 0, 11727, 46503, 36851, 7605, 57244, 50255, 49371 },
      { 99, 252, 109, 86, 226, 215, 64, 112 },
      { 65437, 11475, 46394, 36765, 7379, 57029, 50191, 49259 } },
    { { 58754, 256, 52357, 56925, 13280, 59677, 30335, 18405 },
      { 16, 225, 216, 36, 141, 17, 145, 107 },
      { 58738, 31, 52141, 56889, 13139, 59660, 30190, 18298 } },
    { { 61877, 33401, 21841, 29098, 256, 255, 14104, 40158 },
      { 1, 225, 179, 2, 172, 161, 197, 42 },
      { 61876, 33176, 21662, 29096, 84, 94, 13907, 40116 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint8x8_t b = quarn_vld1_u8(test_vec[i].b);
    /* A lane where a is smaller than b gives a large unsigned value rather than a negative one. */
    quarn_uint16x8_t r = quarn_vsubw_u8(a, b);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubw_u16(void) {
  /* a and r are 32-bit lanes, b is 16-bit zero-extended; the difference wraps modulo 2^32. */
  static const struct {
    uint32_t a[4];
    uint16_t b[4];
    uint32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subw vsubw_u16 --seed 1 --rows 8 */
    { { 0, UINT32_MAX, 0, 0 },
      { 1, UINT16_MAX, 1, UINT16_MAX },
      { UINT32_MAX, 4294901760U, UINT32_MAX, 4294901761U } },
    { { UINT32_MAX, 0, UINT32_MAX, 1 },
      { 0, UINT16_MAX, UINT16_MAX, 0 },
      { UINT32_MAX, 4294901761U, 4294901760U, 1 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 10503, 65458, 32312, 40854 },
      { 1222424341, 1459486554, 3462537, 4294926440U } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { 38092, 51282, 32769, 32769 },
      { 1642938542, 4294916016U, 4294934526U, 659647662 } },
    { { 959602604, 1103336299, 2459440059U, 664932743 },
      { 53107, 34627, 25534, 30621 },
      { 959549497, 1103301672, 2459414525U, 664902122 } },
    { { 514878689, 1749779442, 778047153, 4269929070U },
      { 0, 128, 10571, 504 },
      { 514878689, 1749779314, 778036582, 4269928566U } },
    { { 3003978640U, 902019409, 1364323411, 2016070546 },
      { 11531, 58838, 255, 17446 },
      { 3003967109U, 901960571, 1364323156, 2016053100 } },
    { { 1603792034, 2222340626U, 1721650372, 700014011 },
      { 30942, 29808, 32769, 52036 },
      { 1603761092, 2222310818U, 1721617603, 699961975 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint16x4_t b = quarn_vld1_u16(test_vec[i].b);
    /* The expected row is loaded as a full 128-bit vector of four 32-bit lanes. */
    quarn_uint32x4_t r = quarn_vsubw_u16(a, b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vsubw_u32(void) {
  /* a and r are 64-bit lanes, b is 32-bit zero-extended; the difference wraps modulo 2^64, with
     UINT64_C literals. */
  static const struct {
    uint64_t a[2];
    uint32_t b[2];
    uint64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon subw vsubw_u32 --seed 1 --rows 8 */
    { { UINT64_C(0), UINT64_MAX },
      { 1, UINT32_MAX },
      { UINT64_MAX, UINT64_C(18446744069414584320) } },
    { { UINT64_C(0), UINT64_C(0) },
      { 1, UINT32_MAX },
      { UINT64_MAX, UINT64_C(18446744069414584321) } },
    { { UINT64_C(15040563541741120241), UINT64_C(16312908901713405192) },
      { 1546273948, 1056114348 },
      { UINT64_C(15040563540194846293), UINT64_C(16312908900657290844) } },
    { { UINT64_C(883620860755687159), UINT64_C(13166747327335888811) },
      { 420050826, 31 },
      { UINT64_C(883620860335636333), UINT64_C(13166747327335888780) } },
    { { UINT64_C(8097875853865443356), UINT64_C(9772298966463872780) },
      { 3494849, 4294967294U },
      { UINT64_C(8097875853861948507), UINT64_C(9772298962168905486) } },
    { { UINT64_C(13063601391977507079), UINT64_C(12105408859821572018) },
      { 315129400, 810393494 },
      { UINT64_C(13063601391662377679), UINT64_C(12105408859011178524) } },
    { { UINT64_C(16836161867980068218), UINT64_C(18446744073709551614) },
      { UINT32_MAX, 659680431 },
      { UINT64_C(16836161863685100923), UINT64_C(18446744073049871183) } },
    { { UINT64_C(2868053673282802892), UINT64_C(16152250852098033746) },
      { 33, 65536 },
      { UINT64_C(2868053673282802859), UINT64_C(16152250852097968210) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x2_t a = quarn_vld1q_u64(test_vec[i].a);
    quarn_uint32x2_t b = quarn_vld1_u32(test_vec[i].b);
    /* b is zero-extended, so UINT32_MAX is subtracted as 4294967295, not as -1. */
    quarn_uint64x2_t r = quarn_vsubw_u32(a, b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* The suite lists the six wide-subtraction tests, signed before unsigned, each with its reported
   name. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vsubw_s8, "vsubw_s8" },
  { test_quarn_vsubw_s16, "vsubw_s16" },
  { test_quarn_vsubw_s32, "vsubw_s32" },
  { test_quarn_vsubw_u8, "vsubw_u8" },
  { test_quarn_vsubw_u16, "vsubw_u16" },
  { test_quarn_vsubw_u32, "vsubw_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
