/* Typed checks of 128-bit double and integer vectors. */
#if !defined(QUARN_TEST_X86_TEST_SSE2_H)
#define QUARN_TEST_X86_TEST_SSE2_H

#include "test/x86/test-sse.h"
#include "quarn/x86/sse2.h"

/* The double check passes its slop tolerance through to the f64 helper, while the integer checks
   take no slop. The integer checks all read the same 16 bytes of quarn__m128i, split as 16×1, 8×2,
   4×4 or 2×8 lanes, so a test picks the lane width it means by picking the check. */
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

/* Vectors from lanes listed highest first, like the published set
 * functions, for expected values in tests; built through the library's
 * unaligned loads. */
QUARN_TEST_FUNC quarn__m128i
test_x86_mm_set_epi8(int8_t e15, int8_t e14, int8_t e13, int8_t e12, int8_t e11, int8_t e10,
                     int8_t e9, int8_t e8, int8_t e7, int8_t e6, int8_t e5, int8_t e4,
                     int8_t e3, int8_t e2, int8_t e1, int8_t e0) {
  /* Arguments are reversed into memory order, so v[0] holds e0, the last argument, and the load
     places it in lane 0. Passing 15 down to 0 gives lane k the value k. */
  const int8_t v[16] = { e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15 };
  /* The load is unaligned, so the local array needs no 16-byte alignment. */
  return quarn_mm_loadu_epi8(v);
}

/* This builds eight 16-bit lanes, with e7, the first argument, in the highest lane. */
QUARN_TEST_FUNC quarn__m128i
test_x86_mm_set_epi16(int16_t e7, int16_t e6, int16_t e5, int16_t e4, int16_t e3, int16_t e2,
                      int16_t e1, int16_t e0) {
  const int16_t v[8] = { e0, e1, e2, e3, e4, e5, e6, e7 };
  return quarn_mm_loadu_epi16(v);
}

/* This builds four 32-bit lanes: test_x86_mm_set_epi32(3, 2, 1, 0) stores {0, 1, 2, 3}, so lane k
   holds k. */
QUARN_TEST_FUNC quarn__m128i
test_x86_mm_set_epi32(int32_t e3, int32_t e2, int32_t e1, int32_t e0) {
  const int32_t v[4] = { e0, e1, e2, e3 };
  return quarn_mm_loadu_epi32(v);
}

/* This builds two 64-bit lanes: the first argument, e1, lands at v[1] and becomes the upper half
   of the vector. */
QUARN_TEST_FUNC quarn__m128i
test_x86_mm_set_epi64(int64_t e1, int64_t e0) {
  const int64_t v[2] = { e0, e1 };
  return quarn_mm_loadu_epi64(v);
}

/* Doubles follow the same order: test_x86_mm_set_pd(2.0, 1.0) gives lane 0 the value 1.0 and lane
   1 the value 2.0. */
QUARN_TEST_FUNC quarn__m128d
test_x86_mm_set_pd(quarn_float64 e1, quarn_float64 e0) {
  const quarn_float64 v[2] = { e0, e1 };
  return quarn_mm_loadu_pd(v);
}

#endif /* !defined(QUARN_TEST_X86_TEST_SSE2_H) */
