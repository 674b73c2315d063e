/* Rows of the a*b - c tests (fused, one rounding).
 *
 *   tools/gen/gen.sh x86 fmsub [test ...] [--seed N] [--rows N] */
#include "tools/gen/x86/fma-rows.h"

static void rows_mm512_fmsub_ps(size_t rows) { fma_rows_ps(rows, FMA_FMSUB); }
static void rows_mm512_fmsub_pd(size_t rows) { fma_rows_pd(rows, FMA_FMSUB); }

static const gen_test tests[] = {
  { "mm512_fmsub_ps", rows_mm512_fmsub_ps, "avx512f" },
  { "mm512_fmsub_pd", rows_mm512_fmsub_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "fmsub", tests, GEN_ARRAY_LEN(tests));
}
