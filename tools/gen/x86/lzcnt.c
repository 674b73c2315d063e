/* Rows of the 32-bit leading-zero count tests.  Row 0 is {0, -1, INT32_MIN,
 * INT32_MAX}; row 1 holds values whose float conversion would round up to
 * the next power of two (2^24 - 1, 2^25 - 1, INT32_MAX) and 1; the other
 * rows take random values shifted right by random amounts, so every count
 * turns up.  Masked rows: row 0 0x57 (bits above the 4 lanes), row 1 all
 * ones, row 2 a zero mask, the rest random.  The vector rows of
 * mm_lzcnt_epi32 are built by the test's own 128-bit set helper.
 *
 *   tools/gen/gen.sh x86 lzcnt [test ...] [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

static const int32_t lzcnt_edges[] = { 0, -1, INT32_MIN, INT32_MAX, 1, 16777215, 33554431, INT32_MAX };

static void
lzcnt_draw(int32_t *a, size_t row) {
  if (row < 2) {
    gen_fill_from(GEN_I32, a, 4, lzcnt_edges, GEN_ARRAY_LEN(lzcnt_edges), 4 * row);
  } else {
    for (size_t i = 0; i < 4; i++) {
      uint32_t x = (uint32_t) gen_u64() >> gen_below(32);
      memcpy(&a[i], &x, sizeof(x));
    }
  }
  gen_opaque(a);
}

static uint8_t
lzcnt_mask(size_t row) {
  if (row == 0) return 0x57;
  if (row == 1) return 0xFF;
  if (row == 2) return 0;
  return (uint8_t) gen_mask(8);
}

/* Row: a, r as 128-bit vectors. */
static void
rows_mm_lzcnt_epi32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[4], r[4];
    lzcnt_draw(a, row);
    _mm_storeu_si128((__m128i *) r, _mm_lzcnt_epi32(_mm_loadu_si128((const __m128i *) a)));
    gen_row_begin();
    gen_field_vector("test_x86_mm_set_epi32", GEN_I32, a, 4);
    gen_field_vector("test_x86_mm_set_epi32", GEN_I32, r, 4);
    gen_row_end();
  }
}

/* Row: src, k, a, r (4 lanes each). */
static void
rows_mm_mask_lzcnt_epi32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t src[4], a[4], r[4];
    uint8_t k = lzcnt_mask(row);
    gen_fill(GEN_I32, src, 4);
    gen_opaque(src);
    lzcnt_draw(a, row);
    _mm_storeu_si128((__m128i *) r, _mm_mask_lzcnt_epi32(_mm_loadu_si128((const __m128i *) src), k, _mm_loadu_si128((const __m128i *) a)));
    gen_row_begin();
    gen_field_i32(src, 4);
    gen_field_mask(k, 8);
    gen_field_i32(a, 4);
    gen_field_i32(r, 4);
    gen_row_end();
  }
}

/* Row: k, a, r; a and r are declared with 16 lanes, of which 4 are used
 * and the other 12 are 0. */
static void
rows_mm_maskz_lzcnt_epi32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[16] = { 0 }, r[16] = { 0 };
    uint8_t k = lzcnt_mask(row);
    lzcnt_draw(a, row);
    _mm_storeu_si128((__m128i *) r, _mm_maskz_lzcnt_epi32(k, _mm_loadu_si128((const __m128i *) a)));
    gen_row_begin();
    gen_field_mask(k, 8);
    gen_field_i32(a, 16);
    gen_field_i32(r, 16);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm_lzcnt_epi32", rows_mm_lzcnt_epi32, "avx512cd avx512vl" },
  { "mm_mask_lzcnt_epi32", rows_mm_mask_lzcnt_epi32, "avx512cd avx512vl" },
  { "mm_maskz_lzcnt_epi32", rows_mm_maskz_lzcnt_epi32, "avx512cd avx512vl" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "lzcnt", tests, GEN_ARRAY_LEN(tests));
}
