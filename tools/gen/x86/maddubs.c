/* Rows of the byte multiply-add tests (a read unsigned, b signed, pair sums
 * saturated to 16 bits).  Row 0 pairs the edges: 255 * 127 twice (64770,
 * saturates to 32767), 255 * -128 twice (-65280, to -32768), the byte 0x80
 * as 128 in a and -128 in b, small in-range sums, and 255 * 127 + 237 * 2
 * (32859) and 255 * -128 + 13 * -37 (-33121), just past the bounds; row 1
 * uses a zero mask, row 2 an all-ones one, the rest random masks.
 *
 *   tools/gen/gen.sh x86 maddubs [test ...] [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/rows.h"

/* These entries are read as adjacent pairs against maddubs_edge_b, with a taken as unsigned.
   Entries 4 to 7 give 128 + 0 = 128 and -1 + 6 = 5. Entries 8 and 9 give 128 * -128 twice =
   -32768, landing exactly on the lower bound without saturating. Entries 10 and 11 give 255 * 127
   + 3 * 1 = 32388, which saturates to 32767. */
static const int8_t maddubs_edge_a[] = { -1, -1, -1, -1, INT8_MIN, 0, 1, 2, INT8_MIN, INT8_MIN, -1, 3, -1, -19, -1, 13 };
static const int8_t maddubs_edge_b[] = { INT8_MAX, INT8_MAX, INT8_MIN, INT8_MIN, 1, INT8_MIN, -1, 3, INT8_MIN, INT8_MIN, INT8_MAX, 1, INT8_MAX, 2, INT8_MIN, -37 };

/* Row 0 copies both edge lists from index 0, and later rows are random bytes. a is printed as int8
   but the instruction reads its bytes as unsigned, so -1 in a stands for 255. */
static void
maddubs_draw(int8_t *a, int8_t *b, size_t n, size_t row) {
  if (row == 0) {
    gen_fill_from(GEN_I8, a, n, maddubs_edge_a, GEN_ARRAY_LEN(maddubs_edge_a), 0);
    gen_fill_from(GEN_I8, b, n, maddubs_edge_b, GEN_ARRAY_LEN(maddubs_edge_b), 0);
  } else {
    gen_fill(GEN_I8, a, n);
    gen_fill(GEN_I8, b, n);
  }
  gen_opaque(a);
  gen_opaque(b);
}

/* Unlike madd_mask there is no 0x57 row, and row 0 again gets a random mask. */
static uint64_t
maddubs_mask(size_t row, unsigned bits) {
  if (row == 1) return 0;
  /* The bits >= 64 branch keeps the shift defined. Callers pass 8, 16 or 32, giving 0xFF, 0xFFFF
     or 0xFFFFFFFF. */
  if (row == 2) return bits >= 64 ? UINT64_MAX : (UINT64_C(1) << bits) - 1;
  return gen_mask(bits);
}

/* Row: [src,] k, a, b, r; n bytes per operand, n / 2 result lanes. */
#define MADDUBS_ROWS_(name, n, bits, has_src, call)                            \
  static void rows_##name(size_t rows) {                                      \
    for (size_t row = 0; row < rows; row++) {                                 \
      int8_t a[n], b[n];                                                      \
      int16_t src[n / 2], r[n / 2];                                           \
      uint64_t k = maddubs_mask(row, bits);                                   \
      gen_fill(GEN_I16, src, n / 2);                                          \
      maddubs_draw(a, b, n, row);                                             \
      gen_opaque(src);                                                        \
      call;                                                                   \
      gen_row_begin();                                                        \
      if (has_src) gen_field_i16(src, n / 2);                                 \
      gen_field_mask(k, bits);                                                \
      gen_field_i8(a, n);                                                     \
      gen_field_i8(b, n);                                                     \
      gen_field_i16(r, n / 2);                                                \
      gen_row_end();                                                          \
    }                                                                         \
  }

