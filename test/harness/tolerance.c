/* The tolerant floating-point equality on its edges: NaN, infinities, the
 * inclusive 0.1 bounds, signed zeros, and magnitudes where the tolerance
 * vanishes in rounding so only the value and its two neighbours match. */
#include "test/test.h"

/* An infinite actual accepts a NaN expected value because both ordered comparisons with NaN are
   false, while a NaN actual accepts only NaN. 3.0e38f against INFINITY fails because the widened
   upper bound is only the next finite float. */
static int
test_quarn_test_equal_f32(void) {
  /* At 2^24 the float spacing is 1 below and 2 above, and 2^24 plus or minus 0.1 rounds back to
     2^24, so each bound steps out once: 16777215 and 16777218 match, while 16777214 and 16777220
     do not. */
  static const struct {
    quarn_float32 a;
    quarn_float32 b;
    int equal;
  } test_vec[] = {
    { NAN, NAN, 1 },
    { NAN, 1.0f, 0 },
    { 1.0f, NAN, 0 },
    { INFINITY, INFINITY, 1 },
    { INFINITY, -INFINITY, 0 },
    { INFINITY, 3.0e38f, 0 },
    { -INFINITY, -3.0e38f, 0 },
    { INFINITY, NAN, 1 },
    { 1.0f, 1.05f, 1 },
    { 1.0f, 0.95f, 1 },
    { 1.0f, 1.1f, 1 },
    { 1.0f, 1.2f, 0 },
    { 1.0f, 0.8f, 0 },
    { 0.0f, -0.0f, 1 },
    { -0.0f, 0.1f, 1 },
    { 16777216.0f, 16777216.0f, 1 },
    { 16777216.0f, 16777218.0f, 1 },
    { 16777216.0f, 16777215.0f, 1 },
    { 16777216.0f, 16777220.0f, 0 },
    { 16777216.0f, 16777214.0f, 0 },
    { -3.0e38f, -3.0e38f, 1 },
    { 3.0e38f, INFINITY, 0 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* isnan may return any nonzero value, so != 0 folds the result to 0 or 1 before it is compared
       with the table. */
    int equal = quarn_test_equal_f32(test_vec[i].a, test_vec[i].b, 0.1f) != 0;
    quarn_assert_equal_i(equal, test_vec[i].equal);
  }
  return 0;
}

static int
test_quarn_test_equal_f64(void) {
  /* These are the same edges at 2^53, where the double spacing is 1 below and 2 above, so the
     bounds become 9007199254740991 and 9007199254740994. */
  static const struct {
    quarn_float64 a;
    quarn_float64 b;
    int equal;
  } test_vec[] = {
    { NAN, NAN, 1 },
    { NAN, 1.0, 0 },
    { 1.0, NAN, 0 },
    { INFINITY, INFINITY, 1 },
    { -INFINITY, INFINITY, 0 },
    { INFINITY, 1.0e308, 0 },
    { -INFINITY, NAN, 1 },
    { 1.0, 1.05, 1 },
    { 1.0, 0.95, 1 },
    { 1.0, 1.2, 0 },
    { 1.0, 0.8, 0 },
    { 0.0, -0.0, 1 },
    { 9007199254740992.0, 9007199254740992.0, 1 },
    { 9007199254740992.0, 9007199254740994.0, 1 },
    { 9007199254740992.0, 9007199254740991.0, 1 },
    { 9007199254740992.0, 9007199254740996.0, 0 },
    { 9007199254740992.0, 9007199254740990.0, 0 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int equal = quarn_test_equal_f64(test_vec[i].a, test_vec[i].b, 0.1) != 0;
    quarn_assert_equal_i(equal, test_vec[i].equal);
  }
  return 0;
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_test_equal_f32, "test_equal_f32" },
  { test_quarn_test_equal_f64, "test_equal_f64" },
};

#include "test/test-footer.h"
