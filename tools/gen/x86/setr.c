/* Rows of the reverse-order construction tests: the scalar fields e15 (or
 * e7) ... e0, and `r`, what the real setr built from them in that order.
 *
 *   tools/gen/gen.sh x86 setr [test ...] [--seed N] [--rows N]
 *
 * Integer rows start with the edge values of the lane type; float rows are
 * plain numbers with two decimals.  `r` is printed as a set call (lanes
 * highest first) because the table is built when the test runs. */
#include "tools/gen/x86/construct.h"

GEN_CONSTRUCT_ROWS(mm512_setr_epi32, GEN_I32, int32_t, 16, 16,
                   _mm512_setr_epi32(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11], e[12], e[13], e[14], e[15]),
                   _mm512_storeu_si512, "quarn_mm512_set_epi32")
GEN_CONSTRUCT_ROWS(mm512_setr_epi64, GEN_I64, int64_t, 8, 8,
                   _mm512_setr_epi64(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]),
                   _mm512_storeu_si512, "quarn_mm512_set_epi64")
GEN_CONSTRUCT_ROWS(mm512_setr_ps, GEN_F32, float, 16, 16,
                   _mm512_setr_ps(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11], e[12], e[13], e[14], e[15]),
                   _mm512_storeu_ps, "quarn_mm512_set_ps")
GEN_CONSTRUCT_ROWS(mm512_setr_pd, GEN_F64, double, 8, 8,
                   _mm512_setr_pd(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]),
                   _mm512_storeu_pd, "quarn_mm512_set_pd")

static const gen_test tests[] = {
  { "mm512_setr_epi32", rows_mm512_setr_epi32, "avx512f" },
  { "mm512_setr_epi64", rows_mm512_setr_epi64, "avx512f" },
  { "mm512_setr_ps", rows_mm512_setr_ps, "avx512f" },
  { "mm512_setr_pd", rows_mm512_setr_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "setr", tests, GEN_ARRAY_LEN(tests));
}
