/* The x86 vector checks, with their output kept in x86_checks.stderr: a
 * check writes out both vectors and names the first lane that differs, as
 * its lane type, with the operand texts as the caller wrote them.  512-bit
 * values apart only in byte 5 fail at byte lane 5, 16-bit lane 2 and 32-bit
 * lane 1; byte 0x80 facing 0x7F shows as -128/127 signed, 128/127 unsigned;
 * float checks accept the tolerance and NaN against NaN. */
#include "test/x86/avx512/test-avx512.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/setzero.h"

/* Only byte 5 is nonzero, since the rest of each initializer is zero. On little-endian x86 that is
   byte lane 5 with value 1, and 16-bit lane 2 and 32-bit lane 1, each with value 256. */
static const uint8_t byte5[64] = { 0, 0, 0, 0, 0, 1 };
/* Only byte 0 is set. In 64-bit lanes it is the low byte, so lane 0 of high holds +128, not a
   negative value, and lane 0 of low holds +127. */
static const uint8_t high[64] = { 0x80 };
static const uint8_t low[64] = { 0x7F };
/* This is the all-zero source for the 128- and 256-bit checks, which load their zero side from
   memory rather than from setzero. */
static const uint8_t zero[64] = { 0 };

static int
test_quarn_byte5_i8x64(void) {
  /* This test and the next two compare the same two 512-bit values and change only the lane width,
     so only the reported lane index and lane type differ. */
  quarn_test_x86_assert_equal_i8x64(quarn_mm512_setzero_si512(), quarn_mm512_loadu_epi8(byte5));
  return 0;
}

static int
test_quarn_byte5_i16x32(void) {
  quarn_test_x86_assert_equal_i16x32(quarn_mm512_setzero_si512(), quarn_mm512_loadu_epi8(byte5));
  return 0;
}

static int
test_quarn_byte5_i32x16(void) {
  quarn_test_x86_assert_equal_i32x16(quarn_mm512_setzero_si512(), quarn_mm512_loadu_epi8(byte5));
  return 0;
}

static int
test_quarn_sign_i8x64(void) {
  quarn_test_x86_assert_equal_i8x64(quarn_mm512_loadu_epi8(high), quarn_mm512_loadu_epi8(low));
  return 0;
}

static int
test_quarn_sign_u8x64(void) {
  quarn_test_x86_assert_equal_u8x64(quarn_mm512_loadu_epi8(high), quarn_mm512_loadu_epi8(low));
  return 0;
}

static int
test_quarn_byte5_u16x32(void) {
  /* The operands are swapped relative to the byte5 tests, with byte5 first, so the mismatch at
     16-bit lane 2 is 256 against 0. */
  quarn_test_x86_assert_equal_u16x32(quarn_mm512_loadu_epi8(byte5), quarn_mm512_setzero_si512());
  return 0;
}

static int
test_quarn_sign_u64x8(void) {
  /* This compares 128 with 0 in lane 0, and the i64x8 test below compares 0 with 128. */
  quarn_test_x86_assert_equal_u64x8(quarn_mm512_loadu_epi8(high), quarn_mm512_setzero_si512());
  return 0;
}

static int
test_quarn_sign_i64x8(void) {
  quarn_test_x86_assert_equal_i64x8(quarn_mm512_setzero_si512(), quarn_mm512_loadu_epi8(high));
  return 0;
}

static int
test_quarn_byte5_i8x16(void) {
  /* The 128-bit loads read only the first 16 bytes of each 64-byte array, which still include byte
     5, so the differing lanes stay 5, 2 and 1 for the byte, 16-bit and 32-bit views. */
  quarn_test_x86_assert_equal_i8x16(quarn_mm_loadu_epi8(byte5), quarn_mm_loadu_epi8(zero));
  return 0;
}

static int
test_quarn_byte5_i16x8(void) {
  quarn_test_x86_assert_equal_i16x8(quarn_mm_loadu_epi16(byte5), quarn_mm_loadu_epi16(zero));
  return 0;
}

static int
test_quarn_byte5_i32x4(void) {
  quarn_test_x86_assert_equal_i32x4(quarn_mm_loadu_epi32(byte5), quarn_mm_loadu_epi32(zero));
  return 0;
}

static int
test_quarn_sign_i64x2(void) {
  /* Here low comes first, so lane 0 is 127 against 128. */
  quarn_test_x86_assert_equal_i64x2(quarn_mm_loadu_epi64(low), quarn_mm_loadu_epi64(high));
  return 0;
}

static int
test_quarn_byte5_i8x32(void) {
  quarn_test_x86_assert_equal_i8x32(quarn_mm256_loadu_epi8(byte5), quarn_mm256_loadu_epi8(zero));
  return 0;
}

static int
test_quarn_byte5_i16x16(void) {
  quarn_test_x86_assert_equal_i16x16(quarn_mm256_loadu_epi16(byte5), quarn_mm256_loadu_epi16(zero));
  return 0;
}

