/*
 * Checks the three 512-bit zero constructors against set1 of zero, comparing integers as sixteen
 * int32 lanes and floats and doubles with a slop.
 */
#include "quarn/x86/avx512/setzero.h"
#include "quarn/x86/avx512/set1.h"
#include "test/x86/avx512/test-avx512.h"

static int
test_quarn_mm512_setzero_si512(void) {
  quarn_test_x86_assert_equal_i32x16(quarn_mm512_setzero_si512(), quarn_mm512_set1_epi32((0)));
  return 0;
}

static int
test_quarn_mm512_setzero_ps(void) {
  /* The third argument is the slop tolerance handed to the float comparison. */
  quarn_test_x86_assert_equal_f32x16(quarn_mm512_setzero_ps(), quarn_mm512_set1_ps(0.0f), 0.1f);
  return 0;
}

static int
test_quarn_mm512_setzero_pd(void) {
  quarn_test_x86_assert_equal_f64x8(quarn_mm512_setzero_pd(), quarn_mm512_set1_pd(0.0), 0.1);
  return 0;
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_mm512_setzero_si512, "mm512_setzero_si512" },
  { test_quarn_mm512_setzero_ps, "mm512_setzero_ps" },
  { test_quarn_mm512_setzero_pd, "mm512_setzero_pd" },
};

#include "test/x86/avx512/test-avx512-footer.h"
