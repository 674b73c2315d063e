/* Rows of the immediate left-shift tests.
 *
 *   tools/gen/gen.sh x86 slli [test ...] [--seed N] [--rows N]
 *
 * mm512_slli_epi16 rows hold the results of counts 0, 3, 7, 13 and 24.
 * The 32- and 64-bit rows carry their own count: 1 and the width minus 1
 * on the edge-lane rows, then two fixed counts far past the width
 * (172, 32791) and the width itself, then counts from gen_count.  The
 * instruction takes the count at run time here, as the library does. */
#include "tools/gen/x86/shift-rows.h"

static __m512i slli16(__m512i a, unsigned int c) { return _mm512_slli_epi16(a, c); }
static __m512i slli32(__m512i a, unsigned int c) { return _mm512_slli_epi32(a, c); }
static __m512i slli64(__m512i a, unsigned int c) { return _mm512_slli_epi64(a, c); }

static void rows_slli16(size_t rows) { shift_rows_counts16(rows, slli16); }
static void
rows_slli32(size_t rows) {
  const unsigned doc[] = { 1, 31, 172, 32791, 32 };
  shift_rows_imm_wide(rows, 32, doc, GEN_ARRAY_LEN(doc), slli32);
}
static void
rows_slli64(size_t rows) {
  const unsigned doc[] = { 1, 63, 172, 32791, 64 };
  shift_rows_imm_wide(rows, 64, doc, GEN_ARRAY_LEN(doc), slli64);
}

static const gen_test tests[] = {
  { "mm512_slli_epi16", rows_slli16, "avx512bw" },
  { "mm512_slli_epi32", rows_slli32, "avx512f" },
  { "mm512_slli_epi64", rows_slli64, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "slli", tests, GEN_ARRAY_LEN(tests));
}
