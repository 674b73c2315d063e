/* Rows of the unaligned-load tests: each input goes through the real
 * unaligned load and back out through a store, so `r` is what the
 * instruction read.
 *
 *   tools/gen/gen.sh x86 loadu [test ...] [--seed N] [--rows N]
 *
 * The first two rows hold the edge values of the lane type. */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

/* Lanes for row `row`: edge rows first, then random ones. */
static void
fill(gen_kind k, void *a, size_t n, size_t row) {
  if (row < 2) gen_fill_edges(k, a, n, row * n);
  else gen_fill(k, a, n);
  gen_opaque(a);
}

/* Row: a (lanes, aligned), r (the same lanes as loaded). */
#define ROWS_LOADU_(name, K, T, n, load, store)                 \
  static void                                                   \
  rows_##name(size_t rows) {                                    \
    for (size_t row = 0; row < rows; row++) {                   \
      T a[n], r[n];                                             \
      fill(K, a, n, row);                                       \
      store((void *) r, load(a));                                      \
      gen_opaque(r);                                            \
      gen_row_begin();                                          \
      gen_field(K, a, n);                                       \
      gen_field(K, r, n);                                       \
      gen_row_end();                                            \
    }                                                           \
  }
ROWS_LOADU_(mm_loadu_epi8, GEN_I8, int8_t, 16, _mm_loadu_epi8, _mm_storeu_si128)
ROWS_LOADU_(mm_loadu_epi16, GEN_I16, int16_t, 8, _mm_loadu_epi16, _mm_storeu_si128)
ROWS_LOADU_(mm_loadu_epi32, GEN_I32, int32_t, 4, _mm_loadu_epi32, _mm_storeu_si128)
ROWS_LOADU_(mm_loadu_epi64, GEN_I64, int64_t, 2, _mm_loadu_epi64, _mm_storeu_si128)
ROWS_LOADU_(mm256_loadu_epi8, GEN_I8, int8_t, 32, _mm256_loadu_epi8, _mm256_storeu_si256)
ROWS_LOADU_(mm256_loadu_epi16, GEN_I16, int16_t, 16, _mm256_loadu_epi16, _mm256_storeu_si256)
ROWS_LOADU_(mm256_loadu_epi32, GEN_I32, int32_t, 8, _mm256_loadu_epi32, _mm256_storeu_si256)
ROWS_LOADU_(mm256_loadu_epi64, GEN_I64, int64_t, 4, _mm256_loadu_epi64, _mm256_storeu_si256)
ROWS_LOADU_(mm512_loadu_epi8, GEN_I8, int8_t, 64, _mm512_loadu_epi8, _mm512_storeu_si512)
ROWS_LOADU_(mm512_loadu_epi16, GEN_I16, int16_t, 32, _mm512_loadu_epi16, _mm512_storeu_si512)
ROWS_LOADU_(mm512_loadu_epi32, GEN_I32, int32_t, 16, _mm512_loadu_epi32, _mm512_storeu_si512)
ROWS_LOADU_(mm512_loadu_epi64, GEN_I64, int64_t, 8, _mm512_loadu_epi64, _mm512_storeu_si512)
#undef ROWS_LOADU_

/* Row: a, r (quarn__m512i values, built from 32-bit lanes). */
static void
rows_mm512_loadu_si512(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[16], r[16];
    fill(GEN_I32, a, 16, row);
    _mm512_storeu_si512(r, _mm512_loadu_si512(a));
    gen_opaque(r);
    gen_row_begin();
    gen_field_vector("quarn_mm512_set_epi32", GEN_I32, a, 16);
    gen_field_vector("quarn_mm512_set_epi32", GEN_I32, r, 16);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm_loadu_epi8", rows_mm_loadu_epi8, "avx512bw avx512vl" },
  { "mm_loadu_epi16", rows_mm_loadu_epi16, "avx512bw avx512vl" },
  { "mm_loadu_epi32", rows_mm_loadu_epi32, "avx512f avx512vl" },
  { "mm_loadu_epi64", rows_mm_loadu_epi64, "avx512f avx512vl" },
  { "mm256_loadu_epi8", rows_mm256_loadu_epi8, "avx512bw avx512vl" },
  { "mm256_loadu_epi16", rows_mm256_loadu_epi16, "avx512bw avx512vl" },
  { "mm256_loadu_epi32", rows_mm256_loadu_epi32, "avx512f avx512vl" },
  { "mm256_loadu_epi64", rows_mm256_loadu_epi64, "avx512f avx512vl" },
  { "mm512_loadu_epi8", rows_mm512_loadu_epi8, "avx512bw" },
  { "mm512_loadu_epi16", rows_mm512_loadu_epi16, "avx512bw" },
  { "mm512_loadu_epi32", rows_mm512_loadu_epi32, "avx512f" },
  { "mm512_loadu_epi64", rows_mm512_loadu_epi64, "avx512f" },
  { "mm512_loadu_si512", rows_mm512_loadu_si512, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "loadu", tests, GEN_ARRAY_LEN(tests));
}
