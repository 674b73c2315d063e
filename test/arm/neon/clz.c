/* Counts of leading zero bits: the scalar helpers, then every vector
 * form. */
#include "quarn/arm/neon/clz.h"
#include "quarn/arm/neon/ld1.h"
#include "test/arm/neon/test-neon.h"

/* Checks the scalar count of leading zero bits for one signed byte. The count comes back in the
   same int8_t type as its input, and it can range from 0 up to 8. */
static int
test_quarn_x_vclzb_s8(void) {
  /* Each row is a separate case, read only by the loop below, so the order of the rows does not
     change the outcome. */
  static const struct {
    /* The input byte; any negative value has bit 7 set, so its expected count is 0. */
    int8_t a;
    /* The expected count. It is 8 for an input of 0, the full lane width, so an implementation
       must give a defined result for zero. */
    int8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz x_vclzb_s8 --seed 1 --rows 8 */
    { 0,
      8 },
    { -1,
      0 },
    { -35,
      0 },
    { 27,
      3 },
    { INT8_MAX,
      1 },
    { INT8_MIN,
      0 },
    { 103,
      1 },
    { 11,
      4 },
  };

  /* The loop bound is taken from the table itself through QUARN_TEST_ARRAY_LEN, so rows can be
     added or removed without touching the loop. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* For the row {27, 3}: 27 is 00011011, and three zeros sit above its highest set bit, so the
       call must return 3. */
    int8_t r = quarn_x_vclzb_s8(test_vec[i].a);
    /* Both sides are compared as int8_t; 11 (00001011) must give 4, and INT8_MAX (01111111) must
       give 1. */
    quarn_assert_equal_i8(r, test_vec[i].r);
  }
  return 0;
}

/* This is the 16-bit signed version of the same check. Input 0 must give 16, and any negative
   input gives 0 because its sign bit is set. */
