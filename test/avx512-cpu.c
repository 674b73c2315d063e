/* The CPU check of the family programs built for an AVX-512 target (the
 * avx512-* variants), run before main.
 *
 * Those programs are compiled with -march=icelake-server, so the compiler
 * may use AVX-512 and the other instructions of that target anywhere in
 * them, main included.  This file is compiled without those flags and its
 * constructor runs first, so a CPU that lacks one of QUARN_TEST_CPU_FEATURES
 * (set by the build beside the -march flag) skips the program with status
 * 77 instead of dying on an illegal instruction. */
#include "support/gen.h"

#if !defined(QUARN_TEST_CPU_FEATURES)
#  error "QUARN_TEST_CPU_FEATURES must list the x86 features the program needs"
#endif

__attribute__((__constructor__)) static void
quarn_test_require_cpu(void) {
  const char *missing = gen_missing_feature(QUARN_TEST_CPU_FEATURES);
  if (missing) {
    printf("1..0 # SKIP this CPU lacks %s (the program needs %s)\n", missing,
           QUARN_TEST_CPU_FEATURES);
    exit(77);
  }
}
