/* The runner of every family test program, included last by its test
 * source after the table test_suite_tests.  QUARN_TEST_LABEL is the family
 * label as a string literal ("sse4_2", "cmpeq"), set by the build from the
 * source's base name. */
#if !defined(QUARN_TEST_LABEL)
#  error "QUARN_TEST_LABEL must name the test family, e.g. -DQUARN_TEST_LABEL='\"cmpeq\"'"
#endif

int
main(void) {
  int retval = 0;
  const size_t n = sizeof(test_suite_tests) / sizeof(test_suite_tests[0]);

  fprintf(stdout, "1..%zu\n", n);
  for (size_t i = 0; i < n; i++) {
    int res = test_suite_tests[i].func();
    if (res != 0) {
      retval = 1;
      fprintf(stdout, "not ok %zu " QUARN_TEST_LABEL "/%s\n", i + 1, test_suite_tests[i].name);
    } else {
      fprintf(stdout, "ok %zu " QUARN_TEST_LABEL "/%s\n", i + 1, test_suite_tests[i].name);
    }
  }
  return retval;
}