static int
test_quarn_x_vclzh_s16(void) {
  /* Same row layout as the byte test, widened to int16_t so that counts up to 16 fit. */
  static const struct {
    int16_t a;
    int16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz x_vclzh_s16 --seed 1 --rows 8 */
    { 0,
      16 },
    { -1,
      0 },
    { INT16_MIN,
      0 },
    { INT16_MAX,
      1 },
    { 1,
      15 },
    { -5017,
      0 },
    { -14069,
      0 },
    { 640,
      6 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* For 640 = 0x0280, the highest set bit is bit 9, leaving 16 - 10 = 6 leading zeros, as the
       last row expects. */
    int16_t r = quarn_x_vclzh_s16(test_vec[i].a);
    quarn_assert_equal_i16(r, test_vec[i].r);
  }
  return 0;
}

/* This is the 32-bit signed version. 1 gives 31, and 0 gives the full 32. */
static int
test_quarn_x_vclzs_s32(void) {
  static const struct {
    int32_t a;
    int32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz x_vclzs_s32 --seed 1 --rows 8 */
    { 0,
      32 },
    { -1,
      0 },
    { INT32_MIN,
      0 },
    { 1347396202,
      1 },
    { INT32_MAX,
      1 },
    { 1,
      31 },
    { 1703865447,
      1 },
    { -297613045,
      0 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* 1347396202 and 1703865447 both lie between 2^30 and 2^31, so only the clear sign bit is
       counted and each must return 1. */
    int32_t r = quarn_x_vclzs_s32(test_vec[i].a);
    quarn_assert_equal_i32(r, test_vec[i].r);
  }
  return 0;
}

/* Unsigned bytes have no sign bit, so only inputs below 128 have a nonzero count. The input 128
   gives 0 and the input 1 gives 7. */
static int
test_quarn_x_vclzb_u8(void) {
  static const struct {
    uint8_t a;
    uint8_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz x_vclzb_u8 --seed 1 --rows 8 */
    { 0,
      8 },
    { UINT8_MAX,
      0 },
    { 128,
      0 },
    { 44,
      2 },
    { 119,
      1 },
    { 1,
      7 },
    { 103,
      1 },
    { 11,
      4 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* For 44 = 00101100, the first set bit is bit 5, leaving 2 zeros above it; 119 = 01110111
       gives 1. */
    uint8_t r = quarn_x_vclzb_u8(test_vec[i].a);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* This is the unsigned 16-bit version. 255 fills only the low byte, so the 8 zeros of the high
   byte are the whole count. */
static int
test_quarn_x_vclzh_u16(void) {
  static const struct {
    uint16_t a;
    uint16_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz x_vclzh_u16 --seed 1 --rows 8 */
    { 0,
      16 },
    { UINT16_MAX,
      0 },
    { 32768,
      0 },
    { 1,
      15 },
    { 255,
      8 },
    { 60519,
      0 },
    { 51467,
      0 },
    { 640,
      6 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* 60519 and 51467 are both at least 32768, so bit 15 is set and the count is 0. 32768 itself
       is the boundary case. */
    uint16_t r = quarn_x_vclzh_u16(test_vec[i].a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* This is the unsigned 32-bit version. 65536 = 2^16 sets only bit 16, leaving 15 zeros above it. */
static int
test_quarn_x_vclzs_u32(void) {
  static const struct {
    uint32_t a;
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz x_vclzs_u32 --seed 1 --rows 8 */
    { 0,
      32 },
    { UINT32_MAX,
      0 },
    { 2147483648U,
      0 },
    { 1,
      31 },
    { 65536,
      15 },
    { 1703865447,
      1 },
    { 3997354251U,
      0 },
    { 2417296000U,
      0 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* 2147483648U sets only bit 31 and must give 0; 1703865447 is below 2^31 and gives 1. */
    uint32_t r = quarn_x_vclzs_u32(test_vec[i].a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Checks the 64-bit vector form with eight signed byte lanes. Each lane is counted on its own, so
   one row can mix 0, -1, INT8_MIN and INT8_MAX with ordinary values. */
static int
test_quarn_vclz_s8(void) {
  static const struct {
    /* The lane inputs in lane order; r gives the expected count for the lane at the same position. */
    int8_t a[8];
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclz_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 8, 0, 7, 0, 1, 0, 1, 1 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 0, 6, 0, 8, 0, 7, 0, 1 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { 1, 4, 0, 1, 7, 0, 0, 0 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 3, 4, 0, 0, 5, 0, 2, 0 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 0, 1, 0, 0, 1, 1, 0, 0 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { 0, 1, 1, 0, 4, 0, 1, 2 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21 },
      { 0, 0, 1, 0, 3, 6, 0, 3 } },
    { { 2, -49, -89, -13, -75, -100, 79, -37 },
      { 6, 0, 0, 0, 0, 0, 1, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* vld1 fills the lanes from consecutive array elements starting at lane 0, so input and
       expected arrays line up lane by lane. */
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    /* In the first row, lane 2 holds 1 and must count 7, while lane 7 holds 64 = 01000000 and must
       count 1. */
    quarn_int8x8_t r = quarn_vclz_s8(a);
    /* The expected counts go through the same load, so the whole result vector is compared against
       a vector of the same type. */
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Four signed 16-bit lanes. 128 = 2^7 sets bit 7, leaving 8 zeros above it in a 16-bit lane. */
static int
test_quarn_vclz_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclz_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { 16, 0, 15, 0 } },
    { { INT16_MAX, -32767, 32766, 128 },
      { 1, 0, 1, 8 } },
    { { -5017, -14069, 640, -31371 },
      { 0, 0, 6, 0 } },
    { { -21775, 25864, 17564, 1708 },
      { 0, 1, 1, 5 } },
    { { -8164, -244, 21441, 256 },
      { 0, 0, 1, 7 } },
    { { -10886, 255, 32766, -4945 },
      { 0, 8, 1, 0 } },
    { { 24492, -27797, 5051, 4487 },
      { 1, 0, 3, 3 } },
    { { 27873, -31758, 3761, -3474 },
      { 1, 0, 4, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    /* In the third row, -5017 and -31371 are negative and give 0, while 640 gives 6, as in the
       scalar test. */
    quarn_int16x4_t r = quarn_vclz_s16(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Two signed 32-bit lanes. 349146110 lies between 2^28 and 2^29, so its count is 32 - 29 = 3. */
static int
test_quarn_vclz_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclz_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { 32, 0 } },
    { { 1, INT32_MIN },
      { 31, 0 } },
    { { 1703865447, -297613045 },
      { 1, 0 } },
    { { -1, 349146110 },
      { 0, 3 } },
    { { 1462479601, 1945068808 },
      { 1, 1 } },
    { { -1049118985, 221116331 },
      { 0, 4 } },
    { { 1222434844, 1459552012 },
      { 1, 1 } },
    { { -2011289337, -2037907534 },
      { 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    /* 221116331 lies between 2^27 and 2^28, so the second lane of the sixth row must give 4. */
    quarn_int32x2_t r = quarn_vclz_s32(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* Eight unsigned byte lanes. Several rows reuse the bit patterns of the signed table: 172 is the
   byte of -84 and 187 the byte of -69, so the fifth row expects the same counts as the signed one. */
static int
test_quarn_vclz_u8(void) {
  static const struct {
    uint8_t a[8];
    uint8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclz_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 8, 7, 6, 0, 0, 1, 0, 0 } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 1, 4, 3, 8, 7, 6, 0, 0 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 1, 4, 0, 1, 6, 0, 7, 3 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 3, 4, 0, 1, 5, 0, 2, 0 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 0, 1, 0, 0, 1, 1, 0, 0 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 0, 1, 1, 0, 4, 0, 0, 2 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 0, 0, 0, 0, 3, 4, 0, 3 } },
    { { 15, 207, 167, 243, 181, 156, 79, 219 },
      { 4, 0, 0, 0, 0, 0, 1, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t a = quarn_vld1_u8(test_vec[i].a);
    /* 15 = 00001111 gives 4 and 16 = 00010000 gives 3: one more significant bit, one fewer leading
       zero. */
    quarn_uint8x8_t r = quarn_vclz_u8(a);
    quarn_test_arm_neon_assert_equal_u8x8(r, quarn_vld1_u8(test_vec[i].r));
  }
  return 0;
}

/* Four unsigned 16-bit lanes. 127 gives 9 and 128 gives 8, because crossing 2^7 adds one
   significant bit. */
static int
test_quarn_vclz_u16(void) {
  static const struct {
    uint16_t a[4];
    uint16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclz_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { 16, 15, 14, 0 } },
    { { 65534, 127, 128, 255 },
      { 0, 9, 8, 8 } },
    { { 60519, 51467, 640, 34165 },
      { 0, 0, 6, 0 } },
    { { 43761, 25864, 17564, 1708 },
      { 0, 1, 1, 5 } },
    { { 57372, 65292, 21441, 65534 },
      { 0, 0, 1, 0 } },
    { { 54650, 127, 0, 60591 },
      { 0, 9, 16, 0 } },
    { { 24492, 37739, 5051, 4487 },
      { 1, 0, 3, 3 } },
    { { 27873, 33778, 3761, 62062 },
      { 1, 0, 4, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    /* 65534 has bit 15 set, so it gives 0 just like UINT16_MAX, even though its low bit is clear. */
    quarn_uint16x4_t r = quarn_vclz_u16(a);
    quarn_test_arm_neon_assert_equal_u16x4(r, quarn_vld1_u16(test_vec[i].r));
  }
  return 0;
}

/* Two unsigned 32-bit lanes. 2 gives 30, and 3245848311U is above 2^31 and gives 0. */
static int
test_quarn_vclz_u32(void) {
  static const struct {
    uint32_t a[2];
    uint32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclz_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      { 32, 31 } },
    { { 2, UINT32_MAX },
      { 30, 0 } },
    { { 1703865447, 3997354251U },
      { 1, 0 } },
    { { 2147483648U, 349146110 },
      { 0, 3 } },
    { { 1462479601, 1945068808 },
      { 1, 1 } },
    { { 3245848311U, 221116331 },
      { 0, 4 } },
    { { 1222434844, 1459552012 },
      { 1, 1 } },
    { { 2283677959U, 2257059762U },
      { 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    /* 3997354251U and 2147483648U both have bit 31 set and give 0; 1945068808 is between 2^30 and
       2^31 and gives 1. */
    quarn_uint32x2_t r = quarn_vclz_u32(a);
    quarn_test_arm_neon_assert_equal_u32x2(r, quarn_vld1_u32(test_vec[i].r));
  }
  return 0;
}

/* The 128-bit form with sixteen signed byte lanes. The first two rows place the same edge values
   at different lane positions, so each special value is checked in several lanes. */
static int
test_quarn_vclzq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclzq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 8, 0, 7, 0, 1, 0, 1, 1, 0, 6, 0, 8, 0, 7, 0, 1 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { 0, 1, 1, 0, 6, 0, 8, 0, 7, 0, 1, 0, 1, 1, 0, 6 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 1, 4, 0, 1, 7, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 1 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 0, 0, 1, 0, 3, 6, 0, 3, 0, 1, 7, 0, 0, 0, 0, 1 } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27, -2, -31, -40, 36, -115, 17, -111, 107 },
      { 0, 0, 0, 1, 0, 3, 1, 0, 0, 0, 0, 2, 0, 3, 0, 1 } },
    { { -7, 112, 8, INT8_MAX, -70, 42, 69, -59, -80, 85, -127, 0, -110, -64, 120, 0 },
      { 0, 1, 4, 1, 0, 2, 1, 0, 0, 1, 0, 8, 0, 0, 1, 8 } },
    { { -5, 29, INT8_MAX, -22, 64, 109, -119, 49, 25, 1, -127, -65, 15, 50, -58, -120 },
      { 0, 3, 1, 0, 1, 1, 0, 2, 3, 7, 0, 0, 4, 2, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    /* In the third row, lane 9 holds 8 = 00001000 and must count 4, while the negative lanes
       around it count 0. */
    quarn_int8x16_t r = quarn_vclzq_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Eight signed 16-bit lanes. -128 is 0xFF80 in 16 bits, so it counts 0, unlike 128, which counts
   8; 16384 = 2^14 counts 1. */
static int
test_quarn_vclzq_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclzq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 16, 0, 15, 0, 1, 0, 1, 8 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { 0, 8, 7, 0, 1, 0, 16, 0 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { 0, 0, 6, 0, 1, 0, 1, 0 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 0, 0, 1, 7, 2, 0, 1, 0 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 1, 0, 3, 3, 0, 0, 1, 1 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { 3, 0, 0, 0, 2, 0, 8, 1 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 0, 1, 1, 0, 0, 0, 0, 0 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { 0, 2, 0, 0, 3, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    /* 256 = 2^8 leaves 7 zeros, and 10503, which is between 2^13 and 2^14, leaves 2. */
    quarn_int16x8_t r = quarn_vclzq_s16(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Four signed 32-bit lanes. 128 gives 24, and -32768 gives 0 because sign extension sets the top
   bit. */
static int
test_quarn_vclzq_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclzq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 32, 0, 31, 0 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { 1, 0, 1, 24 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { 1, 0, 0, 3 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 1, 1, 1, 2 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { 1, 1, 10, 0 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { 1, 0, 0, 2 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { 2, 1, 0, 2 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { 3, 1, 2, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    /* 3494849 lies between 2^21 and 2^22, so its lane must count 32 - 22 = 10. */
    quarn_int32x4_t r = quarn_vclzq_s32(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Sixteen unsigned byte lanes. As in the 64-bit unsigned test, the rows repeat signed byte
   patterns: 241 is the byte of -15 and counts 0. */
static int
test_quarn_vclzq_u8(void) {
  static const struct {
    uint8_t a[16];
    uint8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclzq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 8, 7, 6, 0, 0, 1, 0, 0, 1, 4, 3, 8, 7, 6, 0, 0 } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 1, 0, 0, 1, 4, 3, 8, 7, 6, 0, 0, 1, 0, 0, 1, 4 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 1, 4, 0, 1, 6, 0, 7, 3, 0, 4, 0, 0, 0, 0, 0, 0 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 3, 1, 0 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 0, 0, 0, 0, 3, 4, 0, 3, 0, 1, 6, 0, 0, 1, 0, 0 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229, 16, 225, 216, 36, 141, 17, 145, 107 },
      { 0, 1, 0, 1, 0, 3, 1, 0, 3, 0, 0, 2, 0, 3, 0, 1 } },
    { { 249, 112, 8, 254, 186, 42, 69, 197, 176, 85, 129, 0, 146, 64, 120, 0 },
      { 0, 1, 4, 0, 0, 2, 1, 0, 0, 1, 0, 8, 0, 1, 1, 8 } },
    { { 251, 29, 254, 234, 64, 109, 137, 49, 25, 2, 127, 191, 15, 50, 198, 136 },
      { 0, 3, 0, 0, 1, 1, 0, 2, 3, 6, 1, 0, 4, 2, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t a = quarn_vld1q_u8(test_vec[i].a);
    /* 254 counts 0 although its lowest bit is clear, since only the bits above the highest set bit
       are counted. */
    quarn_uint8x16_t r = quarn_vclzq_u8(a);
    quarn_test_arm_neon_assert_equal_u8x16(r, quarn_vld1q_u8(test_vec[i].r));
  }
  return 0;
}

/* Eight unsigned 16-bit lanes. 32767 counts 1, while 32768 and 32769 count 0; this is the boundary
   where bit 15 becomes set. */
static int
test_quarn_vclzq_u16(void) {
  static const struct {
    uint16_t a[8];
    uint16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclzq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { 16, 15, 14, 0, 0, 9, 8, 8 } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { 7, 1, 0, 0, 16, 15, 14, 0 } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 0, 0, 6, 0, 0, 0, 0, 0 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 0, 0, 1, 0, 2, 0, 1, 0 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 1, 0, 3, 3, 0, 0, 1, 1 } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 3, 0, 0, 0, 2, 0, 8, 1 } },
    { { 53240, 27286, 256, 58070, 41747, 128, 62387, 46357 },
      { 0, 1, 7, 0, 0, 8, 0, 0 } },
    { { 0, 11727, 46503, 36851, 7605, 57244, 50255, 49371 },
      { 16, 2, 0, 0, 3, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t a = quarn_vld1q_u16(test_vec[i].a);
    /* 35838 is above 32768 and counts 0, and 5008, which is between 2^12 and 2^13, counts 3. */
    quarn_uint16x8_t r = quarn_vclzq_u16(a);
    quarn_test_arm_neon_assert_equal_u16x8(r, quarn_vld1q_u16(test_vec[i].r));
  }
  return 0;
}

/* Four unsigned 32-bit lanes. 255 counts 24, 256 counts 23 and 65535 counts 16, so each crossing
   of a power of two removes exactly one zero. */
static int
test_quarn_vclzq_u32(void) {
  static const struct {
    uint32_t a[4];
    uint32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon clz vclzq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { 32, 31, 30, 0 } },
    { { 4294967294U, 255, 256, 65535 },
      { 0, 24, 23, 16 } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { 1, 0, 0, 3 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 1, 1, 1, 2 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 1, 1, 10, 0 } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { 1, 30, 0, 2 } },
    { { 959602604, 1103336299, 2459440059U, 664932743 },
      { 2, 1, 0, 2 } },
    { { 514878689, 1749779442, 778047153, 4269929070U },
      { 3, 1, 2, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t a = quarn_vld1q_u32(test_vec[i].a);
    /* 4294967294U has bit 31 set and counts 0, and 2 counts 30. */
    quarn_uint32x4_t r = quarn_vclzq_u32(a);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

/* Pairs each test function with its name: the scalar forms first, then the 64-bit vector forms,
   then the 128-bit ones. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_x_vclzb_s8, "x_vclzb_s8" },
  { test_quarn_x_vclzh_s16, "x_vclzh_s16" },
  { test_quarn_x_vclzs_s32, "x_vclzs_s32" },
  { test_quarn_x_vclzb_u8, "x_vclzb_u8" },
  { test_quarn_x_vclzh_u16, "x_vclzh_u16" },
  { test_quarn_x_vclzs_u32, "x_vclzs_u32" },
  { test_quarn_vclz_s8, "vclz_s8" },
  { test_quarn_vclz_s16, "vclz_s16" },
  { test_quarn_vclz_s32, "vclz_s32" },
  { test_quarn_vclz_u8, "vclz_u8" },
  { test_quarn_vclz_u16, "vclz_u16" },
  { test_quarn_vclz_u32, "vclz_u32" },
  { test_quarn_vclzq_s8, "vclzq_s8" },
  { test_quarn_vclzq_s16, "vclzq_s16" },
  { test_quarn_vclzq_s32, "vclzq_s32" },
  { test_quarn_vclzq_u8, "vclzq_u8" },
  { test_quarn_vclzq_u16, "vclzq_u16" },
  { test_quarn_vclzq_u32, "vclzq_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
