/* Rows of the unsigned-saturating pack tests (shapes in pack-rows.h).  The
 * edge rows hold the bounds and the values just past them: -1 -> 0,
 * 256 -> 255, 65536 -> 65535, and the signed extremes.
 *
 *   tools/gen/gen.sh x86 packus [test ...] [--seed N] [--rows N] */
#include "tools/gen/x86/pack-rows.h"

static const int16_t packus16_edges[] = { -1, 256, 255, 0, 300, -300, INT16_MAX, INT16_MIN, 1, 128, 254, INT8_MIN };
static const int32_t packus32_edges[] = { -1, 65536, 65535, 0, 40000, -40000, INT32_MAX, INT32_MIN, 1, 32768, 65534, INT16_MIN };

static __m512i packus16(__m512i a, __m512i b) { return _mm512_packus_epi16(a, b); }
static __m512i packus32(__m512i a, __m512i b) { return _mm512_packus_epi32(a, b); }

/* Row: a, b (32 x int16_t), r (64 x uint8_t). */
static void
rows_mm512_packus_epi16(size_t rows) {
  const pack_test t = { GEN_I16, GEN_U8, 32, packus16_edges, GEN_ARRAY_LEN(packus16_edges), -384, 1024, packus16 };
  pack_rows(&t, rows);
}

/* Row: a, b (16 x int32_t), r (32 x uint16_t). */
static void
rows_mm512_packus_epi32(size_t rows) {
  const pack_test t = { GEN_I32, GEN_U16, 16, packus32_edges, GEN_ARRAY_LEN(packus32_edges), -98304, 262144, packus32 };
  pack_rows(&t, rows);
}

static const gen_test tests[] = {
  { "mm512_packus_epi16", rows_mm512_packus_epi16, "avx512bw" },
  { "mm512_packus_epi32", rows_mm512_packus_epi32, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "packus", tests, GEN_ARRAY_LEN(tests));
}
