/* A one-entry table whose test returns neither 0 nor 1: it counts as failed
 * and the exit status is still exactly 1. */
#include "test/test.h"

static int
test_quarn_returns_seven(void) {
  return 7;
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_returns_seven, "returns_seven" },
};

#include "test/test-footer.h"
