/* Counts of leading sign bits: signed lanes, then the same functions on
 * unsigned data (its bits read as signed lanes). */
#include "quarn/arm/neon/cls.h"
#include "quarn/arm/neon/ld1.h"
#include "test/arm/neon/test-neon.h"

/* Checks the 8-lane signed count against fixed rows. Each result lane counts the bits right after
   the sign bit that equal it, so the sign bit itself is never counted and 7 is the largest result.
   Example: 6 is 00000110, and four zeros follow the sign bit before the first 1, giving 4. */
static int
test_quarn_vcls_s8(void) {
  /* Each row pairs an input vector with its expected counts at the same lane positions. Static
     storage means the table is not rebuilt on each call, and const keeps the rows read-only. */
  static const struct {
    int8_t a[8];
    /* Expected counts use the input's signed lane type because the count function returns a vector
       of the same type it is given. */
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vcls_s8 --seed 1 --rows 8 */
    { { 0, -1, -2, 6, -1, -4, 8, -1 },
      { 7, 7, 6, 4, 7, 5, 3, 7 } },
    { { -97, INT8_MIN, INT8_MAX, 1, 63, -64, 64, -65 },
      { 0, 0, 0, 6, 1, 1, 0, 0 } },
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      { 7, 7, 6, 0, 0, 0, 0, 0 } },
    { { -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 1, 5, 6, 7, 7, 6, 0, 0 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2 },
      { 0, 3, 0, 0, 6, 6, 7, 6 } },
    { { 28, 12, -63, -64, 7, -78, 56, -106 },
      { 2, 3, 1, 1, 4, 0, 1, 0 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99 },
      { 0, 0, 0, 0, 0, 0, 0, 0 } },
    { { -112, 81, 83, -110, 11, -42, 126, 38 },
      { 0, 0, 0, 0, 3, 1, 0, 1 } },
  };

  /* Each iteration loads one row, counts and compares it with fresh locals, so no state carries
     from one row to the next. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t a = quarn_vld1_s8(test_vec[i].a);
    quarn_int8x8_t r = quarn_vcls_s8(a);
    /* The expected row is loaded into a vector as well, so the check is lane by lane between two
       vectors of the same shape. */
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  /* Reached once the loop has passed every row through the assertion. */
  return 0;
}

/* With 16-bit lanes a 64-bit vector holds 4 values and the top count is 15, which 0 and -1 both
   reach because all fifteen bits after the sign match it. Example: 128 is bit 7 alone, so bits 14
   to 8 are zero, giving 7. */
