/* Checks on 128-bit float vectors, and the macros that define the typed
 * checks of every x86 test header.
 *
 * A typed check writes both vectors out with quarn's unaligned store and
 * compares the lane arrays with the test.h helper for that lane type, so a
 * failure shows the lane and its value as that type reads them. */
#if !defined(QUARN_TEST_X86_TEST_SSE_H)
#define QUARN_TEST_X86_TEST_SSE_H

#include "test/test.h"
#include "quarn/x86/sse.h"

/* check(a, b, filename, line, astr, bstr) over `lanes` lanes of type T. */
#define QUARN_TEST_X86_DEFINE_CHECK_(check, V, T, lanes, store, helper)          \
  QUARN_TEST_FUNC int                                                           \
  check(V a, V b, const char *filename, int line, const char *astr,             \
        const char *bstr) {                                                     \
    T a_[lanes], b_[lanes];                                                     \
    store(a_, a);                                                               \
    store(b_, b);                                                               \
    return helper(lanes, a_, b_, filename, line, astr, bstr);                   \
  }
/* The same with the float tolerance slop. */
#define QUARN_TEST_X86_DEFINE_CHECK_SLOP_(check, V, T, lanes, store, helper)     \
  QUARN_TEST_FUNC int                                                           \
  check(V a, V b, T slop, const char *filename, int line, const char *astr,     \
        const char *bstr) {                                                     \
    T a_[lanes], b_[lanes];                                                     \
    store(a_, a);                                                               \
    store(b_, b);                                                               \
    return helper(lanes, a_, b_, slop, filename, line, astr, bstr);             \
  }

QUARN_TEST_X86_DEFINE_CHECK_SLOP_(quarn_test_x86_assert_equal_f32x4_, quarn__m128, quarn_float32, 4, quarn_mm_storeu_ps, quarn_assert_equal_vf32_)

#define quarn_test_x86_assert_equal_f32x4(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_x86_assert_equal_f32x4_, a, b, slop, #a, #b)

/* Vectors from lanes listed highest first, like the published set
 * functions, for expected values in tests; built through the library's
 * unaligned loads. */
QUARN_TEST_FUNC quarn__m128
test_x86_mm_set_ps(quarn_float32 e3, quarn_float32 e2, quarn_float32 e1, quarn_float32 e0) {
  const quarn_float32 v[4] = { e0, e1, e2, e3 };
  return quarn_mm_loadu_ps(v);
}

#endif /* !defined(QUARN_TEST_X86_TEST_SSE_H) */
