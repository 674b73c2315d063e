/* Rows of the -(a*b) - c tests (fused, one rounding).
 *
 *   tools/gen/gen.sh x86 fnmsub [test ...] [--seed N] [--rows N] */
#include "tools/gen/x86/fma-rows.h"

static void rows_mm512_fnmsub_ps(size_t rows) { fma_rows_ps(rows, FMA_FNMSUB); }
static void rows_mm512_fnmsub_pd(size_t rows) { fma_rows_pd(rows, FMA_FNMSUB); }

static const gen_test tests[] = {
  { "mm512_fnmsub_ps", rows_mm512_fnmsub_ps, "avx512f" },
  { "mm512_fnmsub_pd", rows_mm512_fnmsub_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "fnmsub", tests, GEN_ARRAY_LEN(tests));
}
