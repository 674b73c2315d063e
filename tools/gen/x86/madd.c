/* Rows of the 16-bit multiply-add tests (plain 512-bit and the masked forms
 * of every width).  Row 0 pairs the lanes that matter: two -32768 * -32768
 * products (the one sum that wraps), -32768 against 32767, {1, 0} * {0, 1};
 * row 1 uses a zero mask, row 2 an all-ones one, the rest random masks.
 *
 *   tools/gen/gen.sh x86 madd [test ...] [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/rows.h"

/* Paired index by index with madd_edge_b, so each adjacent pair of entries feeds one 32-bit
   result. Entries 0 and 1 give 2^30 + 2^30 = 2^31, which does not fit and comes back as
   -2147483648. Entries 2 and 3 give 2 * (-32768 * 32767) = -2147418112, which is still in range.
   Entries 4 and 5 give 0, and entries 6 and 7 give 32767 * 32767 + 32768 = 1073709057. */
static const int16_t madd_edge_a[] = { INT16_MIN, INT16_MIN, INT16_MIN, INT16_MIN, 1, 0, INT16_MAX, -1 };
static const int16_t madd_edge_b[] = { INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX, 0, 1, INT16_MAX, INT16_MIN };

/* Row 0 copies both edge lists from index 0, keeping a[i] and b[i] paired; all later rows are
   random lanes, so only row 0 is fixed data. */
static void
madd_draw(int16_t *a, int16_t *b, size_t n, size_t row) {
  if (row == 0) {
    gen_fill_from(GEN_I16, a, n, madd_edge_a, GEN_ARRAY_LEN(madd_edge_a), 0);
    gen_fill_from(GEN_I16, b, n, madd_edge_b, GEN_ARRAY_LEN(madd_edge_b), 0);
  } else {
    gen_fill(GEN_I16, a, n);
    gen_fill(GEN_I16, b, n);
  }
  gen_opaque(a);
  gen_opaque(b);
}

/* Row 0 falls through to a random mask, so the edge data of row 0 meets an arbitrary mask. Callers
   pass 8 or 16 bits, which keeps the shift below 64 and gives all = 0xFF or 0xFFFF. */
static uint64_t
madd_mask(size_t row, unsigned bits) {
  uint64_t all = (UINT64_C(1) << bits) - 1;
  if (row == 1) return 0;
  if (row == 2) return all;
  /* 0x57 sets bits 0, 1, 2, 4 and 6, so in the 128-bit form lane 3 is masked off. The & all keeps
     the value within the mask type. */
  if (row == 3) return UINT64_C(0x57) & all; /* bits above a 4-lane result too */
  return gen_mask(bits);
}

/* Row: [src,] k, a, b, r; n 16-bit source lanes, n / 2 result lanes. */
#define MADD_ROWS_(name, n, bits, has_src, call)                               \
  static void rows_##name(size_t rows) {                                      \
    for (size_t row = 0; row < rows; row++) {                                 \
      int16_t src[n], a[n], b[n];                                             \
      int32_t r[n / 2];                                                       \
      uint64_t k = madd_mask(row, bits);                                      \
      gen_fill(GEN_I16, src, n);                                              \
      madd_draw(a, b, n, row);                                                \
      gen_opaque(src);                                                        \
      call;                                                                   \
      gen_row_begin();                                                        \
      if (has_src) gen_field_i16(src, n);                                     \
      gen_field_mask(k, bits);                                                \
      gen_field_i16(a, n);                                                    \
      gen_field_i16(b, n);                                                    \
      gen_field_i32(r, n / 2);                                                \
      gen_row_end();                                                          \
    }                                                                         \
  }

/* Mask widths are 8, 8 and 16 bits for 4, 8 and 16 result lanes, and k is cast down to each
   intrinsic's mask type. src is n 16-bit lanes, which fills exactly one vector even though the
   instruction treats it as n / 2 32-bit lanes. */
MADD_ROWS_(mm_mask_madd_epi16, 8, 8, 1,
           _mm_storeu_si128((__m128i *) r, _mm_mask_madd_epi16(_mm_loadu_si128((const __m128i *) src), (__mmask8) k, _mm_loadu_si128((const __m128i *) a), _mm_loadu_si128((const __m128i *) b))))
MADD_ROWS_(mm_maskz_madd_epi16, 8, 8, 0,
           _mm_storeu_si128((__m128i *) r, _mm_maskz_madd_epi16((__mmask8) k, _mm_loadu_si128((const __m128i *) a), _mm_loadu_si128((const __m128i *) b))))
MADD_ROWS_(mm256_mask_madd_epi16, 16, 8, 1,
           _mm256_storeu_si256((__m256i *) r, _mm256_mask_madd_epi16(_mm256_loadu_si256((const __m256i *) src), (__mmask8) k, _mm256_loadu_si256((const __m256i *) a), _mm256_loadu_si256((const __m256i *) b))))
MADD_ROWS_(mm256_maskz_madd_epi16, 16, 8, 0,
           _mm256_storeu_si256((__m256i *) r, _mm256_maskz_madd_epi16((__mmask8) k, _mm256_loadu_si256((const __m256i *) a), _mm256_loadu_si256((const __m256i *) b))))
MADD_ROWS_(mm512_mask_madd_epi16, 32, 16, 1,
           _mm512_storeu_si512(r, _mm512_mask_madd_epi16(_mm512_loadu_si512(src), (__mmask16) k, _mm512_loadu_si512(a), _mm512_loadu_si512(b))))
MADD_ROWS_(mm512_maskz_madd_epi16, 32, 16, 0,
           _mm512_storeu_si512(r, _mm512_maskz_madd_epi16((__mmask16) k, _mm512_loadu_si512(a), _mm512_loadu_si512(b))))
#undef MADD_ROWS_

/* Row: a, b, r. */
static void
rows_mm512_madd_epi16(size_t rows) {
  /* This form is unmasked, so rows 1 to 3 mean nothing special here: row 0 uses the edge lists and
     later rows are random. Result lane i is a[2i] * b[2i] + a[2i + 1] * b[2i + 1], giving 16
     results from 32 input lanes. */
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], b[32];
    int32_t r[16];
    madd_draw(a, b, 32, row);
    _mm512_storeu_si512(r, _mm512_madd_epi16(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i16(b, 32);
    gen_field_i32(r, 16);
    gen_row_end();
  }
}

/* The 128- and 256-bit forms add avx512vl to avx512bw; the 512-bit forms need avx512bw alone. */
static const gen_test tests[] = {
  { "mm_mask_madd_epi16", rows_mm_mask_madd_epi16, "avx512bw avx512vl" },
  { "mm_maskz_madd_epi16", rows_mm_maskz_madd_epi16, "avx512bw avx512vl" },
  { "mm256_mask_madd_epi16", rows_mm256_mask_madd_epi16, "avx512bw avx512vl" },
  { "mm256_maskz_madd_epi16", rows_mm256_maskz_madd_epi16, "avx512bw avx512vl" },
  { "mm512_madd_epi16", rows_mm512_madd_epi16, "avx512bw" },
  { "mm512_mask_madd_epi16", rows_mm512_mask_madd_epi16, "avx512bw" },
  { "mm512_maskz_madd_epi16", rows_mm512_maskz_madd_epi16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "madd", tests, GEN_ARRAY_LEN(tests));
}
