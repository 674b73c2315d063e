/* Rows of the immediate arithmetic right-shift test: each row holds the
 * results of counts 0, 3, 7, 13 and 24 (24 acts as 15).
 *
 *   tools/gen/gen.sh x86 srai [test ...] [--seed N] [--rows N] */
#include "tools/gen/x86/shift-rows.h"

static __m512i srai16(__m512i a, unsigned int c) { return _mm512_srai_epi16(a, c); }
static void rows_srai16(size_t rows) { shift_rows_counts16(rows, srai16); }

static const gen_test tests[] = {
  { "mm512_srai_epi16", rows_srai16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "srai", tests, GEN_ARRAY_LEN(tests));
}
