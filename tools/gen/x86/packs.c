/* Rows of the signed-saturating pack tests (shapes in pack-rows.h).  The
 * edge rows hold the bounds and the values just past them: 300 -> 127,
 * -300 -> -128, 40000 -> 32767, -40000 -> -32768.
 *
 *   tools/gen/gen.sh x86 packs [test ...] [--seed N] [--rows N] */
#include "tools/gen/x86/pack-rows.h"

static const int16_t packs16_edges[] = { 300, -300, INT8_MAX, INT8_MIN, 128, -129, INT16_MAX, INT16_MIN, 0, -1, 1, 255 };
static const int32_t packs32_edges[] = { 40000, -40000, INT16_MAX, INT16_MIN, 32768, -32769, INT32_MAX, INT32_MIN, 0, -1, 1, 65535 };

static __m512i packs16(__m512i a, __m512i b) { return _mm512_packs_epi16(a, b); }
static __m512i packs32(__m512i a, __m512i b) { return _mm512_packs_epi32(a, b); }

/* Row: a, b (32 x int16_t), r (64 x int8_t). */
static void
rows_mm512_packs_epi16(size_t rows) {
  const pack_test t = { GEN_I16, GEN_I8, 32, packs16_edges, GEN_ARRAY_LEN(packs16_edges), -512, 1024, packs16 };
  pack_rows(&t, rows);
}

/* Row: a, b (16 x int32_t), r (32 x int16_t). */
static void
rows_mm512_packs_epi32(size_t rows) {
  const pack_test t = { GEN_I32, GEN_I16, 16, packs32_edges, GEN_ARRAY_LEN(packs32_edges), -131072, 262144, packs32 };
  pack_rows(&t, rows);
}

static const gen_test tests[] = {
  { "mm512_packs_epi16", rows_mm512_packs_epi16, "avx512bw" },
  { "mm512_packs_epi32", rows_mm512_packs_epi32, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "packs", tests, GEN_ARRAY_LEN(tests));
}
