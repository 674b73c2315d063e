/* The AVX-512 base the x86 checks are built for, checked before main.
 *
 * The checks are compiled with -mavx512f and friends, so the compiler may
 * use AVX-512 anywhere in them; this file is compiled without those flags
 * and runs first, so a CPU without AVX-512 gets a clear skip instead of an
 * illegal instruction. */
#include "support/gen.h"

__attribute__((__constructor__)) static void
verify_x86_require_avx512(void) {
  const char *missing = gen_missing_feature("avx512f avx512bw avx512dq avx512vl avx512cd");
  if (missing) {
    printf("verify: SKIPPED: this CPU lacks %s; the x86 checks need AVX-512 "
           "F/BW/DQ/VL/CD\n", missing);
    exit(77);
  }
}
