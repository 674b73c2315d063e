/* Rows of the group-of-four construction tests: the scalar fields d, c, b,
 * a, and `r`, what the real set4 built from them.
 *
 *   tools/gen/gen.sh x86 set4 [test ...] [--seed N] [--rows N]
 *
 * Integer rows start with the edge values of the lane type; float rows are
 * plain numbers with two decimals.  `r` is printed as a set call (lanes
 * highest first) because the table is built when the test runs. */
#include "tools/gen/x86/construct.h"

GEN_CONSTRUCT_ROWS(mm512_set4_epi32, GEN_I32, int32_t, 4, 16,
                   _mm512_set4_epi32(e[0], e[1], e[2], e[3]),
                   _mm512_storeu_si512, "quarn_mm512_set_epi32")
GEN_CONSTRUCT_ROWS(mm512_set4_epi64, GEN_I64, int64_t, 4, 8,
                   _mm512_set4_epi64(e[0], e[1], e[2], e[3]),
                   _mm512_storeu_si512, "quarn_mm512_set_epi64")
GEN_CONSTRUCT_ROWS(mm512_set4_ps, GEN_F32, float, 4, 16,
                   _mm512_set4_ps(e[0], e[1], e[2], e[3]),
                   _mm512_storeu_ps, "quarn_mm512_set_ps")
GEN_CONSTRUCT_ROWS(mm512_set4_pd, GEN_F64, double, 4, 8,
                   _mm512_set4_pd(e[0], e[1], e[2], e[3]),
                   _mm512_storeu_pd, "quarn_mm512_set_pd")

static const gen_test tests[] = {
  { "mm512_set4_epi32", rows_mm512_set4_epi32, "avx512f" },
  { "mm512_set4_epi64", rows_mm512_set4_epi64, "avx512f" },
  { "mm512_set4_ps", rows_mm512_set4_ps, "avx512f" },
  { "mm512_set4_pd", rows_mm512_set4_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "set4", tests, GEN_ARRAY_LEN(tests));
}