/* Mask bits equal the result lane count in every form (8, 16 and 32 for 16, 32 and 64 bytes), so
   no mask bit lies above a lane. src is n / 2 16-bit lanes, one full vector. */
MADDUBS_ROWS_(mm_mask_maddubs_epi16, 16, 8, 1,
              _mm_storeu_si128((__m128i *) r, _mm_mask_maddubs_epi16(_mm_loadu_si128((const __m128i *) src), (__mmask8) k, _mm_loadu_si128((const __m128i *) a), _mm_loadu_si128((const __m128i *) b))))
MADDUBS_ROWS_(mm_maskz_maddubs_epi16, 16, 8, 0,
              _mm_storeu_si128((__m128i *) r, _mm_maskz_maddubs_epi16((__mmask8) k, _mm_loadu_si128((const __m128i *) a), _mm_loadu_si128((const __m128i *) b))))
MADDUBS_ROWS_(mm256_mask_maddubs_epi16, 32, 16, 1,
              _mm256_storeu_si256((__m256i *) r, _mm256_mask_maddubs_epi16(_mm256_loadu_si256((const __m256i *) src), (__mmask16) k, _mm256_loadu_si256((const __m256i *) a), _mm256_loadu_si256((const __m256i *) b))))
MADDUBS_ROWS_(mm256_maskz_maddubs_epi16, 32, 16, 0,
              _mm256_storeu_si256((__m256i *) r, _mm256_maskz_maddubs_epi16((__mmask16) k, _mm256_loadu_si256((const __m256i *) a), _mm256_loadu_si256((const __m256i *) b))))
MADDUBS_ROWS_(mm512_mask_maddubs_epi16, 64, 32, 1,
              _mm512_storeu_si512(r, _mm512_mask_maddubs_epi16(_mm512_loadu_si512(src), (__mmask32) k, _mm512_loadu_si512(a), _mm512_loadu_si512(b))))
MADDUBS_ROWS_(mm512_maskz_maddubs_epi16, 64, 32, 0,
              _mm512_storeu_si512(r, _mm512_maskz_maddubs_epi16((__mmask32) k, _mm512_loadu_si512(a), _mm512_loadu_si512(b))))
#undef MADDUBS_ROWS_

/* Row: a, b, r. */
static void
rows_mm512_maddubs_epi16(size_t rows) {
  /* In the unmasked 512-bit form, 64 bytes each of a and b give 32 saturated 16-bit sums. Result
     lane i combines bytes 2i and 2i + 1. */
  for (size_t row = 0; row < rows; row++) {
    int8_t a[64], b[64];
    int16_t r[32];
    maddubs_draw(a, b, 64, row);
    _mm512_storeu_si512(r, _mm512_maddubs_epi16(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i8(a, 64);
    gen_field_i8(b, 64);
    gen_field_i16(r, 32);
    gen_row_end();
  }
}

/* The feature strings follow the same split as madd: avx512vl is added only for the 128- and
   256-bit forms. */
static const gen_test tests[] = {
  { "mm_mask_maddubs_epi16", rows_mm_mask_maddubs_epi16, "avx512bw avx512vl" },
  { "mm_maskz_maddubs_epi16", rows_mm_maskz_maddubs_epi16, "avx512bw avx512vl" },
  { "mm256_mask_maddubs_epi16", rows_mm256_mask_maddubs_epi16, "avx512bw avx512vl" },
  { "mm256_maskz_maddubs_epi16", rows_mm256_maskz_maddubs_epi16, "avx512bw avx512vl" },
  { "mm512_maddubs_epi16", rows_mm512_maddubs_epi16, "avx512bw" },
  { "mm512_mask_maddubs_epi16", rows_mm512_mask_maddubs_epi16, "avx512bw" },
  { "mm512_maskz_maddubs_epi16", rows_mm512_maskz_maddubs_epi16, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "maddubs", tests, GEN_ARRAY_LEN(tests));
}