static int
test_quarn_byte5_i32x8(void) {
  quarn_test_x86_assert_equal_i32x8(quarn_mm256_loadu_epi32(byte5), quarn_mm256_loadu_epi32(zero));
  return 0;
}

static int
test_quarn_sign_i64x4(void) {
  quarn_test_x86_assert_equal_i64x4(quarn_mm256_loadu_epi64(low), quarn_mm256_loadu_epi64(high));
  return 0;
}

/* Within 0.1 and NaN against NaN pass; then lane 2 is off by 0.25. */
static int
test_quarn_f32x4(void) {
  static const quarn_float32 a[4] = { 1.0f, -2.0f, 3.0f, 4.0f };
  static const quarn_float32 b[4] = { 1.05f, -2.09f, 3.25f, 4.0f };
  quarn_float32 nan_lanes[4];
  for (int i = 0; i < 4; i++) nan_lanes[i] = NAN;
  /* If this all-NaN check failed, it would end the test with 1 before the second check runs. */
  quarn_test_x86_assert_equal_f32x4(quarn_mm_loadu_ps(nan_lanes), quarn_mm_loadu_ps(nan_lanes), 0.1f);
  /* Lane 1 is within the tolerance because -2.09 lies inside [-2.1, -1.9]. Lane 2, at 3.25, is
     past 3.1, so it is the first lane that differs. */
  quarn_test_x86_assert_equal_f32x4(quarn_mm_loadu_ps(a), quarn_mm_loadu_ps(b), 0.1f);
  return 0;
}

static int
test_quarn_f64x2(void) {
  static const quarn_float64 a[2] = { 1.0, NAN };
  static const quarn_float64 b[2] = { 1.09, 0.0 };
  /* Lane 0 differs by 0.09, inside 0.1, so the first differing lane is 1, where NaN faces 0.0. */
  quarn_test_x86_assert_equal_f64x2(quarn_mm_loadu_pd(a), quarn_mm_loadu_pd(b), 0.1);
  return 0;
}

static int
test_quarn_f32x16(void) {
  quarn_float32 a[16], b[16];
  for (int i = 0; i < 16; i++) {
    a[i] = (quarn_float32) i;
    /* 0.0625 is a power of two, so each i + 0.0625 is exact and every lane differs by exactly
       0.0625, which is under 0.1, until lane 9 is replaced. */
    b[i] = (quarn_float32) i + 0.0625f;
  }
  b[9] = -9.0f;
  quarn_test_x86_assert_equal_f32x16(quarn_mm512_loadu_ps(a), quarn_mm512_loadu_ps(b), 0.1f);
  return 0;
}

static int
test_quarn_f64x8(void) {
  quarn_float64 a[8], b[8];
  for (int i = 0; i < 8; i++) {
    a[i] = NAN;
    b[i] = NAN;
  }
  quarn_test_x86_assert_equal_f64x8(quarn_mm512_loadu_pd(a), quarn_mm512_loadu_pd(b), 0.1);
  /* b is loaded again after the change because the earlier load returned its values by value. Lane
     7 then sets NaN against infinity. */
  b[7] = INFINITY;
  quarn_test_x86_assert_equal_f64x8(quarn_mm512_loadu_pd(a), quarn_mm512_loadu_pd(b), 0.1);
  return 0;
}

/* The runner reports the entries in this order, numbered from 1, and exits with 1 if any of them
   returns nonzero. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_byte5_i8x64, "byte5_i8x64" },
  { test_quarn_byte5_i16x32, "byte5_i16x32" },
  { test_quarn_byte5_i32x16, "byte5_i32x16" },
  { test_quarn_sign_i8x64, "sign_i8x64" },
  { test_quarn_sign_u8x64, "sign_u8x64" },
  { test_quarn_byte5_u16x32, "byte5_u16x32" },
  { test_quarn_sign_u64x8, "sign_u64x8" },
  { test_quarn_sign_i64x8, "sign_i64x8" },
  { test_quarn_byte5_i8x16, "byte5_i8x16" },
  { test_quarn_byte5_i16x8, "byte5_i16x8" },
  { test_quarn_byte5_i32x4, "byte5_i32x4" },
  { test_quarn_sign_i64x2, "sign_i64x2" },
  { test_quarn_byte5_i8x32, "byte5_i8x32" },
  { test_quarn_byte5_i16x16, "byte5_i16x16" },
  { test_quarn_byte5_i32x8, "byte5_i32x8" },
  { test_quarn_sign_i64x4, "sign_i64x4" },
  { test_quarn_f32x4, "f32x4" },
  { test_quarn_f64x2, "f64x2" },
  { test_quarn_f32x16, "f32x16" },
  { test_quarn_f64x8, "f64x8" },
};

#include "test/test-footer.h"
