/*
 * Checks the wrappers that turn a vector of 8-, 16-, 32- or 64-bit lanes into a bit mask of each
 * lane's sign bit, lane i at bit i, for 128-, 256- and 512-bit vectors. The 128- and 256-bit tests
 * load each row from a plain array, so element i is lane i. The 512-bit tests build the vector
 * with quarn_mm512_set_* calls, whose first argument is the top lane. Every test compares the
 * returned mask with the expected one, and the entry table at the end names all twelve tests.
 */
#include "quarn/x86/avx512/mov_mask.h"
#include "quarn/x86/avx512/set.h"
#include "test/x86/avx512/test-avx512.h"

/* Sixteen 8-bit lanes fill all sixteen mask bits. Worked first row: lanes 1, 3, 4 and 5 are
   negative, which gives low byte 0b00111010, or 0x3a. Lanes 8, 9, 11, 12 and 14 give high byte
   0x5b, so r is 0x5b3a. */
static int
test_quarn_mm_movepi8_mask(void) {
  static const struct {
    int8_t a[16];
    quarn__mmask16 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm_movepi8_mask --seed 1 --rows 8 */
    { { 83, -56, 2, -120, -72, -102, 37, 73, -17, -44, 52, -102, -118, 122, -126, 106 },
      UINT16_C(0x5b3a) },
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      UINT16_C(0x0000) },
    { { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
      UINT16_C(0xffff) },
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1 },
      UINT16_C(0x8000) },
    { { -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127 },
      UINT16_C(0xaa95) },
    { { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64 },
      UINT16_C(0x2aa5) },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126 },
      UINT16_C(0x7de4) },
    { { 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      UINT16_C(0x9cac) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Element 0 goes to lane 0 and so to bit 0, which is why the row ending in a single -1 expects
       0x8000, the top bit. */
    quarn__mmask16 r = quarn_mm_movepi8_mask(quarn_mm_loadu_epi8(test_vec[i].a));
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 16-bit lanes fill an 8-bit mask, and only bit 15 of each lane counts. Row {-1, 1,
   INT16_MIN, INT16_MAX, -32767, 32766, 128, -128} gives 0x95, bits 0, 2, 4 and 7. 128 leaves its
   bit clear even though its low byte alone would read as negative. */
static int
test_quarn_mm_movepi16_mask(void) {
  static const struct {
    int16_t a[8];
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm_movepi16_mask --seed 1 --rows 8 */
    { { 0, 0, 0, 0, 0, 0, 0, 0 },
      UINT8_C(0x00) },
    { { -1, -1, -1, -1, -1, -1, -1, -1 },
      UINT8_C(0xff) },
    { { 0, 0, 0, 0, 0, 0, 0, -1 },
      UINT8_C(0x80) },
    { { -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128, -128 },
      UINT8_C(0x95) },
    { { INT16_MIN, INT16_MAX, -32767, 32766, 128, -128, 255, 256 },
      UINT8_C(0x25) },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      UINT8_C(0xab) },
    { { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      UINT8_C(0x31) },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      UINT8_C(0xa3) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask8 r = quarn_mm_movepi16_mask(quarn_mm_loadu_epi16(test_vec[i].a));
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Four 32-bit lanes use only the low four bits of the 8-bit mask, so all-negative input gives
   0x0f, not 0xff. The row INT32_MIN, INT32_MAX, -2147483647, 2147483646 gives 0x05: the sign
   decides, not how many other bits are set. */
static int
test_quarn_mm_movepi32_mask(void) {
  static const struct {
    int32_t a[4];
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm_movepi32_mask --seed 1 --rows 8 */
    { { 0, 0, 0, 0 },
      UINT8_C(0x00) },
    { { -1, -1, -1, -1 },
      UINT8_C(0x0f) },
    { { 0, 0, 0, -1 },
      UINT8_C(0x08) },
    { { -1, 1, INT32_MIN, INT32_MAX },
      UINT8_C(0x05) },
    { { INT32_MIN, INT32_MAX, -2147483647, 2147483646 },
      UINT8_C(0x05) },
    { { 1703865447, -297613045, -1877671296, 304579957 },
      UINT8_C(0x06) },
    { { -1, 349146110, -32768, 0 },
      UINT8_C(0x05) },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      UINT8_C(0x00) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The load takes the four array elements in order, so the row with -1 only at element 3
       expects 0x08. */
    quarn__mmask8 r = quarn_mm_movepi32_mask(quarn_mm_loadu_epi32(test_vec[i].a));
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Two 64-bit lanes use bits 0 and 1 only; the top six stay 0, so the largest result is 0x03. Row
   {0, -1} puts the negative lane second and gets 0x02. */
static int
test_quarn_mm_movepi64_mask(void) {
  static const struct {
    int64_t a[2];
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm_movepi64_mask --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(0) },
      UINT8_C(0x00) },
    { { INT64_C(-1), INT64_C(-1) },
      UINT8_C(0x03) },
    { { INT64_C(0), INT64_C(-1) },
      UINT8_C(0x02) },
    { { INT64_C(-1), INT64_C(1) },
      UINT8_C(0x01) },
    { { INT64_MIN, INT64_MAX },
      UINT8_C(0x01) },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235) },
      UINT8_C(0x01) },
    { { INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      UINT8_C(0x03) },
    { { INT64_MAX, INT64_C(-7278709470210847746) },
      UINT8_C(0x02) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Row {INT64_MAX, -7278709470210847746} gives 0x02: lane 0 has every bit set but the sign, and
       it contributes nothing. */
    quarn__mmask8 r = quarn_mm_movepi64_mask(quarn_mm_loadu_epi64(test_vec[i].a));
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Thirty-two 8-bit lanes fill the whole 32-bit mask. The row with -1 at element 16, the first lane
   of the upper 128-bit half, expects 0x00010000, which checks that the two halves join at bit 16. */
static int
test_quarn_mm256_movepi8_mask(void) {
  static const struct {
    int8_t a[32];
    quarn__mmask32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm256_movepi8_mask --seed 1 --rows 8 */
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      UINT32_C(0x00000000) },
    { { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
      UINT32_C(0xffffffff) },
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1 },
      UINT32_C(0x80000000) },
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      UINT32_C(0x00010000) },
    { { INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2, 0, -1 },
      UINT32_C(0xa9552aa5) },
    { { 103, 11, INT8_MIN, 117, 1, -2, -1, -2, -15, 8, -100, -84, -9, -85, -118, 126, 28, 12, -63, -64, 7, -78, 56, -106, 122, 2, -64, -81, -52, 82, 126, -2 },
      UINT32_C(0x9cac7de4) },
    { { -84, 107, -69, -121, 115, 67, -66, -99, -31, -14, -79, 110, 64, -2, 75, -8, -112, 81, 83, -110, 11, -42, 126, 38, -94, 18, -60, -69, -34, 112, -2, 68 },
      UINT32_C(0x5d29a7cd) },
    { { -8, -106, 126, -42, 19, 2, -77, 21, -28, INT8_MAX, 1, -79, -20, -127, -87, 126, 2, -49, -89, -13, -75, -100, 79, -37, 99, -4, 109, 86, -30, -41, 64, 112 },
      UINT32_C(0x32be794b) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask32 r = quarn_mm256_movepi8_mask(quarn_mm256_loadu_epi8(test_vec[i].a));
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Sixteen 16-bit lanes give a 16-bit mask. In the mixed row, 255 and 256 at lanes 6 and 7 leave
   their bits clear because only bit 15 counts. -1 alone at element 8, the first lane of the upper
   half, gives 0x0100. */
static int
test_quarn_mm256_movepi16_mask(void) {
  static const struct {
    int16_t a[16];
    quarn__mmask16 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm256_movepi16_mask --seed 1 --rows 8 */
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      UINT16_C(0x0000) },
    { { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 },
      UINT16_C(0xffff) },
    { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1 },
      UINT16_C(0x8000) },
    { { 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0 },
      UINT16_C(0x0100) },
    { { INT16_MIN, INT16_MAX, -32767, 32766, 128, -128, 255, 256, -129, 16384, -16384, 0, -1, 1, INT16_MIN, INT16_MAX },
      UINT16_C(0x5525) },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129, -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      UINT16_C(0x31ab) },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682, -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      UINT16_C(0xf9a3) },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621, 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      UINT16_C(0x1a32) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask16 r = quarn_mm256_movepi16_mask(quarn_mm256_loadu_epi16(test_vec[i].a));
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 32-bit lanes give a full 8-bit mask. In row {1703865447, -297613045, -1877671296,
   304579957, -1, 349146110, -32768, 0}, lanes 1, 2, 4 and 6 are negative, so r is 0x56. */
static int
test_quarn_mm256_movepi32_mask(void) {
  static const struct {
    int32_t a[8];
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm256_movepi32_mask --seed 1 --rows 8 */
    { { 0, 0, 0, 0, 0, 0, 0, 0 },
      UINT8_C(0x00) },
    { { -1, -1, -1, -1, -1, -1, -1, -1 },
      UINT8_C(0xff) },
    { { 0, 0, 0, 0, 0, 0, 0, -1 },
      UINT8_C(0x80) },
    { { 0, 0, 0, 0, -1, 0, 0, 0 },
      UINT8_C(0x10) },
    { { INT32_MIN, INT32_MAX, -2147483647, 2147483646, 128, -128, 32767, 32768 },
      UINT8_C(0x25) },
    { { 1703865447, -297613045, -1877671296, 304579957, -1, 349146110, -32768, 0 },
      UINT8_C(0x56) },
    { { 1462479601, 1945068808, 1546273948, 1056114348, -1049118985, 221116331, 420050826, 1 },
      UINT8_C(0x10) },
    { { 1222434844, 1459552012, 3494849, -32768, -2011289337, -2037907534, 315129400, 810393494 },
      UINT8_C(0x38) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask8 r = quarn_mm256_movepi32_mask(quarn_mm256_loadu_epi32(test_vec[i].a));
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Four 64-bit lanes fill bits 0 to 3. The row ending with 4294967295 shows the sign is read from
   bit 63: that value has its low 32 bits all set yet is positive. Only lane 1 is negative there,
   so r is 0x02. */
static int
test_quarn_mm256_movepi64_mask(void) {
  static const struct {
    int64_t a[4];
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm256_movepi64_mask --seed 1 --rows 8 */
    { { INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0) },
      UINT8_C(0x00) },
    { { INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1) },
      UINT8_C(0x0f) },
    { { INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(-1) },
      UINT8_C(0x08) },
    { { INT64_C(0), INT64_C(0), INT64_C(-1), INT64_C(0) },
      UINT8_C(0x04) },
    { { INT64_MIN, INT64_MAX, INT64_C(-9223372036854775807), INT64_C(9223372036854775806) },
      UINT8_C(0x05) },
    { { INT64_C(-4689498862643123097), INT64_C(8196980753821780235), INT64_C(-4373826470845021568), INT64_C(-8797857673641491083) },
      UINT8_C(0x0d) },
    { { INT64_MAX, INT64_C(-7278709470210847746), INT64_C(9223372036854775806), INT64_C(4294967295) },
      UINT8_C(0x02) },
    { { INT64_C(-3406180531968431375), INT64_C(-2133835171996146424), INT64_C(1501835286251455644), INT64_C(2270958130545493676) },
      UINT8_C(0x03) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask8 r = quarn_mm256_movepi64_mask(quarn_mm256_loadu_epi64(test_vec[i].a));
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Sixty-four 8-bit lanes fill the 64-bit mask. The row starting with -1 expects
   0x8000000000000000, and -1 as the 32nd argument expects bit 32, so argument k from the left is
   lane 63 − k counting from 0. */
static int
test_quarn_mm512_movepi8_mask(void) {
  const struct {
    quarn__m512i a;
    quarn__mmask64 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm512_movepi8_mask --seed 1 --rows 8 */
    { quarn_mm512_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT64_C(0x0000000000000000) },
    { quarn_mm512_set_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
      UINT64_C(0xffffffffffffffff) },
    { quarn_mm512_set_epi8(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT64_C(0x8000000000000000) },
    { quarn_mm512_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT64_C(0x0000000100000000) },
    { quarn_mm512_set_epi8(0, -2, 2, -64, 64, 126, -127, INT8_MAX, INT8_MIN, 1, -1, 0, -2, 2, -64, 64, 126, -127, INT8_MAX, INT8_MIN, 1, -1, 0, -2, 2, -64, 64, 126, -127, INT8_MAX, INT8_MIN, 1, -1, 0, -2, 2, -64, 64, 126, -127, INT8_MAX, INT8_MIN, 1, -1, 0, -2, 2, -64, 64, 126, -127, INT8_MAX, INT8_MIN, 1, -1, 0, -2, 2, -64, 64, 126, -127, INT8_MAX, INT8_MIN),
      UINT64_C(0x52aa554aa9552aa5) },
    { quarn_mm512_set_epi8(68, -2, 112, -34, -69, -60, 18, -94, 38, 126, -42, 11, -110, 83, 81, -112, -8, 75, -2, 64, 110, -79, -14, -31, -99, -66, 67, 115, -121, -69, 107, -84, -2, 126, 82, -52, -81, -64, 2, 122, -106, 56, -78, 7, -64, -63, 12, 28, 126, -118, -85, -9, -84, -100, 8, -15, -2, -1, -2, 1, 117, INT8_MIN, 11, 103),
      UINT64_C(0x5d29a7cd9cac7de4) },
    { quarn_mm512_set_epi8(42, -59, -95, -84, 1, -77, -31, -1, -34, 24, -64, -2, -86, 81, 121, -75, 107, -111, 17, -115, 36, -40, -31, -2, -27, INT8_MAX, 29, -32, 93, -123, -127, -126, 112, 64, -41, -30, 86, 109, -4, 99, -37, 79, -100, -75, -13, -89, -49, 2, 126, -87, -127, -20, -79, 1, INT8_MAX, -28, 21, -77, 2, 19, -42, 126, -106, -8),
      UINT64_C(0x77b9579732be794b) },
    { quarn_mm512_set_epi8(24, 33, -114, 5, -8, -20, -33, 53, 104, 2, 28, -74, 102, -18, 101, -92, -120, -58, 50, 15, -65, -127, 1, 25, 49, -119, 109, 64, -22, INT8_MAX, 29, -5, 13, 2, 2, -10, 45, -6, 39, 64, -127, 64, -87, 65, 120, INT8_MAX, -68, -52, 0, 120, -64, -110, 0, -127, 85, -80, -59, 69, 42, -70, INT8_MAX, 8, 112, -7),
      UINT64_C(0x2e15cc4914a33591) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The vector goes to the wrapper straight from the row, with no load step, so the argument
       order of the set call alone fixes the bit order. */
    quarn__mmask64 r = quarn_mm512_movepi8_mask(test_vec[i].a);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* Thirty-two 16-bit lanes give a 32-bit mask, with the top lane first again. -1 as the 16th
   argument lands in lane 16, so r is 0x00010000. */
static int
test_quarn_mm512_movepi16_mask(void) {
  const struct {
    quarn__m512i a;
    quarn__mmask32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm512_movepi16_mask --seed 1 --rows 8 */
    { quarn_mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT32_C(0x00000000) },
    { quarn_mm512_set_epi16(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
      UINT32_C(0xffffffff) },
    { quarn_mm512_set_epi16(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT32_C(0x80000000) },
    { quarn_mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT32_C(0x00010000) },
    { quarn_mm512_set_epi16(32766, -32767, INT16_MAX, INT16_MIN, 1, -1, 0, -16384, 16384, -129, 256, 255, -128, 128, 32766, -32767, INT16_MAX, INT16_MIN, 1, -1, 0, -16384, 16384, -129, 256, 255, -128, 128, 32766, -32767, INT16_MAX, INT16_MIN),
      UINT32_C(0x55495525) },
    { quarn_mm512_set_epi16(-129, INT16_MIN, -14254, -27444, -4945, 32766, 255, -10886, -24682, 32312, -78, 10503, 256, 21441, -244, -8164, 256, 30602, -2133, -18697, 1708, 17564, 25864, -21775, -129, 32766, -29698, INT16_MAX, -31371, 640, -14069, -5017),
      UINT32_C(0xf9a331ab) },
    { quarn_mm512_set_epi16(-13500, -16384, 29808, 30942, 23995, 19652, 14866, -4958, 17446, 255, -6698, 11531, -13422, -5037, -18095, 5008, 504, 10571, 0, -128, -3474, 3761, -31758, 27873, 30621, 25534, -30909, -12429, 4487, 5051, -27797, 24492),
      UINT32_C(0xc12e1a32) },
    { quarn_mm512_set_epi16(1648, 23616, 10455, 4066, -10922, 16749, 31996, -13981, -16165, -15281, -8292, 7605, -28685, -19033, 11727, -128, 0, -9303, 32766, 11244, 20145, 16384, 25215, 27108, -19179, -3149, -128, -23789, -7466, 32766, 27286, -12296),
      UINT32_C(0x09ed40f9) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask32 r = quarn_mm512_movepi16_mask(test_vec[i].a);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Sixteen 32-bit lanes give a 16-bit mask, and -1 as the 8th argument is lane 8, which gives
   0x0100. In the 0xa325 row, -32769 and -32768 at lanes 9 and 8 set their bits. 65535 and 32768,
   which would be negative only as 16-bit values, do not. */
static int
test_quarn_mm512_movepi32_mask(void) {
  const struct {
    quarn__m512i a;
    quarn__mmask16 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm512_movepi32_mask --seed 1 --rows 8 */
    { quarn_mm512_set_epi32(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT16_C(0x0000) },
    { quarn_mm512_set_epi32(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
      UINT16_C(0xffff) },
    { quarn_mm512_set_epi32(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT16_C(0x8000) },
    { quarn_mm512_set_epi32(0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0),
      UINT16_C(0x0100) },
    { quarn_mm512_set_epi32(-1, 0, -1073741824, 1073741824, 65536, 65535, -32769, -32768, 32768, 32767, -128, 128, 2147483646, -2147483647, INT32_MAX, INT32_MIN),
      UINT16_C(0xa325) },
    { quarn_mm512_set_epi32(1, 420050826, 221116331, -1049118985, 1056114348, 1546273948, 1945068808, 1462479601, 0, -32768, 349146110, -1, 304579957, -1877671296, -297613045, 1703865447),
      UINT16_C(0x1056) },
    { quarn_mm512_set_epi32(0, -128, 1515046994, -926509876, 659680431, -128, -1073741824, 1642976634, 810393494, 315129400, -2037907534, -2011289337, -32768, 3494849, 1459552012, 1222434844),
      UINT16_C(0x5638) },
    { quarn_mm512_set_epi32(876413432, 1926310219, 32768, 65535, -25038226, 778047153, 1749779442, 514878689, 779974557, -1748343874, 1751549763, 1864224627, 664932743, -1835527237, 1103336299, 959602604),
      UINT16_C(0x0844) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask16 r = quarn_mm512_movepi32_mask(test_vec[i].a);
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 64-bit lanes give a full 8-bit mask. Row 0xc5 reads from the first argument down.
   -2147483649 and -2147483648 set bits 7 and 6. 2147483648 has bit 31 set but is positive as a
   64-bit value, so bit 5 stays clear. The row ends with INT64_MIN at bit 0. */
static int
test_quarn_mm512_movepi64_mask(void) {
  const struct {
    quarn__m512i a;
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 mov_mask mm512_movepi64_mask --seed 1 --rows 8 */
    { quarn_mm512_set_epi64(INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)),
      UINT8_C(0x00) },
    { quarn_mm512_set_epi64(INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1)),
      UINT8_C(0xff) },
    { quarn_mm512_set_epi64(INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)),
      UINT8_C(0x80) },
    { quarn_mm512_set_epi64(INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)),
      UINT8_C(0x10) },
    { quarn_mm512_set_epi64(INT64_C(-2147483649), INT64_C(-2147483648), INT64_C(2147483648), INT64_C(2147483647), INT64_C(9223372036854775806), INT64_C(-9223372036854775807), INT64_MAX, INT64_MIN),
      UINT8_C(0xc5) },
    { quarn_mm512_set_epi64(INT64_C(4294967295), INT64_C(9223372036854775806), INT64_C(-7278709470210847746), INT64_MAX, INT64_C(-8797857673641491083), INT64_C(-4373826470845021568), INT64_C(8196980753821780235), INT64_C(-4689498862643123097)),
      UINT8_C(0x2d) },
    { quarn_mm512_set_epi64(INT64_C(-2147483649), INT64_C(-41544050003052662), INT64_C(-5279996746373662805), INT64_C(883620860755687159), INT64_C(2270958130545493676), INT64_C(1501835286251455644), INT64_C(-2133835171996146424), INT64_C(-3406180531968431375)),
      UINT8_C(0xe3) },
    { quarn_mm512_set_epi64(INT64_C(2936340266296909718), INT64_C(-2963814075747238344), INT64_C(-6341335213887979598), INT64_C(-5383142681732044537), INT64_C(-2147483649), INT64_C(-4644238456028572735), INT64_C(-8674445107245678836), INT64_C(8097875853865443356)),
      UINT8_C(0x7e) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask8 r = quarn_mm512_movepi64_mask(test_vec[i].a);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Each entry pairs a test with the name it is listed under; the tests share no state, so their
   order here carries no dependency. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_mm_movepi8_mask, "mm_movepi8_mask" },
  { test_quarn_mm_movepi16_mask, "mm_movepi16_mask" },
  { test_quarn_mm_movepi32_mask, "mm_movepi32_mask" },
  { test_quarn_mm_movepi64_mask, "mm_movepi64_mask" },
  { test_quarn_mm256_movepi8_mask, "mm256_movepi8_mask" },
  { test_quarn_mm256_movepi16_mask, "mm256_movepi16_mask" },
  { test_quarn_mm256_movepi32_mask, "mm256_movepi32_mask" },
  { test_quarn_mm256_movepi64_mask, "mm256_movepi64_mask" },
  { test_quarn_mm512_movepi8_mask, "mm512_movepi8_mask" },
  { test_quarn_mm512_movepi16_mask, "mm512_movepi16_mask" },
  { test_quarn_mm512_movepi32_mask, "mm512_movepi32_mask" },
  { test_quarn_mm512_movepi64_mask, "mm512_movepi64_mask" },
};

#include "test/x86/avx512/test-avx512-footer.h"
