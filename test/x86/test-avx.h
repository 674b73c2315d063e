/* Typed checks of 256-bit integer vectors. */
#if !defined(QUARN_TEST_X86_TEST_AVX_H)
#define QUARN_TEST_X86_TEST_AVX_H

#include "test/x86/test-sse2.h"
#include "quarn/x86/avx.h"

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

#endif /* !defined(QUARN_TEST_X86_TEST_AVX_H) */
