/* Rows of the per-lane arithmetic right shift of 16-bit lanes.
 *
 *   tools/gen/gen.sh x86 srav [test ...] [--seed N] [--rows N]
 *
 * Counts per lane: in range, at and past 16 (sign fill in that lane
 * only), and whole random lanes.  Row 0 lane 0 is -26126 by 3 (gives
 * -3266). */
#include "tools/gen/x86/shift-rows.h"

static __m512i srav16(__m512i a, __m512i b) { return _mm512_srav_epi16(a, b); }
static void rows_srav16(size_t rows) { shift_rows_lanes16(rows, srav16, -26126, 3); }

static const gen_test tests[] = {
  { "mm512_srav_epi16", rows_srav16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "srav", tests, GEN_ARRAY_LEN(tests));
}
