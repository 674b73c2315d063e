/*
 * Checks the per-lane leading-zero count on four 32-bit lanes in three forms: plain, merge-masked
 * and zero-masked. Each test runs its rows through the wrapper and compares all four lanes with
 * the expected vector. A zero lane counts 32, and any negative lane counts 0 because its sign bit
 * is set.
 */
#include "quarn/x86/avx512/lzcnt.h"
#include "test/x86/avx512/test-avx512.h"

/* Each expected count sits in the same argument position as its input. Worked: 16777215 is 2^24 −
   1, so its top eight bits are clear and it counts 8; 33554431, one bit wider, counts 7. */
static int
test_quarn_mm_lzcnt_epi32(void) {
  const struct {
    quarn__m128i a;
    quarn__m128i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 lzcnt mm_lzcnt_epi32 --seed 1 --rows 8 */
    { test_x86_mm_set_epi32(INT32_MAX, INT32_MIN, -1, 0),
      test_x86_mm_set_epi32(1, 0, 0, 32) },
    { test_x86_mm_set_epi32(INT32_MAX, 33554431, 16777215, 1),
      test_x86_mm_set_epi32(1, 7, 8, 31) },
    { test_x86_mm_set_epi32(1721, -788417095, 2057802, 17958073),
      test_x86_mm_set_epi32(21, 0, 11, 7) },
    { test_x86_mm_set_epi32(13, 1239703, 0, 213),
      test_x86_mm_set_epi32(28, 11, 32, 24) },
    { test_x86_mm_set_epi32(857416, 6, 3190665, 23550),
      test_x86_mm_set_epi32(12, 29, 10, 17) },
    { test_x86_mm_set_epi32(4, 1119987, 1100110, 419),
      test_x86_mm_set_epi32(29, 11, 11, 23) },
    { test_x86_mm_set_epi32(9, 791015546, 192319, 5),
      test_x86_mm_set_epi32(28, 2, 14, 29) },
    { test_x86_mm_set_epi32(99, 159, 5700, 12647513),
      test_x86_mm_set_epi32(25, 24, 19, 8) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128i r = quarn_mm_lzcnt_epi32(test_vec[i].a);
    quarn_test_x86_assert_equal_i32x4(r, test_vec[i].r);
  }
  return 0;
}

/* Merge masking: a set bit i in k takes the count of a[i], and a clear bit keeps src[i]. Only the
   low four bits of k reach the four lanes. Row 0x57 shows this: its low nibble 0111 computes lanes
   0 to 2, and lane 3 keeps 304579957. Row 0x80 keeps every src lane. */
static int
test_quarn_mm_mask_lzcnt_epi32(void) {
  static const struct {
    int32_t src[4];
    quarn__mmask8 k;
    int32_t a[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 lzcnt mm_mask_lzcnt_epi32 --seed 1 --rows 8 */
    { { 1703865447, -297613045, -1877671296, 304579957 },
      UINT8_C(0x57),
      { 0, -1, INT32_MIN, INT32_MAX },
      { 32, 0, 0, 304579957 } },
    { { -1, 349146110, -32768, 0 },
      UINT8_C(0xff),
      { 1, 16777215, 33554431, INT32_MAX },
      { 31, 8, 7, 1 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      UINT8_C(0x00),
      { 419, 1100110, 1119987, 4 },
      { 1462479601, 1945068808, 1546273948, 1056114348 } },
    { { 1459552012, 3494849, -32768, -2011289337 },
      UINT8_C(0x1c),
      { 5700, 159, 99, 8 },
      { 1459552012, 3494849, 25, 28 } },
    { { -128, 659680431, -926509876, 1515046994 },
      UINT8_C(0x80),
      { 0, 15, 219616, 1658492 },
      { -128, 659680431, -926509876, 1515046994 } },
    { { 664932743, 1864224627, 1751549763, -1748343874 },
      UINT8_C(0xbb),
      { 6, 375570332, 9415, 13483 },
      { 29, 3, 1751549763, 18 } },
    { { 65535, 32768, 1926310219, 876413432 },
      UINT8_C(0x6e),
      { 49470, 20306, 2562, 12153 },
      { 65535, 17, 20, 18 } },
    { { 257156566, -32769, -1647229914, 1603792034 },
      UINT8_C(0x0b),
      { 13030, 234137234, 28, 1 },
      { 18, 4, -1647229914, 31 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* src, a and the expected r are all loaded from arrays, so element i is lane i and bit i of k
       governs it. */
    quarn__m128i src = quarn_mm_loadu_epi32(test_vec[i].src);
    quarn__m128i a = quarn_mm_loadu_epi32(test_vec[i].a);
    quarn__m128i r = quarn_mm_mask_lzcnt_epi32(src, test_vec[i].k, a);
    quarn_test_x86_assert_equal_i32x4(r, quarn_x_mm_loadu_epi32(test_vec[i].r));
  }
  return 0;
}

/* Zero masking: a clear bit in k gives a zero lane instead of keeping a source. Row 0x8a selects
   lanes 1 and 3. There 5 counts 29 and 791015546, which lies between 2^29 and 2^30, counts 2,
   while lanes 0 and 2 become 0. Row 0x01 with a[0] of 0 shows a selected zero lane counts 32. */
static int
test_quarn_mm_maskz_lzcnt_epi32(void) {
  static const struct {
    quarn__mmask8 k;
    /* Only the first four elements feed the four lanes; elements 4 to 15 are zero in every row of
       both a and r. */
    int32_t a[16];
    int32_t r[16];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 lzcnt mm_maskz_lzcnt_epi32 --seed 1 --rows 8 */
    { UINT8_C(0x57),
      { 0, -1, INT32_MIN, INT32_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { UINT8_C(0xff),
      { 1, 16777215, 33554431, INT32_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 31, 8, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { UINT8_C(0x00),
      { 17958073, 2057802, -788417095, 1721, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { UINT8_C(0x01),
      { 0, 1239703, 13, 23550, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { UINT8_C(0x08),
      { 6, 857416, 419, 1100110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { UINT8_C(0x8a),
      { 4, 5, 192319, 791015546, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 0, 29, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { UINT8_C(0x01),
      { 12647513, 5700, 159, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { UINT8_C(0x7a),
      { 62771243, 48490, 6326, 634071, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
      { 0, 16, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128i a = quarn_mm_loadu_epi32(test_vec[i].a);
    quarn__m128i r = quarn_mm_maskz_lzcnt_epi32(test_vec[i].k, a);
    quarn_test_x86_assert_equal_i32x4(r, quarn_x_mm_loadu_epi32(test_vec[i].r));
  }
  return 0;
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_mm_lzcnt_epi32, "mm_lzcnt_epi32" },
  { test_quarn_mm_mask_lzcnt_epi32, "mm_mask_lzcnt_epi32" },
  { test_quarn_mm_maskz_lzcnt_epi32, "mm_maskz_lzcnt_epi32" },
};

#include "test/x86/avx512/test-avx512-footer.h"
