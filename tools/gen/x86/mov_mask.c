/* Rows of the lane-sign-bits-to-mask tests (movepi8/16/32/64_mask at 128,
 * 256 and 512 bits).
 *
 *   tools/gen/gen.sh x86 mov_mask [test ...] [--seed N] [--rows N]
 *
 * Edge rows first (zero, all -1, a lone negative lane at the top lane and
 * at the first lane of the upper half, the lane type's edge values), then
 * random lanes.  mm_movepi8_mask starts with a hand-picked row. */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

typedef struct {
  const char *name;
  gen_kind kind;
  size_t lanes;     /* lanes of the vector */
  unsigned bits;    /* bits of the result mask type */
  const char *set;  /* set function of a 512-bit row, or NULL (lane array) */
} shape;

enum { P8, P16, P32, P64, Y8, Y16, Y32, Y64, Z8, Z16, Z32, Z64 };

static const shape shapes[] = {
  { "mm_movepi8_mask", GEN_I8, 16, 16, NULL },
  { "mm_movepi16_mask", GEN_I16, 8, 8, NULL },
  { "mm_movepi32_mask", GEN_I32, 4, 8, NULL },
  { "mm_movepi64_mask", GEN_I64, 2, 8, NULL },
  { "mm256_movepi8_mask", GEN_I8, 32, 32, NULL },
  { "mm256_movepi16_mask", GEN_I16, 16, 16, NULL },
  { "mm256_movepi32_mask", GEN_I32, 8, 8, NULL },
  { "mm256_movepi64_mask", GEN_I64, 4, 8, NULL },
  { "mm512_movepi8_mask", GEN_I8, 64, 64, "quarn_mm512_set_epi8" },
  { "mm512_movepi16_mask", GEN_I16, 32, 32, "quarn_mm512_set_epi16" },
  { "mm512_movepi32_mask", GEN_I32, 16, 16, "quarn_mm512_set_epi32" },
  { "mm512_movepi64_mask", GEN_I64, 8, 8, "quarn_mm512_set_epi64" },
};

/* The instruction on 64 bytes of lanes (only the first 16 or 32 are read
 * by the narrower forms). */
static uint64_t
run(int id, const void *a) {
  switch (id) {
    case P8: return _mm_movepi8_mask(_mm_loadu_si128((const __m128i *) a));
    case P16: return _mm_movepi16_mask(_mm_loadu_si128((const __m128i *) a));
    case P32: return _mm_movepi32_mask(_mm_loadu_si128((const __m128i *) a));
    case P64: return _mm_movepi64_mask(_mm_loadu_si128((const __m128i *) a));
    case Y8: return _mm256_movepi8_mask(_mm256_loadu_si256((const __m256i *) a));
    case Y16: return _mm256_movepi16_mask(_mm256_loadu_si256((const __m256i *) a));
    case Y32: return _mm256_movepi32_mask(_mm256_loadu_si256((const __m256i *) a));
    case Y64: return _mm256_movepi64_mask(_mm256_loadu_si256((const __m256i *) a));
    case Z8: return _mm512_movepi8_mask(_mm512_loadu_si512(a));
    case Z16: return _mm512_movepi16_mask(_mm512_loadu_si512(a));
    case Z32: return _mm512_movepi32_mask(_mm512_loadu_si512(a));
    default: return _mm512_movepi64_mask(_mm512_loadu_si512(a));
  }
}

/* Lane i of an array of lanes of `size` bytes set to -1 (all ones). */
static void
set_negative(unsigned char *a, size_t size, size_t i) {
  memset(a + i * size, 0xFF, size);
}

static void
rows_of(int id, size_t rows) {
  const shape *s = &shapes[id];
  const size_t size = gen_kind_size(s->kind);
  for (size_t row = 0; row < rows; row++) {
    unsigned char a[64] = { 0 };
    size_t edge = (id == P8) ? row : row + 1; /* P8 has one extra edge row */
    if (id == P8 && row == 0) {
      static const int8_t picked[16] = { 83, -56, 2, -120, -72, -102, 37, 73,
                                             -17, -44, 52, -102, -118, 122, -126, 106 };
      memcpy(a, picked, sizeof(picked));
    } else if (edge == 1) {
      /* all zero */
    } else if (edge == 2) {
      memset(a, 0xFF, s->lanes * size);
    } else if (edge == 3) {
      set_negative(a, size, s->lanes - 1); /* only the top lane */
    } else if (edge == 4 && s->lanes * size > 16) {
      set_negative(a, size, s->lanes / 2); /* only the first lane of the upper half */
    } else if (edge == 4) {
      gen_fill_edges(s->kind, a, s->lanes, 1);
    } else if (edge == 5) {
      gen_fill_edges(s->kind, a, s->lanes, 3); /* starts at the lane minimum */
    } else {
      gen_fill(s->kind, a, s->lanes);
    }
    gen_opaque(a);
    uint64_t r = run(id, a);
    gen_row_begin();
    if (s->set)
      gen_field_vector(s->set, s->kind, a, s->lanes);
    else
      gen_field(s->kind, a, s->lanes);
    gen_field_mask(r, s->bits);
    gen_row_end();
  }
}

#define ROWS_(id) static void rows_##id(size_t rows) { rows_of(id, rows); }
ROWS_(P8) ROWS_(P16) ROWS_(P32) ROWS_(P64)
ROWS_(Y8) ROWS_(Y16) ROWS_(Y32) ROWS_(Y64)
ROWS_(Z8) ROWS_(Z16) ROWS_(Z32) ROWS_(Z64)
#undef ROWS_

static const gen_test tests[] = {
  { "mm_movepi8_mask", rows_P8, "avx512bw avx512vl" },
  { "mm_movepi16_mask", rows_P16, "avx512bw avx512vl" },
  { "mm_movepi32_mask", rows_P32, "avx512dq avx512vl" },
  { "mm_movepi64_mask", rows_P64, "avx512dq avx512vl" },
  { "mm256_movepi8_mask", rows_Y8, "avx512bw avx512vl" },
  { "mm256_movepi16_mask", rows_Y16, "avx512bw avx512vl" },
  { "mm256_movepi32_mask", rows_Y32, "avx512dq avx512vl" },
  { "mm256_movepi64_mask", rows_Y64, "avx512dq avx512vl" },
  { "mm512_movepi8_mask", rows_Z8, "avx512bw" },
  { "mm512_movepi16_mask", rows_Z16, "avx512bw" },
  { "mm512_movepi32_mask", rows_Z32, "avx512dq" },
  { "mm512_movepi64_mask", rows_Z64, "avx512dq" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "mov_mask", tests, GEN_ARRAY_LEN(tests));
}
