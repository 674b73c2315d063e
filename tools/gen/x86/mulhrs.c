/* Rows of the mulhrs test: rounded, scaled high halves of signed 16-bit
 * products.  Row 0 holds the edge products (-32768 * -32768, which wraps,
 * 32767 * 32767, 16384 * 1, 1 * 1, -32768 * 1, -1 * 16384, -1 * -1,
 * 1 * -1); the rest are random.
 *
 *   tools/gen/gen.sh x86 mulhrs [--seed N] [--rows N] */
#include "tools/gen/x86/mul16-rows.h"

static const int16_t mulhrs_edge_a[] = { INT16_MIN, INT16_MAX, 16384, 1, INT16_MIN, -1, -1, 1 };
static const int16_t mulhrs_edge_b[] = { INT16_MIN, INT16_MAX, 1, 1, 1, 16384, -1, -1 };

static __m512i mulhrs(__m512i a, __m512i b) { return _mm512_mulhrs_epi16(a, b); }

/* Row: a, b, r (32 lanes each). */
static void
rows_mm512_mulhrs_epi16(size_t rows) {
  mul16_rows(rows, mulhrs_edge_a, mulhrs_edge_b, GEN_ARRAY_LEN(mulhrs_edge_a), mulhrs);
}

static const gen_test tests[] = {
  { "mm512_mulhrs_epi16", rows_mm512_mulhrs_epi16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "mulhrs", tests, GEN_ARRAY_LEN(tests));
}