static int
test_quarn_vcls_s16(void) {
  static const struct {
    int16_t a[4];
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vcls_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      { 15, 15, 14, 0 } },
    { { INT16_MAX, -32767, 32766, 128 },
      { 0, 0, 0, 7 } },
    { { -5017, -14069, 640, -31371 },
      { 2, 1, 5, 0 } },
    { { -21775, 25864, 17564, 1708 },
      { 0, 0, 0, 4 } },
    { { -8164, -244, 21441, 256 },
      { 2, 7, 0, 6 } },
    { { -10886, 255, 32766, -4945 },
      { 1, 7, 0, 2 } },
    { { 24492, -27797, 5051, 4487 },
      { 0, 0, 2, 2 } },
    { { 27873, -31758, 3761, -3474 },
      { 0, 0, 3, 3 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    quarn_int16x4_t r = quarn_vcls_s16(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Only two 32-bit lanes fit, so each row is short and results run from 0 to 31. Example: 1 has
   thirty zeros between the sign bit and its lowest bit, giving 30, while INT32_MIN's next bit
   already differs from its sign, giving 0. */
static int
test_quarn_vcls_s32(void) {
  static const struct {
    int32_t a[2];
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vcls_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      { 31, 31 } },
    { { 0, -1 },
      { 31, 31 } },
    { { 1, INT32_MIN },
      { 30, 0 } },
    { { 1703865447, -297613045 },
      { 0, 2 } },
    { { -1, 349146110 },
      { 31, 2 } },
    { { 1462479601, 1945068808 },
      { 0, 0 } },
    { { -1049118985, 221116331 },
      { 1, 3 } },
    { { 1222434844, 1459552012 },
      { 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int32x2_t r = quarn_vcls_s32(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* The q form counts 16 byte lanes of a 128-bit vector with the same per-lane rule. The first rows
   walk 0, -1, 1, INT8_MIN, INT8_MAX and their neighbours before the mixed values. Example: -8 is
   11111000, with four ones after the sign bit, giving 4. */
static int
test_quarn_vclsq_s8(void) {
  static const struct {
    int8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vclsq_s8 --seed 1 --rows 8 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX },
      { 7, 7, 6, 0, 0, 0, 0, 0, 1, 5, 6, 7, 7, 6, 0, 0 } },
    { { -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2 },
      { 0, 0, 0, 1, 5, 6, 7, 7, 6, 0, 0, 0, 0, 0, 1, 5 } },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      { 0, 3, 0, 0, 6, 6, 7, 6, 3, 3, 0, 0, 3, 0, 0, 0 } },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8 },
      { 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 6, 0, 4 } },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126 },
      { 4, 0, 0, 1, 2, 5, 0, 2, 2, 0, 6, 0, 2, 0, 0, 0 } },
    { { -126, -127, -123, 93, -32, 29, INT8_MAX, -27, -2, -31, -40, 36, -115, 17, -111, 107 },
      { 0, 0, 0, 0, 2, 2, 0, 2, 6, 2, 1, 1, 0, 2, 0, 0 } },
    { { -7, 112, 8, INT8_MAX, -70, 42, 69, -59, -80, 85, -127, 0, -110, -64, 120, 0 },
      { 4, 0, 3, 0, 0, 1, 0, 1, 0, 0, 0, 7, 0, 1, 0, 7 } },
    { { -5, 29, INT8_MAX, -22, 64, 109, -119, 49, 25, 1, -127, -65, 15, 50, -58, -120 },
      { 4, 2, 0, 2, 0, 0, 0, 1, 2, 6, 0, 0, 3, 1, 1, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x16_t a = quarn_vld1q_s8(test_vec[i].a);
    quarn_int8x16_t r = quarn_vclsq_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Eight 16-bit lanes per row. Example: -128 is 0xFF80, so bits 14 to 7 all match the sign, giving
   8. -129 is 0xFF7F, where only bits 14 to 8 match, giving 7. */
static int
test_quarn_vclsq_s16(void) {
  static const struct {
    int16_t a[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vclsq_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128 },
      { 15, 15, 14, 0, 0, 0, 0, 7 } },
    { { -128, 255, 256, -129, 16384, -16384, 0, -1 },
      { 8, 7, 6, 7, 0, 1, 15, 15 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { 2, 1, 5, 0, 0, 0, 0, 7 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { 2, 7, 0, 6, 1, 8, 0, 0 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 0, 0, 2, 2, 1, 0, 0, 0 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { 2, 0, 2, 1, 1, 2, 7, 0 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 1, 0, 0, 2, 0, 8, 3, 0 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { 8, 1, 0, 0, 2, 1, 1, 1 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x8_t a = quarn_vld1q_s16(test_vec[i].a);
    quarn_int16x8_t r = quarn_vclsq_s16(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Four 32-bit lanes per row. Example: -32768 is 0xFFFF8000, so bits 30 to 15 match the sign,
   giving 16. The same reasoning gives 24 for -128 and 23 for 128. */
static int
test_quarn_vclsq_s32(void) {
  static const struct {
    int32_t a[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vclsq_s32 --seed 1 --rows 8 */
    { { 0, -1, 1, INT32_MIN },
      { 31, 31, 30, 0 } },
    { { INT32_MAX, -2147483647, 2147483646, 128 },
      { 0, 0, 0, 23 } },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { 0, 2, 0, 2 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 0, 0, 0, 1 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { 0, 0, 9, 16 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { 0, 1, 24, 1 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { 1, 0, 0, 1 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { 2, 0, 1, 6 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x4_t a = quarn_vld1q_s32(test_vec[i].a);
    quarn_int32x4_t r = quarn_vclsq_s32(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Unsigned rows run the same signed count after each byte's bits are read as a signed lane, so
   values of 128 and above act as negatives. Example: 255 reads as -1 and gives 7, 128 reads as
   INT8_MIN and gives 0, and 193 is 11000001, giving 1. */
static int
test_quarn_vcls_u8(void) {
  static const struct {
    uint8_t a[8];
    /* The input is unsigned so the table can hold raw bit patterns, while the expected counts stay
       signed to match the type the signed count returns. */
    int8_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vcls_u8 --seed 1 --rows 8 */
    { { 0, UINT8_MAX, 113, 36, 14, 0, 3, 31 },
      { 7, 7, 0, 1, 3, 7, 5, 2 } },
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129 },
      { 7, 6, 5, 7, 6, 0, 0, 0 } },
    { { 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 0, 3, 2, 7, 6, 5, 7, 6 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16 },
      { 0, 3, 0, 0, 5, 6, 6, 2 } },
    { { 28, 12, 193, 64, 7, 178, 56, 150 },
      { 2, 3, 1, 0, 4, 0, 1, 0 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157 },
      { 0, 0, 0, 0, 0, 0, 0, 0 } },
    { { 144, 81, 83, 146, 11, 214, 128, 38 },
      { 0, 0, 0, 0, 3, 1, 0, 1 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21 },
      { 4, 0, 0, 1, 2, 3, 0, 2 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The unsigned loader brings the row in as stored, with no change to any byte. */
    quarn_uint8x8_t u = quarn_vld1_u8(test_vec[i].a);
    /* Left without a value because the copy on the next line fills it completely before its first
       use. */
    quarn_int8x8_t a;
    /* Copying bytes keeps each lane's bit pattern. Converting an unsigned value above the signed
       maximum by value would be implementation-defined in C. The size comes from the signed
       vector, so both vector types must be the same size. */
    memcpy(&a, &u, sizeof(a)); /* the same bits as signed lanes */
    /* The signed count is what runs here; the unsigned rows only widen which bit patterns reach
       it. */
    quarn_int8x8_t r = quarn_vcls_s8(a);
    quarn_test_arm_neon_assert_equal_i8x8(r, quarn_vld1_s8(test_vec[i].r));
  }
  return 0;
}

/* Four 16-bit lanes from unsigned data. Example: 65534 is 0xFFFE, reads as -2 and gives 14. 127 is
   0x007F, so bits 14 to 7 are zero, giving 8. */
static int
test_quarn_vcls_u16(void) {
  static const struct {
    uint16_t a[4];
    int16_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vcls_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      { 15, 14, 13, 15 } },
    { { 65534, 127, 128, 255 },
      { 14, 8, 7, 7 } },
    { { 60519, 51467, 640, 34165 },
      { 2, 1, 5, 0 } },
    { { 43761, 25864, 17564, 1708 },
      { 0, 0, 0, 4 } },
    { { 57372, 65292, 21441, 65534 },
      { 2, 7, 0, 14 } },
    { { 54650, 127, 0, 60591 },
      { 1, 8, 15, 2 } },
    { { 24492, 37739, 5051, 4487 },
      { 0, 0, 2, 2 } },
    { { 27873, 33778, 3761, 62062 },
      { 0, 0, 3, 3 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t u = quarn_vld1_u16(test_vec[i].a);
    quarn_int16x4_t a;
    /* As in the 8-bit case, the copy keeps the bits and avoids a per-lane value conversion. */
    memcpy(&a, &u, sizeof(a)); /* the same bits as signed lanes */
    quarn_int16x4_t r = quarn_vcls_s16(a);
    quarn_test_arm_neon_assert_equal_i16x4(r, quarn_vld1_s16(test_vec[i].r));
  }
  return 0;
}

/* Two 32-bit lanes from unsigned data. Example: 2147483648U is 0x80000000, reads as INT32_MIN and
   gives 0, while UINT32_MAX reads as -1 and gives 31. */
static int
test_quarn_vcls_u32(void) {
  static const struct {
    /* Decimal literals above INT32_MAX carry a U suffix so they are unsigned constants rather than
       taking a wider signed type. */
    uint32_t a[2];
    int32_t r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vcls_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      { 31, 30 } },
    { { 2, UINT32_MAX },
      { 29, 31 } },
    { { 1703865447, 3997354251U },
      { 0, 2 } },
    { { 2147483648U, 349146110 },
      { 0, 2 } },
    { { 1462479601, 1945068808 },
      { 0, 0 } },
    { { 3245848311U, 221116331 },
      { 1, 3 } },
    { { 1222434844, 1459552012 },
      { 0, 0 } },
    { { 2283677959U, 2257059762U },
      { 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t u = quarn_vld1_u32(test_vec[i].a);
    quarn_int32x2_t a;
    memcpy(&a, &u, sizeof(a)); /* the same bits as signed lanes */
    quarn_int32x2_t r = quarn_vcls_s32(a);
    quarn_test_arm_neon_assert_equal_i32x2(r, quarn_vld1_s32(test_vec[i].r));
  }
  return 0;
}

/* Sixteen unsigned byte lanes. Example: 129 is 10000001 and reads as -127, whose next bit differs
   from the sign, giving 0. 2 is 00000010 with five zeros after the sign, giving 5. */
static int
test_quarn_vclsq_u8(void) {
  static const struct {
    uint8_t a[16];
    int8_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vclsq_u8 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254 },
      { 7, 6, 5, 7, 6, 0, 0, 0, 0, 3, 2, 7, 6, 5, 7, 6 } },
    { { 127, 128, 129, 64, 15, 16, 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15 },
      { 0, 0, 0, 0, 3, 2, 7, 6, 5, 7, 6, 0, 0, 0, 0, 3 } },
    { { 103, 11, 128, 117, 2, 254, 1, 16, 241, 8, 156, 172, 247, 171, 138, 128 },
      { 0, 3, 0, 0, 5, 6, 6, 2, 3, 3, 0, 0, 3, 0, 0, 0 } },
    { { 172, 107, 187, 135, 115, 67, 190, 157, 225, 242, 177, 110, 129, 16, 75, 248 },
      { 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 2, 0, 4 } },
    { { 248, 150, 128, 214, 19, 15, 179, 21, 228, 127, 2, 177, 236, 127, 169, 128 },
      { 4, 0, 0, 1, 2, 3, 0, 2, 2, 0, 5, 0, 2, 0, 0, 0 } },
    { { 130, 127, 133, 93, 224, 29, 127, 229, 16, 225, 216, 36, 141, 17, 145, 107 },
      { 0, 0, 0, 0, 2, 2, 0, 2, 2, 2, 1, 1, 0, 2, 0, 0 } },
    { { 249, 112, 8, 254, 186, 42, 69, 197, 176, 85, 129, 0, 146, 64, 120, 0 },
      { 4, 0, 3, 6, 0, 1, 0, 1, 0, 0, 0, 7, 0, 0, 0, 7 } },
    { { 251, 29, 254, 234, 64, 109, 137, 49, 25, 2, 127, 191, 15, 50, 198, 136 },
      { 4, 2, 6, 2, 0, 0, 0, 1, 2, 5, 0, 0, 3, 1, 1, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x16_t u = quarn_vld1q_u8(test_vec[i].a);
    quarn_int8x16_t a;
    memcpy(&a, &u, sizeof(a)); /* the same bits as signed lanes */
    quarn_int8x16_t r = quarn_vclsq_s8(a);
    quarn_test_arm_neon_assert_equal_i8x16(r, quarn_vld1q_s8(test_vec[i].r));
  }
  return 0;
}

/* Eight unsigned 16-bit lanes. Example: 32768 and 32769 read as negatives whose bit 14 is 0, so
   both give 0. 256 is bit 8 alone, leaving bits 14 to 9 clear and giving 6. */
static int
test_quarn_vclsq_u16(void) {
  static const struct {
    uint16_t a[8];
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vclsq_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255 },
      { 15, 14, 13, 15, 14, 8, 7, 7 } },
    { { 256, 32767, 32768, 32769, 0, 1, 2, UINT16_MAX },
      { 6, 0, 0, 0, 15, 14, 13, 15 } },
    { { 60519, 51467, 640, 34165, 32768, 35838, 32768, 32769 },
      { 2, 1, 5, 0, 0, 0, 0, 0 } },
    { { 57372, 65292, 21441, 65534, 10503, 65458, 32312, 40854 },
      { 2, 7, 0, 14, 1, 8, 0, 0 } },
    { { 24492, 37739, 5051, 4487, 53107, 34627, 25534, 30621 },
      { 0, 0, 2, 2, 1, 0, 0, 0 } },
    { { 5008, 47441, 60499, 52114, 11531, 58838, 255, 17446 },
      { 2, 0, 2, 1, 1, 2, 7, 0 } },
    { { 53240, 27286, 256, 58070, 41747, 128, 62387, 46357 },
      { 1, 0, 6, 2, 0, 7, 3, 0 } },
    { { 0, 11727, 46503, 36851, 7605, 57244, 50255, 49371 },
      { 15, 1, 0, 0, 2, 1, 1, 1 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x8_t u = quarn_vld1q_u16(test_vec[i].a);
    quarn_int16x8_t a;
    memcpy(&a, &u, sizeof(a)); /* the same bits as signed lanes */
    quarn_int16x8_t r = quarn_vclsq_s16(a);
    quarn_test_arm_neon_assert_equal_i16x8(r, quarn_vld1q_s16(test_vec[i].r));
  }
  return 0;
}

/* Four unsigned 32-bit lanes. Example: 4294967294U reads as -2 and gives 30. 65535 has bits 30 to
   16 clear, giving 15, and 256 has bits 30 to 9 clear, giving 22. */
static int
test_quarn_vclsq_u32(void) {
  static const struct {
    uint32_t a[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh neon cls vclsq_u32 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT32_MAX },
      { 31, 30, 29, 31 } },
    { { 4294967294U, 255, 256, 65535 },
      { 30, 23, 22, 15 } },
    { { 1703865447, 3997354251U, 2417296000U, 304579957 },
      { 0, 2, 0, 2 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { 0, 0, 0, 1 } },
    { { 1222434844, 1459552012, 3494849, 4294967294U },
      { 0, 0, 9, 30 } },
    { { 1642976634, 2, UINT32_MAX, 659680431 },
      { 0, 29, 31, 1 } },
    { { 959602604, 1103336299, 2459440059U, 664932743 },
      { 1, 0, 0, 1 } },
    { { 514878689, 1749779442, 778047153, 4269929070U },
      { 2, 0, 1, 6 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x4_t u = quarn_vld1q_u32(test_vec[i].a);
    quarn_int32x4_t a;
    memcpy(&a, &u, sizeof(a)); /* the same bits as signed lanes */
    /* The q signed count runs on the copied bits, so the expected row is loaded as a signed 32-bit
       vector. */
    quarn_int32x4_t r = quarn_vclsq_s32(a);
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

/* Pairs each test function with a name string, the signed forms first and then the forms fed
   unsigned data. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vcls_s8, "vcls_s8" },
  { test_quarn_vcls_s16, "vcls_s16" },
  { test_quarn_vcls_s32, "vcls_s32" },
  { test_quarn_vclsq_s8, "vclsq_s8" },
  { test_quarn_vclsq_s16, "vclsq_s16" },
  { test_quarn_vclsq_s32, "vclsq_s32" },
  { test_quarn_vcls_u8, "vcls_u8" },
  { test_quarn_vcls_u16, "vcls_u16" },
  { test_quarn_vcls_u32, "vcls_u32" },
  { test_quarn_vclsq_u8, "vclsq_u8" },
  { test_quarn_vclsq_u16, "vclsq_u16" },
  { test_quarn_vclsq_u32, "vclsq_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
