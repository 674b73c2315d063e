/* Rows of the immediate logical right-shift tests.
 *
 *   tools/gen/gen.sh x86 srli [test ...] [--seed N] [--rows N]
 *
 * mm512_srli_epi16 shifts by 7.  The 32- and 64-bit rows carry their own
 * count: 1 and the width minus 1 on the edge-lane rows, then the
 * two fixed counts far past the width (171, 32809) and the width itself,
 * then counts from gen_count.  The instruction takes the count at run
 * time here, as the library does. */
#include "tools/gen/x86/shift-rows.h"

static void
rows_srli16(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], r[32];
    shift_fill(GEN_I16, a, 32, row);
    gen_opaque(a);
    _mm512_storeu_si512(r, _mm512_srli_epi16(_mm512_loadu_si512(a), 7));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i16(r, 32);
    gen_row_end();
  }
}

static __m512i srli32(__m512i a, unsigned int c) { return _mm512_srli_epi32(a, c); }
static __m512i srli64(__m512i a, unsigned int c) { return _mm512_srli_epi64(a, c); }

static void
rows_srli32(size_t rows) {
  const unsigned doc[] = { 1, 31, 171, 32809, 32 };
  shift_rows_imm_wide(rows, 32, doc, GEN_ARRAY_LEN(doc), srli32);
}
static void
rows_srli64(size_t rows) {
  const unsigned doc[] = { 1, 63, 171, 32809, 64 };
  shift_rows_imm_wide(rows, 64, doc, GEN_ARRAY_LEN(doc), srli64);
}

static const gen_test tests[] = {
  { "mm512_srli_epi16", rows_srli16, "avx512bw" },
  { "mm512_srli_epi32", rows_srli32, "avx512f" },
  { "mm512_srli_epi64", rows_srli64, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "srli", tests, GEN_ARRAY_LEN(tests));
}
