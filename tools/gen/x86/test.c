/* Rows of the bit-test tests (AND of lanes compared with zero, to masks).
 *
 *   tools/gen/gen.sh x86 test [test ...] [--seed N] [--rows N]
 *
 * Random lanes, with about half the lanes of b cleared of a's bits so that
 * many lanes have no common set bit.  Row 0 holds the named edges: 0x0F
 * against 0xF0 (no common bit), -1 against 1, zero lanes in either operand
 * and a common bit in the top lane; the mask_ forms take k1 = 0 in row 1
 * (nothing survives) and all ones in row 2.  The 32- and 64-bit mask_ rows
 * hold their operands as vectors, printed as set calls. */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

typedef struct {
  gen_kind kind;
  size_t size;     /* lane bytes */
  const char *set; /* non-NULL: vector fields printed with this set function */
} shape;

static void
fill_operands(const shape *s, size_t row, unsigned char *a, unsigned char *b) {
  size_t lanes = 64 / s->size;
  gen_fill(s->kind, a, lanes);
  gen_fill(s->kind, b, lanes);
  for (size_t i = 0; i < lanes; i++) {
    if (gen_below(2))
      for (size_t j = 0; j < s->size; j++) b[i * s->size + j] &= (unsigned char) ~a[i * s->size + j];
  }
  if (row == 0) {
    static const int64_t edge_a[] = { 0x0F, -1, 0, 5, 0x70 }, edge_b[] = { 0xF0, 1, -1, 0, 0x10 };
    for (size_t i = 0; i + 1 < lanes && i < 5; i++) {
      memcpy(a + i * s->size, &edge_a[i], s->size); /* little-endian: the low bytes */
      memcpy(b + i * s->size, &edge_b[i], s->size);
    }
    /* a common bit in the top lane only */
    memset(a + (lanes - 1) * s->size, 0, s->size);
    memset(b + (lanes - 1) * s->size, 0, s->size);
    a[lanes * s->size - 1] = 0x41;
    b[lanes * s->size - 1] = 0x01;
  }
}

static uint64_t
run(size_t size, int masked, uint64_t k, const void *pa, const void *pb) {
  __m512i a = _mm512_loadu_si512(pa), b = _mm512_loadu_si512(pb);
  switch (size * 2 + (size_t) masked) {
    case 2: return _mm512_test_epi8_mask(a, b);
    case 3: return _mm512_mask_test_epi8_mask(k, a, b);
    case 4: return _mm512_test_epi16_mask(a, b);
    case 5: return _mm512_mask_test_epi16_mask((__mmask32) k, a, b);
    case 8: return _mm512_test_epi32_mask(a, b);
    case 9: return _mm512_mask_test_epi32_mask((__mmask16) k, a, b);
    case 16: return _mm512_test_epi64_mask(a, b);
    default: return _mm512_mask_test_epi64_mask((__mmask8) k, a, b);
  }
}

static void
rows_of(size_t rows, const shape *s, int masked) {
  size_t lanes = 64 / s->size;
  unsigned bits = (unsigned) lanes;
  for (size_t row = 0; row < rows; row++) {
    unsigned char a[64], b[64];
    fill_operands(s, row, a, b);
    uint64_t all = bits == 64 ? UINT64_MAX : (UINT64_C(1) << bits) - 1;
    uint64_t k = row == 1 ? 0 : row == 2 ? all : gen_mask(bits);
    gen_opaque(a);
    gen_opaque(b);
    uint64_t r = run(s->size, masked, k, a, b);
    gen_row_begin();
    if (masked) gen_field_mask(k, bits);
    if (s->set) {
      gen_field_vector(s->set, s->kind, a, lanes);
      gen_field_vector(s->set, s->kind, b, lanes);
    } else {
      gen_field(s->kind, a, lanes);
      gen_field(s->kind, b, lanes);
    }
    gen_field_mask(r, bits);
    gen_row_end();
  }
}

static const shape s8 = { GEN_I8, 1, NULL }, s16 = { GEN_I16, 2, NULL }, s32 = { GEN_I32, 4, NULL },
                   s64 = { GEN_I64, 8, NULL }, v32 = { GEN_I32, 4, "quarn_mm512_set_epi32" },
                   v64 = { GEN_I64, 8, "quarn_mm512_set_epi64" };

static void rows_mm512_mask_test_epi16_mask(size_t rows) { rows_of(rows, &s16, 1); }
static void rows_mm512_mask_test_epi32_mask(size_t rows) { rows_of(rows, &v32, 1); }
static void rows_mm512_mask_test_epi64_mask(size_t rows) { rows_of(rows, &v64, 1); }
static void rows_mm512_mask_test_epi8_mask(size_t rows) { rows_of(rows, &s8, 1); }
static void rows_mm512_test_epi16_mask(size_t rows) { rows_of(rows, &s16, 0); }
static void rows_mm512_test_epi32_mask(size_t rows) { rows_of(rows, &s32, 0); }
static void rows_mm512_test_epi64_mask(size_t rows) { rows_of(rows, &s64, 0); }
static void rows_mm512_test_epi8_mask(size_t rows) { rows_of(rows, &s8, 0); }

static const gen_test tests[] = {
  { "mm512_mask_test_epi16_mask", rows_mm512_mask_test_epi16_mask, "avx512f avx512bw" },
  { "mm512_mask_test_epi32_mask", rows_mm512_mask_test_epi32_mask, "avx512f" },
  { "mm512_mask_test_epi64_mask", rows_mm512_mask_test_epi64_mask, "avx512f" },
  { "mm512_mask_test_epi8_mask", rows_mm512_mask_test_epi8_mask, "avx512f avx512bw" },
  { "mm512_test_epi16_mask", rows_mm512_test_epi16_mask, "avx512f avx512bw" },
  { "mm512_test_epi32_mask", rows_mm512_test_epi32_mask, "avx512f" },
  { "mm512_test_epi64_mask", rows_mm512_test_epi64_mask, "avx512f" },
  { "mm512_test_epi8_mask", rows_mm512_test_epi8_mask, "avx512f avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "test", tests, GEN_ARRAY_LEN(tests));
}
