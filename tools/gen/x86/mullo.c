/* Rows of the low-half multiply tests.  Row 0 holds the edge products
 * (300 * 300, -32768 * -1, 65536 * 65536, lane minimum times -1); masked
 * rows: row 1 a zero mask, row 2 all ones, the rest random masks.
 *
 *   tools/gen/gen.sh x86 mullo [test ...] [--seed N] [--rows N] */
#include "tools/gen/x86/mul16-rows.h"

/* Paired index by index with mullo16_edge_b, and only the low 16 bits of each product survive. For
   example, 300 * 300 = 90000 gives 24464, and -32768 * -1 = 32768 wraps to -32768. 32767 * 32767 =
   0x3FFF0001 gives 1, 256 * 256 and -32768 * -32768 both give 0, and 3 * -3 gives -9. */
static const int16_t mullo16_edge_a[] = { 300, INT16_MIN, INT16_MAX, -1, 256, INT16_MIN, 0, 3 };
static const int16_t mullo16_edge_b[] = { 300, -1, INT16_MAX, -1, 256, INT16_MIN, INT16_MIN, -3 };
/* The 32-bit lists keep the low 32 bits. 65536 * 65536 = 2^32 gives 0, INT32_MAX squared gives 1,
   and 46341 * 46341 = 2147488281 just exceeds INT32_MAX and comes back as -2147479015. */
static const int32_t mullo32_edge_a[] = { 65536, INT32_MIN, INT32_MAX, -1, 46341, INT32_MIN, 0, 3 };
static const int32_t mullo32_edge_b[] = { 65536, -1, INT32_MAX, -1, 46341, INT32_MIN, INT32_MIN, -3 };

static __m512i mullo16(__m512i a, __m512i b) { return _mm512_mullo_epi16(a, b); }

/* Row: a, b, r (32 lanes each). */
static void
rows_mm512_mullo_epi16(size_t rows) {
  mul16_rows(rows, mullo16_edge_a, mullo16_edge_b, GEN_ARRAY_LEN(mullo16_edge_a), mullo16);
}

/* Row 0 copies both edge lists from index 0, keeping a[i] and b[i] paired; later rows are random. */
static void
mullo32_draw(int32_t *a, int32_t *b, size_t row) {
  if (row == 0) {
    gen_fill_from(GEN_I32, a, 16, mullo32_edge_a, GEN_ARRAY_LEN(mullo32_edge_a), 0);
    gen_fill_from(GEN_I32, b, 16, mullo32_edge_b, GEN_ARRAY_LEN(mullo32_edge_b), 0);
  } else {
    gen_fill(GEN_I32, a, 16);
    gen_fill(GEN_I32, b, 16);
  }
  gen_opaque(a);
  gen_opaque(b);
}

/* There is one bit per 32-bit lane. Row 0 falls through to a random mask alongside the edge data. */
static uint16_t
mullo32_mask(size_t row) {
  if (row == 1) return 0;
  if (row == 2) return 0xFFFF;
  return (uint16_t) gen_mask(16);
}

/* Row: a, b, r (16 lanes each). */
static void
rows_mm512_mullo_epi32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[16], b[16], r[16];
    mullo32_draw(a, b, row);
    _mm512_storeu_si512(r, _mm512_mullo_epi32(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i32(a, 16);
    gen_field_i32(b, 16);
    gen_field_i32(r, 16);
    gen_row_end();
  }
}

/* Row: src, k, a, b, r. */
static void
rows_mm512_mask_mullo_epi32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t src[16], a[16], b[16], r[16];
    uint16_t k = mullo32_mask(row);
    gen_fill(GEN_I32, src, 16);
    gen_opaque(src);
    mullo32_draw(a, b, row);
    /* Lanes whose k bit is clear take src. So row 1 (zero mask) reproduces src, and row 2 (all
       ones) matches the unmasked product. */
    _mm512_storeu_si512(r, _mm512_mask_mullo_epi32(_mm512_loadu_si512(src), k, _mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i32(src, 16);
    gen_field_mask(k, 16);
    gen_field_i32(a, 16);
    gen_field_i32(b, 16);
    gen_field_i32(r, 16);
    gen_row_end();
  }
}

/* Row: k, a, b, r. */
static void
rows_mm512_maskz_mullo_epi32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[16], b[16], r[16];
    uint16_t k = mullo32_mask(row);
    mullo32_draw(a, b, row);
    /* Here a clear k bit zeroes the lane instead, so row 1 yields an all-zero r. */
    _mm512_storeu_si512(r, _mm512_maskz_mullo_epi32(k, _mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_mask(k, 16);
    gen_field_i32(a, 16);
    gen_field_i32(b, 16);
    gen_field_i32(r, 16);
    gen_row_end();
  }
}

/* The 16-bit multiply needs avx512bw, while the 32-bit forms need only avx512f. */
static const gen_test tests[] = {
  { "mm512_mullo_epi16", rows_mm512_mullo_epi16, "avx512bw" },
  { "mm512_mullo_epi32", rows_mm512_mullo_epi32, "avx512f" },
  { "mm512_mask_mullo_epi32", rows_mm512_mask_mullo_epi32, "avx512f" },
  { "mm512_maskz_mullo_epi32", rows_mm512_maskz_mullo_epi32, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "mullo", tests, GEN_ARRAY_LEN(tests));
}
