/* Rows of the c - a*b tests (fused, one rounding).
 *
 *   tools/gen/gen.sh x86 fnmadd [test ...] [--seed N] [--rows N] */
#include "tools/gen/x86/fma-rows.h"

static void rows_mm512_fnmadd_ps(size_t rows) { fma_rows_ps(rows, FMA_FNMADD); }
static void rows_mm512_fnmadd_pd(size_t rows) { fma_rows_pd(rows, FMA_FNMADD); }

static const gen_test tests[] = {
  { "mm512_fnmadd_ps", rows_mm512_fnmadd_ps, "avx512f" },
  { "mm512_fnmadd_pd", rows_mm512_fnmadd_pd, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "fnmadd", tests, GEN_ARRAY_LEN(tests));
}
