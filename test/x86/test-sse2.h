/* Typed checks of 128-bit double and integer vectors. */
#if !defined(QUARN_TEST_X86_TEST_SSE2_H)
#define QUARN_TEST_X86_TEST_SSE2_H

#include "test/x86/test-sse.h"
#include "quarn/x86/sse2.h"

QUARN_TEST_X86_DEFINE_CHECK_SLOP_(quarn_test_x86_assert_equal_f64x2_, quarn__m128d, quarn_float64, 2, quarn_mm_storeu_pd, quarn_assert_equal_vf64_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i8x16_, quarn__m128i, int8_t, 16, quarn_mm_storeu_si128, quarn_assert_equal_vi8_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i16x8_, quarn__m128i, int16_t, 8, quarn_mm_storeu_si128, quarn_assert_equal_vi16_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i32x4_, quarn__m128i, int32_t, 4, quarn_mm_storeu_si128, quarn_assert_equal_vi32_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i64x2_, quarn__m128i, int64_t, 2, quarn_mm_storeu_si128, quarn_assert_equal_vi64_)

#define quarn_test_x86_assert_equal_f64x2(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_x86_assert_equal_f64x2_, a, b, slop, #a, #b)
#define quarn_test_x86_assert_equal_i8x16(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i8x16_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i16x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i16x8_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i32x4(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i32x4_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i64x2(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i64x2_, a, b, #a, #b)

#endif /* !defined(QUARN_TEST_X86_TEST_SSE2_H) */
