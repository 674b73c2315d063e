/* Rows of the unsigned-saturating pack tests.  Row 0 holds the bounds and
 * the values just past them (-1 -> 0, 256 -> 255, 65536 -> 65535 ...);
 * row 1 is in range with a = 0, 1, 2 ... and b = 64, 65 ... (the result
 * order within each 128-bit lane); the other rows take random values on a
 * scale that puts some lanes inside and some outside the bounds.
 *
 *   tools/gen/gen.sh x86 packus [test ...] [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/gen.h"

static const int16_t packus16_edges[] = { -1, 256, 255, 0, 300, -300, INT16_MAX, INT16_MIN, 1, 128, 254, INT8_MIN };
static const int32_t packus32_edges[] = { -1, 65536, 65535, 0, 40000, -40000, INT32_MAX, INT32_MIN, 1, 32768, 65534, INT16_MIN };

/* Random 16-bit lanes, mostly within a few times the byte range. */
static void
packus_fill16(int16_t *v, size_t n, size_t row, int16_t base) {
  for (size_t i = 0; i < n; i++) {
    if (row == 0) v[i] = packus16_edges[(i + (size_t) base) % GEN_ARRAY_LEN(packus16_edges)];
    else if (row == 1) v[i] = (int16_t) (base + (int) i);
    else if (gen_below(4) == 0) gen_fill(GEN_I16, &v[i], 1);
    else v[i] = (int16_t) ((int) gen_below(1024) - 384);
  }
  gen_opaque(v);
}

static void
packus_fill32(int32_t *v, size_t n, size_t row, int32_t base) {
  for (size_t i = 0; i < n; i++) {
    if (row == 0) v[i] = packus32_edges[(i + (size_t) base) % GEN_ARRAY_LEN(packus32_edges)];
    else if (row == 1) v[i] = base + (int32_t) i;
    else if (gen_below(4) == 0) gen_fill(GEN_I32, &v[i], 1);
    else v[i] = (int32_t) gen_below(262144) - 98304;
  }
  gen_opaque(v);
}

/* Row: a, b (32 x int16_t), r (64 x uint8_t). */
static void
rows_mm512_packus_epi16(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], b[32];
    uint8_t r[64];
    packus_fill16(a, 32, row, 0);
    packus_fill16(b, 32, row, row == 0 ? 5 : 64);
    _mm512_storeu_si512(r, _mm512_packus_epi16(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i16(b, 32);
    gen_field_u8(r, 64);
    gen_row_end();
  }
}

/* Row: a, b (16 x int32_t), r (32 x uint16_t). */
static void
rows_mm512_packus_epi32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int32_t a[16], b[16];
    uint16_t r[32];
    packus_fill32(a, 16, row, 0);
    packus_fill32(b, 16, row, row == 0 ? 5 : 64);
    _mm512_storeu_si512(r, _mm512_packus_epi32(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i32(a, 16);
    gen_field_i32(b, 16);
    gen_field_u16(r, 32);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_packus_epi16", rows_mm512_packus_epi16, "avx512bw" },
  { "mm512_packus_epi32", rows_mm512_packus_epi32, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "packus", tests, GEN_ARRAY_LEN(tests));
}
