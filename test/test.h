/* The harness every test program includes: the test table type, the
 * diagnostic print, float comparison within a tolerance, and the assertion
 * helpers with their checking macros.
 *
 * Helpers (names ending in `_`) take the actual value first, the expected
 * one second, print one line to stderr at the first mismatch and return 1.
 * The macro spelt without the `_` passes in file, line and both operand
 * texts, and on a mismatch returns 1 from the calling test. */
#if !defined(QUARN_TEST_H)
#define QUARN_TEST_H

#include <math.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "quarn/quarn-common.h"

/* A build that promises native paths must really have them, so a host
 * whose native variants silently fell back to portable code fails to
 * build instead of passing unnoticed. */
#if defined(QUARN_TEST_EXPECT_NATIVE) && \
    !(defined(QUARN_NATIVE_MMX) && defined(QUARN_NATIVE_SSE) && defined(QUARN_NATIVE_SSE2))
#  error "native variant built without MMX/SSE/SSE2 native paths"
#endif
#if defined(QUARN_NO_NATIVE) && \
    (defined(QUARN_NATIVE_MMX) || defined(QUARN_NATIVE_SSE) || defined(QUARN_NATIVE_SSE2))
#  error "emulated variant built with native paths"
#endif

#define QUARN_TEST_FUNC static __attribute__((__unused__))

typedef struct {
  int (*func)(void);
  const char *name;
} test_suite_entry;

#if defined(__GNUC__)
__attribute__((__format__(__printf__, 1, 2)))
#endif
QUARN_TEST_FUNC void
quarn_test_debug_printf_(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  vfprintf(stderr, format, ap);
  va_end(ap);
  fflush(stderr);
}

/* Absolute tolerance; where rounding swallows it, the bound grows to the
 * next representable value, so large values still get one step each way.
 * A NaN matches only a NaN; an infinite actual value matches anything that
 * is neither below nor above it.  The bounds are rounded to T first, as they
 * are on hosts without excess precision. */
#define QUARN_TEST_DEFINE_EQUAL_(sfx, T, next)                    \
  QUARN_TEST_FUNC int                                             \
  quarn_test_equal_##sfx(T a, T b, T slop) {                      \
    if (isnan(a)) {                                               \
      return isnan(b);                                            \
    } else if (isinf(a)) {                                        \
      return !((b < a) || (b > a));                               \
    } else {                                                      \
      T lo = a - slop, hi = a + slop;                             \
      QUARN_ROUND_TO_TYPE(lo);                                    \
      QUARN_ROUND_TO_TYPE(hi);                                    \
      if (lo == a) lo = next(a, -INFINITY);                       \
      if (hi == a) hi = next(a, INFINITY);                        \
      return (lo <= b) && (b <= hi);                              \
    }                                                             \
  }

QUARN_TEST_DEFINE_EQUAL_(f32, quarn_float32, nextafterf)
QUARN_TEST_DEFINE_EQUAL_(f64, quarn_float64, nextafter)
#undef QUARN_TEST_DEFINE_EQUAL_

/* The lane-array and the scalar helper of one integer lane type.  PT is the
 * type handed to printf, so %lld and %llu always get long long. */
#define QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(sfx, T, fmt, PT)                        \
  QUARN_TEST_FUNC int                                                               \
  quarn_assert_equal_v##sfx##_(size_t vec_len, const T a[], const T b[],            \
                               const char *filename, int line,                     \
                               const char *astr, const char *bstr) {               \
    for (size_t i = 0; i < vec_len; i++) {                                          \
      if (a[i] != b[i]) {                                                           \
        quarn_test_debug_printf_("%s:%d: assertion failed: %s[%zu] == %s[%zu] ("   \
                                 fmt " == " fmt ")\n", filename, line, astr, i,     \
                                 bstr, i, (PT) a[i], (PT) b[i]);                    \
        return 1;                                                                   \
      }                                                                             \
    }                                                                               \
    return 0;                                                                       \
  }                                                                                 \
  QUARN_TEST_FUNC int                                                               \
  quarn_assert_equal_##sfx##_(T a, T b, const char *filename, int line,             \
                              const char *astr, const char *bstr) {                 \
    if (a != b) {                                                                   \
      quarn_test_debug_printf_("%s:%d: assertion failed: %s == %s (" fmt " == "     \
                               fmt ")\n", filename, line, astr, bstr, (PT) a,       \
                               (PT) b);                                             \
      return 1;                                                                     \
    }                                                                               \
    return 0;                                                                       \
  }

QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(i8, int8_t, "%hhd", int8_t)
QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(i16, int16_t, "%hd", int16_t)
QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(i32, int32_t, "%d", int32_t)
QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(i64, int64_t, "%lld", long long)
QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(u8, uint8_t, "%hhu", uint8_t)
QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(u16, uint16_t, "%hu", uint16_t)
QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(u32, uint32_t, "%u", uint32_t)
QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_(u64, uint64_t, "%llu", unsigned long long)
#undef QUARN_TEST_DEFINE_ASSERT_EQUAL_INT_

QUARN_TEST_FUNC int
quarn_assert_equal_i_(int a, int b, const char *filename, int line,
                      const char *astr, const char *bstr) {
  if (a != b) {
    quarn_test_debug_printf_("%s:%d: assertion failed: %s == %s (%d == %d)\n",
                             filename, line, astr, bstr, a, b);
    return 1;
  }
  return 0;
}

