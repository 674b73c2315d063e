/* The runner's own behaviour: the second of three tests fails through a
 * lane-array check whose lanes 3 and 5 differ, so exactly one diagnostic
 * (lane 3, int8 printed as a number) and one "not ok" line appear, the run
 * goes on, and the exit status is 1. */
#include "test/test.h"

static int
test_quarn_first(void) {
  static const int8_t a[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
  quarn_assert_equal_vi8(8, a, a);
  return 0;
}

static int
test_quarn_second(void) {
  static const int8_t r[8] = { 0, 1, 2, INT8_MIN, 4, 5, 6, 7 };
  static const int8_t expected[8] = { 0, 1, 2, INT8_MAX, 4, -5, 6, 7 };
  quarn_assert_equal_vi8(8, r, expected);
  return 0;
}

static int
test_quarn_third(void) {
  quarn_assert_equal_i(3, 3);
  return 0;
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_first, "first" },
  { test_quarn_second, "second" },
  { test_quarn_third, "third" },
};

#include "test/test-footer.h"
