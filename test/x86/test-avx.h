/* Typed checks of 256-bit integer vectors. */
#if !defined(QUARN_TEST_X86_TEST_AVX_H)
#define QUARN_TEST_X86_TEST_AVX_H

#include "test/x86/test-sse2.h"
#include "quarn/x86/avx.h"

/* Each check writes both vectors out with the 256-bit unaligned store and hands the lane arrays to
   the test.h helper for that lane type. All four share quarn__m256i, so only the lane type and
   count decide how the same 32 bytes are read. Every row here fills exactly 32 bytes: 32×1, 16×2,
   8×4 and 4×8. */
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i8x32_, quarn__m256i, int8_t, 32, quarn_mm256_storeu_si256, quarn_assert_equal_vi8_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i16x16_, quarn__m256i, int16_t, 16, quarn_mm256_storeu_si256, quarn_assert_equal_vi16_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i32x8_, quarn__m256i, int32_t, 8, quarn_mm256_storeu_si256, quarn_assert_equal_vi32_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i64x4_, quarn__m256i, int64_t, 4, quarn_mm256_storeu_si256, quarn_assert_equal_vi64_)

#define quarn_test_x86_assert_equal_i8x32(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i8x32_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i16x16(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i16x16_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i32x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i32x8_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i64x4(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i64x4_, a, b, #a, #b)

/* Vectors from lanes listed highest first, like the published set
 * functions, for expected values in tests; built through the library's
 * unaligned loads. */
QUARN_TEST_FUNC quarn__m256i
test_x86_mm256_set_epi8(int8_t e31, int8_t e30, int8_t e29, int8_t e28, int8_t e27, int8_t e26,
                        int8_t e25, int8_t e24, int8_t e23, int8_t e22, int8_t e21, int8_t e20,
                        int8_t e19, int8_t e18, int8_t e17, int8_t e16, int8_t e15, int8_t e14,
                        int8_t e13, int8_t e12, int8_t e11, int8_t e10, int8_t e9, int8_t e8,
                        int8_t e7, int8_t e6, int8_t e5, int8_t e4, int8_t e3, int8_t e2,
                        int8_t e1, int8_t e0) {
  /* Arguments are reversed into memory order, so v[0] is e0, the last argument, and v[31] is e31,
     the first. The load puts v[0] in lane 0, so calling with 31, 30, ..., 0 gives lane k the value
     k. */
  const int8_t v[32] = { e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15,
                         e16, e17, e18, e19, e20, e21, e22, e23, e24, e25, e26, e27, e28, e29,
                         e30, e31 };
  /* The load is unaligned, so this stack array needs no 32-byte alignment. */
  return quarn_mm256_loadu_epi8(v);
}

/* This builds sixteen 16-bit lanes in the same order as the 8-bit builder: e15, the first
   argument, becomes the highest lane and e0 becomes lane 0. */
QUARN_TEST_FUNC quarn__m256i
test_x86_mm256_set_epi16(int16_t e15, int16_t e14, int16_t e13, int16_t e12, int16_t e11,
                         int16_t e10, int16_t e9, int16_t e8, int16_t e7, int16_t e6,
                         int16_t e5, int16_t e4, int16_t e3, int16_t e2, int16_t e1, int16_t e0) {
  const int16_t v[16] = { e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15 };
  return quarn_mm256_loadu_epi16(v);
}

/* This builds eight 32-bit lanes, with e7 highest and e0 in the lowest four bytes. */
QUARN_TEST_FUNC quarn__m256i
test_x86_mm256_set_epi32(int32_t e7, int32_t e6, int32_t e5, int32_t e4, int32_t e3, int32_t e2,
                         int32_t e1, int32_t e0) {
  const int32_t v[8] = { e0, e1, e2, e3, e4, e5, e6, e7 };
  return quarn_mm256_loadu_epi32(v);
}

/* This builds four 64-bit lanes: test_x86_mm256_set_epi64(3, 2, 1, 0) stores {0, 1, 2, 3}, so lane
   k holds k. */
QUARN_TEST_FUNC quarn__m256i
test_x86_mm256_set_epi64(int64_t e3, int64_t e2, int64_t e1, int64_t e0) {
  const int64_t v[4] = { e0, e1, e2, e3 };
  return quarn_mm256_loadu_epi64(v);
}

#endif /* !defined(QUARN_TEST_X86_TEST_AVX_H) */