/* The lane-array and the scalar helper of one floating-point lane type. */
#define QUARN_TEST_DEFINE_ASSERT_EQUAL_FLOAT_(sfx, T)                               \
  QUARN_TEST_FUNC int                                                               \
  quarn_assert_equal_v##sfx##_(size_t vec_len, const T a[], const T b[], T slop,    \
                               const char *filename, int line,                     \
                               const char *astr, const char *bstr) {               \
    for (size_t i = 0; i < vec_len; i++) {                                          \
      if (!quarn_test_equal_##sfx(a[i], b[i], slop)) {                              \
        quarn_test_debug_printf_("%s:%d: assertion failed: %s[%zu] ~= %s[%zu] "    \
                                 "(%f ~= %f)\n", filename, line, astr, i, bstr, i, \
                                 (double) a[i], (double) b[i]);                     \
        return 1;                                                                   \
      }                                                                             \
    }                                                                               \
    return 0;                                                                       \
  }                                                                                 \
  QUARN_TEST_FUNC int                                                               \
  quarn_assert_equal_##sfx##_(T a, T b, T slop, const char *filename, int line,     \
                              const char *astr, const char *bstr) {                 \
    if (!quarn_test_equal_##sfx(a, b, slop)) {                                      \
      quarn_test_debug_printf_("%s:%d: assertion failed: %s ~= %s (%f ~= %f)\n",    \
                               filename, line, astr, bstr, (double) a,              \
                               (double) b);                                         \
      return 1;                                                                     \
    }                                                                               \
    return 0;                                                                       \
  }

QUARN_TEST_DEFINE_ASSERT_EQUAL_FLOAT_(f32, quarn_float32)
QUARN_TEST_DEFINE_ASSERT_EQUAL_FLOAT_(f64, quarn_float64)
#undef QUARN_TEST_DEFINE_ASSERT_EQUAL_FLOAT_

/* Checking macros.  Each stringifies its operands itself, so the texts are
 * as written at the call (macro names included), and ends the calling test
 * with 1 on a difference.  Typed vector checks build theirs the same way on
 * QUARN_TEST_CHECK_ and QUARN_TEST_CHECK_SLOP_. */
#define QUARN_TEST_CHECK_(helper, a, b, astr, bstr)                           \
  do {                                                                        \
    if (helper((a), (b), __FILE__, __LINE__, astr, bstr)) return 1;           \
  } while (0)
#define QUARN_TEST_CHECK_SLOP_(helper, a, b, slop, astr, bstr)                \
  do {                                                                        \
    if (helper((a), (b), (slop), __FILE__, __LINE__, astr, bstr)) return 1;   \
  } while (0)
#define QUARN_TEST_CHECK_LANES_(helper, len, a, b, astr, bstr)                \
  do {                                                                        \
    if (helper((len), (a), (b), __FILE__, __LINE__, astr, bstr)) return 1;    \
  } while (0)
#define QUARN_TEST_CHECK_LANES_SLOP_(helper, len, a, b, slop, astr, bstr)     \
  do {                                                                        \
    if (helper((len), (a), (b), (slop), __FILE__, __LINE__, astr, bstr))      \
      return 1;                                                               \
  } while (0)

#define quarn_assert_equal_vi8(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vi8_, len, a, b, #a, #b)
#define quarn_assert_equal_vi16(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vi16_, len, a, b, #a, #b)
#define quarn_assert_equal_vi32(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vi32_, len, a, b, #a, #b)
#define quarn_assert_equal_vi64(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vi64_, len, a, b, #a, #b)
#define quarn_assert_equal_vu8(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vu8_, len, a, b, #a, #b)
#define quarn_assert_equal_vu16(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vu16_, len, a, b, #a, #b)
#define quarn_assert_equal_vu32(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vu32_, len, a, b, #a, #b)
#define quarn_assert_equal_vu64(len, a, b) \
  QUARN_TEST_CHECK_LANES_(quarn_assert_equal_vu64_, len, a, b, #a, #b)
#define quarn_assert_equal_vf32(len, a, b, slop) \
  QUARN_TEST_CHECK_LANES_SLOP_(quarn_assert_equal_vf32_, len, a, b, slop, #a, #b)
#define quarn_assert_equal_vf64(len, a, b, slop) \
  QUARN_TEST_CHECK_LANES_SLOP_(quarn_assert_equal_vf64_, len, a, b, slop, #a, #b)
#define quarn_assert_equal_i8(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_i8_, a, b, #a, #b)
#define quarn_assert_equal_i16(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_i16_, a, b, #a, #b)
#define quarn_assert_equal_i32(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_i32_, a, b, #a, #b)
#define quarn_assert_equal_i64(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_i64_, a, b, #a, #b)
#define quarn_assert_equal_u8(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_u8_, a, b, #a, #b)
#define quarn_assert_equal_u16(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_u16_, a, b, #a, #b)
#define quarn_assert_equal_u32(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_u32_, a, b, #a, #b)
#define quarn_assert_equal_u64(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_u64_, a, b, #a, #b)
#define quarn_assert_equal_i(a, b) QUARN_TEST_CHECK_(quarn_assert_equal_i_, a, b, #a, #b)
#define quarn_assert_equal_f32(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_assert_equal_f32_, a, b, slop, #a, #b)
#define quarn_assert_equal_f64(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_assert_equal_f64_, a, b, slop, #a, #b)

/* Length of a fixed array (a test table or a lane array). */
#define QUARN_TEST_ARRAY_LEN(arr) (sizeof(arr) / sizeof((arr)[0]))

#endif /* !defined(QUARN_TEST_H) */
