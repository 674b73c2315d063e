/* Bitwise not of 8-, 16- and 32-bit lanes. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/mvn.h"
#include "test/arm/neon/test-neon.h"

/* Checks vmvn_s8 over eight int8 lanes per row; for two's-complement lanes the bitwise not equals
   -x - 1, so 27 gives -28 and 85 gives -86. */
static int
test_quarn_vmvn_s8(void) {
  /* Because the not is its own inverse, the rows pair values both ways: 0 and -1 swap, as do
     INT8_MAX and INT8_MIN, and 1 and -2. */
  static const struct {
    int8_t a[8];
    /* r[k] is the expected not of a[k]; lanes are compared by position. */
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvn_s8 --seed 1 --rows 8 */
    { { 27, -12, -2, 0, -1, INT8_MAX, INT8_MIN, 85 },
      { -28, 11, 1, -1, 0, INT8_MIN, INT8_MAX, -86 } },
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { -1, 0, -2, INT8_MAX, INT8_MIN, 126, -127, -65 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 63, -3, 1, -1, 0, -2, INT8_MAX, INT8_MIN } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { -104, -12, INT8_MAX, -118, -2, 1, 0, 1 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { -29, -13, 62, 63, -8, 77, -57, 105 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 83, -108, 68, 120, -116, -68, 65, 98 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { 111, -82, -84, 109, -12, 41, -127, -39 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { 7, 105, -127, 41, -20, -3, 76, -22 } },
  };

  /* Each row is processed once, in table order, with the count taken from test_vec itself. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* vmvn takes the vector alone, with no scalar or second vector. */
    quarn_int8x8_t r = quarn_vmvn_s8(a);
    /* Expected lanes go through the same eight-lane load as the input before the comparison. */
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* The 16-bit rule is the same -x - 1: 640 gives -641, -5017 gives 5016 and 128 gives -129, while
   INT16_MIN and INT16_MAX swap. */
static int
test_quarn_vmvn_s16(void) {
  /* Row one covers 0, -1, 1 and INT16_MIN, whose nots are -1, 0, -2 and INT16_MAX. */
  static const struct {
    int16_t a[4];
    /* r lines up with a lane for lane, four int16 values each. */
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvn_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { -1, 0, -2, INT16_MAX } },
    { { INT16_MAX, -32767, 32766, 128 },
      { INT16_MIN, 32766, -32767, -129 } },
    { { -5017, -14069, 640, -31371 },
      { 5016, 14068, -641, 31370 } },
    { { -21775, 25864, 17564, 1708 },
      { 21774, -25865, -17565, -1709 } },
    { { -8164, -244, 21441, 256 },
      { 8163, 243, -21442, -257 } },
    { { -10886, 255, 32766, -4945 },
      { 10885, -256, -32767, 4944 } },
    { { 24492, -27797, 5051, 4487 },
      { -24493, 27796, -5052, -4488 } },
    { { 27873, -31758, 3761, -3474 },
      { -27874, 31757, -3762, 3473 } },
  };

  /* Each row's four int16 lanes fill one 64-bit vector. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t r = quarn_vmvn_s16(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Two int32 lanes per row; -x - 1 never leaves the int32 range, because INT32_MIN maps to
   INT32_MAX, so no lane can overflow. */
static int
test_quarn_vmvn_s32(void) {
  static const struct {
    int32_t a[2];
    /* Row four checks 349146110 against -349146111, one further from zero than the input. */
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvn_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { -1, 0 } },
    { { 1, INT32_MIN },
      { -2, INT32_MAX } },
    { { 1703865447, -297613045 },
      { -1703865448, 297613044 } },
    { { -1, 349146110 },
      { 0, -349146111 } },
    { { 1462479601, 1945068808 },
      { -1462479602, -1945068809 } },
    { { -1049118985, 221116331 },
      { 1049118984, -221116332 } },
    { { 1222434844, 1459552012 },
      { -1222434845, -1459552013 } },
    { { -2011289337, -2037907534 },
      { 2011289336, 2037907533 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    /* The two int32 lanes occupy one 64-bit vector, matching the vld1_s32 used for both sides. */
    quarn_int32x2_t r = quarn_vmvn_s32(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* For unsigned lanes the not is UINT8_MAX - x: 0 gives 255, 129 gives 126 and 64 gives 191. */
static int
test_quarn_vmvn_u8(void) {
  static const struct {
    /* a covers 0, 1, 2 and 255, 254 at both ends of the unsigned range. */
    uint8_t a[8];
    /* 127 and 128 swap, since they differ in every bit; row one pairs each small value with a
       value near 255. */
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvn_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { UINT8_MAX, 254, 253, 0, 1, 128, 127, 126 } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 191, 240, 239, UINT8_MAX, 254, 253, 0, 1 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 152, 244, 127, 138, 253, 1, 254, 239 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 227, 243, 62, 191, 248, 77, 199, 105 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 83, 148, 68, 120, 140, 188, 65, 98 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 111, 174, 172, 109, 244, 41, 127, 217 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 7, 105, 127, 41, 236, 240, 76, 234 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219 },
      { 240, 48, 88, 12, 74, 99, 176, 36 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    /* Each uint8 lane is complemented, so the expected row is the input subtracted from 255 lane
       by lane. */
    quarn_uint8x8_t r = quarn_vmvn_u8(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* The 16-bit unsigned result is 65535 - x, so 65534 gives 1 and 127 gives 65408. */
static int
test_quarn_vmvn_u16(void) {
  static const struct {
    uint16_t a[4];
    /* Row three's inputs 60519, 51467 and 34165 are the bit patterns of -5017, -14069 and -31371
       from the signed test, and the expected lanes match that test bit for bit: 640 gives 64895
       here, the pattern of -641. */
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvn_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { UINT16_MAX, 65534, 65533, 0 } },
    { { 65534, 127, 128, 255 },
      { 1, 65408, 65407, 65280 } },
    { { 60519, 51467, 640, 34165 },
      { 5016, 14068, 64895, 31370 } },
    { { 43761, 25864, 17564, 1708 },
      { 21774, 39671, 47971, 63827 } },
    { { 57372, 65292, 21441, 65534 },
      { 8163, 243, 44094, 1 } },
    { { 54650, 127, 0, 60591 },
      { 10885, 65408, UINT16_MAX, 4944 } },
    { { 24492, 37739, 5051, 4487 },
      { 41043, 27796, 60484, 61048 } },
    { { 27873, 33778, 3761, 62062 },
      { 37662, 31757, 61774, 3473 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    /* The result has the same lane type as a; the not does not change width. */
    quarn_uint16x4_t r = quarn_vmvn_u16(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Two uint32 lanes, result 4294967295 - x: 2147483648, the top bit alone, gives 2147483647, every
   lower bit set. */
static int
test_quarn_vmvn_u32(void) {
  static const struct {
    /* Row eight's 2283677959 and 2257059762 give 2011289336 and 2037907533, the same values the
       signed test expects from -2011289337 and -2037907534. */
    uint32_t a[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvn_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      { UINT32_MAX, 4294967294U } },
    { { 2, UINT32_MAX },
      { 4294967293U, 0 } },
    { { 1703865447, 3997354251U },
      { 2591101848U, 297613044 } },
    { { 2147483648U, 349146110 },
      { 2147483647, 3945821185U } },
    { { 1462479601, 1945068808 },
      { 2832487694U, 2349898487U } },
    { { 3245848311U, 221116331 },
      { 1049118984, 4073850964U } },
    { { 1222434844, 1459552012 },
      { 3072532451U, 2835415283U } },
    { { 2283677959U, 2257059762U },
      { 2011289336, 2037907533 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    /* A lane holding 0 must yield UINT32_MAX, as in row one, and UINT32_MAX must yield 0, as in
       row two. */
    quarn_uint32x2_t r = quarn_vmvn_u32(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* The q form holds sixteen int8 lanes, twice the eight of vmvn_s8, and is loaded and compared with
   the q-sized helpers. */
static int
test_quarn_vmvnq_s8(void) {
  static const struct {
    /* Limit values also sit in the upper half, such as INT8_MIN at index 14 of row one, so lanes 8
       to 15 are checked with edge inputs too. */
    int8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvnq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { -1, 0, -2, INT8_MAX, INT8_MIN, 126, -127, -65, 63, -3, 1, -1, 0, -2, INT8_MAX, INT8_MIN } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { 126, -127, -65, 63, -3, 1, -1, 0, -2, INT8_MAX, INT8_MIN, 126, -127, -65, 63, -3 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { -104, -12, INT8_MAX, -118, -2, 1, 0, 1, 14, -9, 99, 83, 8, 84, 117, -127 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 83, -108, 68, 120, -116, -68, 65, 98, 30, 13, 78, -111, -65, 1, -76, 7 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 7, 105, -127, 41, -20, -3, 76, -22, 27, INT8_MIN, -2, 78, 19, 126, 86, -127 } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27, -2, -31, -40, 36, -115, 17, -111, 107 },
      { 125, 126, 122, -94, 31, -30, INT8_MIN, 26, 1, 30, 39, -37, 114, -18, 110, -108 } },
    { { -7, 112, 8, INT8_MAX, -70, 42, 69, -59, -80, 85, -127, 0, -110, -64, 120, 0 },
      { 6, -113, -9, INT8_MIN, 69, -43, -70, 58, 79, -86, 126, -1, 109, 63, -121, -1 } },
    { { -5, 29, INT8_MAX, -22, 64, 109, -119, 49, 25, 1, -127, -65, 15, 50, -58, -120 },
      { 4, -30, INT8_MIN, 21, -65, -110, 118, -50, -26, -2, 126, 64, -16, -51, 57, 119 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    /* The q call returns sixteen lanes of the same int8 type. */
    quarn_int8x16_t r = quarn_vmvnq_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Eight int16 lanes; row two checks values around the byte boundary, 255 to -256, 256 to -257 and
   -129 to 128, where the high byte of the lane flips as well as the low one. */
static int
test_quarn_vmvnq_s16(void) {
  static const struct {
    /* Each row holds eight int16 lanes for a and r, twice the lanes of the vmvn_s16 table. */
    int16_t a[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvnq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { -1, 0, -2, INT16_MAX, INT16_MIN, 32766, -32767, -129 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { 127, -256, -257, 128, -16385, 16383, -1, 0 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { 5016, 14068, -641, 31370, INT16_MIN, 29697, -32767, 128 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 8163, 243, -21442, -257, -10504, 77, -32313, 24681 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { -24493, 27796, -5052, -4488, 12428, 30908, -25535, -30622 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -5009, 18094, 5036, 13421, -11532, 6697, -256, -17447 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 12295, -27287, -32767, 7465, 23788, 127, 3148, 19178 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { 127, -11728, 19032, 28684, -7606, 8291, 15280, 16164 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t r = quarn_vmvnq_s16(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Four int32 lanes; -32768 gives 32767, -128 gives 127 and -1073741824 gives 1073741823, so small
   and large magnitudes are both covered. */
static int
test_quarn_vmvnq_s32(void) {
  static const struct {
    /* Row two holds INT32_MAX, -2147483647 and 2147483646, whose nots are INT32_MIN, 2147483646
       and -2147483647. */
    int32_t a[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvnq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { -1, 0, -2, INT32_MAX } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { INT32_MIN, 2147483646, -2147483647, -129 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { -1703865448, 297613044, 1877671295, -304579958 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { -1462479602, -1945068809, -1546273949, -1056114349 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { -1222434845, -1459552013, -3494850, 32767 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -1642976635, 1073741823, 127, -659680432 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { -959602605, -1103336300, 1835527236, -664932744 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { -514878690, -1749779443, -778047154, 25038225 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Four int32 lanes fill a 128-bit vector, hence vld1q here. */
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t r = quarn_vmvnq_s32(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Sixteen uint8 lanes; each expected lane is 255 minus the input, for example 249 gives 6 and 0
   gives UINT8_MAX. */
static int
test_quarn_vmvnq_u8(void) {
  static const struct {
    /* Row two repeats row one's values in other lane positions, so each pattern is checked in more
       than one lane. */
    uint8_t a[16];
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvnq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { UINT8_MAX, 254, 253, 0, 1, 128, 127, 126, 191, 240, 239, UINT8_MAX, 254, 253, 0, 1 } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 128, 127, 126, 191, 240, 239, UINT8_MAX, 254, 253, 0, 1, 128, 127, 126, 191, 240 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 152, 244, 127, 138, 253, 1, 254, 239, 14, 247, 99, 83, 8, 84, 117, 127 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 83, 148, 68, 120, 140, 188, 65, 98, 30, 13, 78, 145, 126, 239, 180, 7 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 7, 105, 127, 41, 236, 240, 76, 234, 27, 128, 253, 78, 19, 128, 86, 127 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229, 16, 225, 216, 36, 141, 17, 145, 107 },
      { 125, 128, 122, 162, 31, 226, 128, 26, 239, 30, 39, 219, 114, 238, 110, 148 } },
    { { 249, 112, 8, 254, 186, 42, 69, 197, 176, 85, 129, 0, 146, 64, 120, 0 },
      { 6, 143, 247, 1, 69, 213, 186, 58, 79, 170, 126, UINT8_MAX, 109, 191, 135, UINT8_MAX } },
    { { 251, 29, 254, 234, 64, 109, 137, 49, 25, 2, 127, 191, 15, 50, 198, 136 },
      { 4, 226, 1, 21, 191, 146, 118, 206, 230, 253, 128, 64, 240, 205, 57, 119 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Input and expected are each sixteen uint8 lanes, one q vector per side. */
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    quarn_uint8x16_t r = quarn_vmvnq_u8(a);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Eight uint16 lanes, result 65535 - x: the 32767, 32768, 32769 run in row two maps to 32768,
   32767, 32766 across the top-bit boundary. */
static int
test_quarn_vmvnq_u16(void) {
  static const struct {
    uint16_t a[8];
    /* 256 gives 65279, in which only bit 8 is clear. */
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvnq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { UINT16_MAX, 65534, 65533, 0, 1, 65408, 65407, 65280 } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { 65279, 32768, 32767, 32766, UINT16_MAX, 65534, 65533, 0 } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 5016, 14068, 64895, 31370, 32767, 29697, 32767, 32766 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 8163, 243, 44094, 1, 55032, 77, 33223, 24681 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 41043, 27796, 60484, 61048, 12428, 30908, 40001, 34914 } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 60527, 18094, 5036, 13421, 54004, 6697, 65280, 48089 } },
    { { 53240, 27286, 256, 58070, 41747, 128, 62387, 46357 },
      { 12295, 38249, 65279, 7465, 23788, 65407, 3148, 19178 } },
    { { 0, 11727, 46503, 36851, 7605, 57244, 50255, 49371 },
      { UINT16_MAX, 53808, 19032, 28684, 57930, 8291, 15280, 16164 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    quarn_uint16x8_t r = quarn_vmvnq_u16(a);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Four uint32 lanes; 255 gives 4294967040 and 65535 gives 4294901760, so every bit above the
   input's low ones is set in the result. */
static int
test_quarn_vmvnq_u32(void) {
  static const struct {
    uint32_t a[4];
    /* 4294967294 and 1 swap, as do UINT32_MAX and 0, the two ends of the range. */
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon mvn vmvnq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { UINT32_MAX, 4294967294U, 4294967293U, 0 } },
    { { 4294967294U, 255, 256, 65535 },
      { 1, 4294967040U, 4294967039U, 4294901760U } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { 2591101848U, 297613044, 1877671295, 3990387338U } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 2832487694U, 2349898487U, 2748693347U, 3238852947U } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 3072532451U, 2835415283U, 4291472446U, 1 } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { 2651990661U, 4294967293U, 0, 3635286864U } },
    { { 959602604, 1103336299, 2459440059U, 664932743 },
      { 3335364691U, 3191630996U, 1835527236, 3630034552U } },
    { { 514878689, 1749779442, 778047153, 4269929070U },
      { 3780088606U, 2545187853U, 3516920142U, 25038225 } },
  };

  /* Each row loads four uint32 lanes per side with the q-sized load. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    quarn_uint32x4_t r = quarn_vmvnq_u32(a);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* All twelve vmvn and vmvnq tests are listed, each with its name string; a test function left out
   of this table is referenced nowhere else in this file. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmvn_s8, "vmvn_s8" },
  { test_quarn_vmvn_s16, "vmvn_s16" },
  { test_quarn_vmvn_s32, "vmvn_s32" },
  { test_quarn_vmvn_u8, "vmvn_u8" },
  { test_quarn_vmvn_u16, "vmvn_u16" },
  { test_quarn_vmvn_u32, "vmvn_u32" },
  { test_quarn_vmvnq_s8, "vmvnq_s8" },
  { test_quarn_vmvnq_s16, "vmvnq_s16" },
  { test_quarn_vmvnq_s32, "vmvnq_s32" },
  { test_quarn_vmvnq_u8, "vmvnq_u8" },
  { test_quarn_vmvnq_u16, "vmvnq_u16" },
  { test_quarn_vmvnq_u32, "vmvnq_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
