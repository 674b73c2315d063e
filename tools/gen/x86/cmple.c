/* Rows of the signed and unsigned byte compare-to-mask tests (cmple).
 *
 *   tools/gen/gen.sh x86 cmple [test ...] [--seed N] [--rows N]
 *
 * Row shapes and edge rows: tools/gen/x86/cmp-int-rows.h. */
#include <immintrin.h>

#include "tools/gen/x86/cmp-int-rows.h"

static uint64_t
epi8(const void *a, const void *b, uint64_t k) {
  (void) k;
  return _mm512_cmple_epi8_mask(_mm512_loadu_si512(a), _mm512_loadu_si512(b));
}
static uint64_t
epu8(const void *a, const void *b, uint64_t k) {
  (void) k;
  return _mm512_cmple_epu8_mask(_mm512_loadu_si512(a), _mm512_loadu_si512(b));
}

static void rows_epi8(size_t rows) { cmp_int_rows(rows, GEN_I8, "quarn_mm512_set_epi8", 64, 0, epi8); }
static void rows_epu8(size_t rows) { cmp_int_rows(rows, GEN_I8, "quarn_mm512_set_epi8", 64, 0, epu8); }

static const gen_test tests[] = {
  { "mm512_cmple_epi8_mask", rows_epi8, "avx512bw" },
  { "mm512_cmple_epu8_mask", rows_epu8, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "cmple", tests, GEN_ARRAY_LEN(tests));
}
