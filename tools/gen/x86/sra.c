/* Rows of the arithmetic right shift by a count vector.
 *
 *   tools/gen/gen.sh x86 sra [test ...] [--seed N] [--rows N]
 *
 * The count's high 64 bits hold an unrelated value.  Hand-picked rows
 * first: -20629 by 13 (gives -3), the counts {13, 2} and {7, 10}, then
 * 15, 16 and a count with bits above the low 32, then gen_count. */
#include "tools/gen/x86/shift-rows.h"

static void
rows_sra16(size_t rows) {
  const uint64_t doc[] = { 13, 7, 15, 16, UINT64_C(0x100000003) };
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], r[32];
    int64_t count[2];
    shift_fill(GEN_I16, a, 32, row);
    if (row == 0) a[0] = -20629;
    uint64_t low = row < 5 ? doc[row] : gen_count(16);
    uint64_t high = row == 0 ? 2 : row == 1 ? 10 : gen_below(1000);
    __m128i c = shift_count_vector(count, low, high);
    gen_opaque(a);
    _mm512_storeu_si512(r, _mm512_sra_epi16(_mm512_loadu_si512(a), c));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i64(count, 2);
    gen_field_i16(r, 32);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_sra_epi16", rows_sra16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "sra", tests, GEN_ARRAY_LEN(tests));
}
