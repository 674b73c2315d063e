/* Rows of the mulhi test: high halves of signed 16-bit products.  Row 0 holds
 * the edge products (-32768 * -32768, -32768 * 32767, 32767 * 32767,
 * -1 * 1, -1 * -1, 300 * 300); the rest are random.
 *
 *   tools/gen/gen.sh x86 mulhi [--seed N] [--rows N] */
#include "tools/gen/x86/mul16-rows.h"

static const int16_t mulhi_edge_a[] = { INT16_MIN, INT16_MIN, INT16_MAX, -1, -1, 300, 16384, 1 };
static const int16_t mulhi_edge_b[] = { INT16_MIN, INT16_MAX, INT16_MAX, 1, -1, 300, 1, 1 };

static __m512i mulhi(__m512i a, __m512i b) { return _mm512_mulhi_epi16(a, b); }

/* Row: a, b, r (32 lanes each). */
static void
rows_mm512_mulhi_epi16(size_t rows) {
  mul16_rows(rows, mulhi_edge_a, mulhi_edge_b, GEN_ARRAY_LEN(mulhi_edge_a), mulhi);
}

static const gen_test tests[] = {
  { "mm512_mulhi_epi16", rows_mm512_mulhi_epi16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "mulhi", tests, GEN_ARRAY_LEN(tests));
}
