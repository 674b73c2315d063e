/* Rows of the per-lane left shift of 16-bit lanes.
 *
 *   tools/gen/gen.sh x86 sllv [test ...] [--seed N] [--rows N]
 *
 * Counts per lane: in range, at and past 16, and whole random lanes
 * (negative ones are huge unsigned counts). */
#include "tools/gen/x86/shift-rows.h"

static __m512i sllv16(__m512i a, __m512i b) { return _mm512_sllv_epi16(a, b); }
static void rows_sllv16(size_t rows) { shift_rows_lanes16(rows, sllv16, 0, -1); }

static const gen_test tests[] = {
  { "mm512_sllv_epi16", rows_sllv16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "sllv", tests, GEN_ARRAY_LEN(tests));
}
