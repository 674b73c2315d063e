/* Rows of the pairwise-intersection tests (2intersect_epi32/64 at 128, 256
 * and 512 bits).
 *
 *   tools/gen/gen.sh x86 2intersect [test ...] [--seed N] [--rows N]
 *
 * Rows, in order: no common value; a equal to b; one value X in every lane
 * of a and in lane 0 of b alone; the mirror of that; two values that cross
 * (lane 1 of a is lane 0 of b, lane 0 of a the top lane of b); lanes that
 * agree in one half only (64-bit: one 32-bit half, 32-bit: the low 16 bits)
 * and so do not match; then lanes drawn from a small pool, so that values
 * repeat within and across the vectors. */
#include <immintrin.h>

#include "tools/gen/rows.h"

enum { X32, X64, Y32, Y64, Z32, Z64 };

static const struct {
  size_t lanes;
  int wide;      /* 64-bit lanes */
  unsigned bits; /* bits of the mask type */
} shapes[] = {
  { 4, 0, 8 }, { 2, 1, 8 }, { 8, 0, 8 }, { 4, 1, 8 }, { 16, 0, 16 }, { 8, 1, 8 },
};

static void
run(int id, const void *a, const void *b, uint64_t *k1, uint64_t *k2) {
  __mmask8 m1 = 0, m2 = 0;
  __mmask16 w1 = 0, w2 = 0;
  switch (id) {
    case X32: _mm_2intersect_epi32(_mm_loadu_si128((const __m128i *) a), _mm_loadu_si128((const __m128i *) b), &m1, &m2); break;
    case X64: _mm_2intersect_epi64(_mm_loadu_si128((const __m128i *) a), _mm_loadu_si128((const __m128i *) b), &m1, &m2); break;
    case Y32: _mm256_2intersect_epi32(_mm256_loadu_si256((const __m256i *) a), _mm256_loadu_si256((const __m256i *) b), &m1, &m2); break;
    case Y64: _mm256_2intersect_epi64(_mm256_loadu_si256((const __m256i *) a), _mm256_loadu_si256((const __m256i *) b), &m1, &m2); break;
    case Z32: _mm512_2intersect_epi32(_mm512_loadu_si512(a), _mm512_loadu_si512(b), &w1, &w2); break;
    default: _mm512_2intersect_epi64(_mm512_loadu_si512(a), _mm512_loadu_si512(b), &m1, &m2); break;
  }
  *k1 = id == Z32 ? w1 : m1;
  *k2 = id == Z32 ? w2 : m2;
}

/* Lane i of an array of 32- or 64-bit lanes. */
static uint64_t get(const uint64_t *v, int wide, size_t i) {
  return wide ? v[i] : ((const uint32_t *) v)[i];
}
static void put(uint64_t *v, int wide, size_t i, uint64_t x) {
  if (wide) v[i] = x;
  else ((uint32_t *) v)[i] = (uint32_t) x;
}

/* n lanes of distinct random values, none equal to a lane of `avoid` (of
 * `avoid_n` lanes). */
static void
fill_distinct(uint64_t *v, int wide, size_t n, const uint64_t *avoid, size_t avoid_n) {
  for (size_t i = 0; i < n; i++) {
    uint64_t x;
    int clash;
    do {
      x = wide ? gen_u64() : (uint32_t) gen_u64();
      clash = 0;
      for (size_t j = 0; j < i; j++) clash |= get(v, wide, j) == x;
      for (size_t j = 0; j < avoid_n; j++) clash |= get(avoid, wide, j) == x;
    } while (clash);
    put(v, wide, i, x);
  }
}

static void
rows_of(int id, size_t rows) {
  const size_t n = shapes[id].lanes;
  const int wide = shapes[id].wide;
  for (size_t row = 0; row < rows; row++) {
    uint64_t a[8] = { 0 }, b[8] = { 0 };
    fill_distinct(a, wide, n, NULL, 0);
    fill_distinct(b, wide, n, a, n);
    switch (row) {
      case 0: break;
      case 1: memcpy(b, a, sizeof(a)); break;
      case 2:
        for (size_t i = 0; i < n; i++) put(a, wide, i, get(b, wide, 0));
        break;
      case 3:
        for (size_t i = 0; i < n; i++) put(b, wide, i, get(a, wide, 0));
        break;
      case 4:
        put(a, wide, 1, get(b, wide, 0));
        put(a, wide, 0, get(b, wide, n - 1));
        break;
      case 5:
        /* b's lanes are a's with the high half (64-bit: the high 32 bits,
         * 32-bit: the high 16 bits) changed */
        for (size_t i = 0; i < n; i++)
          put(b, wide, i, get(a, wide, i) ^ (wide ? UINT64_C(1) << 32 << (i % 32) : UINT32_C(1) << (16 + i % 16)));
        break;
      default: {
        /* a pool of n/2 + 1 values, edges among them */
        const uint64_t pool[] = { get(a, wide, 0), 0, wide ? UINT64_MAX : UINT32_MAX,
                                  wide ? UINT64_C(0x8000000000000000) : UINT32_C(0x80000000),
                                  get(b, wide, 0), get(a, wide, 1), get(b, wide, 1), 1, 2 };
        size_t size = n / 2 + 1 < GEN_ARRAY_LEN(pool) ? n / 2 + 1 : GEN_ARRAY_LEN(pool);
        for (size_t i = 0; i < n; i++) {
          put(a, wide, i, pool[gen_below(size)]);
          put(b, wide, i, pool[gen_below(size)]);
        }
        break;
      }
    }
    gen_opaque(a);
    gen_opaque(b);
    uint64_t k1, k2;
    run(id, a, b, &k1, &k2);
    gen_row_begin();
    gen_field(wide ? GEN_I64 : GEN_I32, a, n);
    gen_field(wide ? GEN_I64 : GEN_I32, b, n);
    if (shapes[id].bits == 16) {
      uint16_t m1 = (uint16_t) k1, m2 = (uint16_t) k2;
      gen_field_scalar(GEN_M16, &m1);
      gen_field_scalar(GEN_M16, &m2);
    } else {
      uint8_t m1 = (uint8_t) k1, m2 = (uint8_t) k2;
      gen_field_scalar(GEN_M8, &m1);
      gen_field_scalar(GEN_M8, &m2);
    }
    gen_row_end();
  }
}

#define ROWS_(id) static void rows_##id(size_t rows) { rows_of(id, rows); }
ROWS_(X32) ROWS_(X64) ROWS_(Y32) ROWS_(Y64) ROWS_(Z32) ROWS_(Z64)
#undef ROWS_

static const gen_test tests[] = {
  { "mm_2intersect_epi32", rows_X32, "avx512vp2intersect avx512vl" },
  { "mm_2intersect_epi64", rows_X64, "avx512vp2intersect avx512vl" },
  { "mm256_2intersect_epi32", rows_Y32, "avx512vp2intersect avx512vl" },
  { "mm256_2intersect_epi64", rows_Y64, "avx512vp2intersect avx512vl" },
  { "mm512_2intersect_epi32", rows_Z32, "avx512vp2intersect" },
  { "mm512_2intersect_epi64", rows_Z64, "avx512vp2intersect" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "2intersect", tests, GEN_ARRAY_LEN(tests));
}
