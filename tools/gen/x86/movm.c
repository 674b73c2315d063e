/* Rows of the mask-to-lanes tests (movm_epi8/16/32/64 at 128, 256 and 512
 * bits).
 *
 *   tools/gen/gen.sh x86 movm [test ...] [--seed N] [--rows N]
 *
 * Edge rows first (no bit, every bit of the mask type, the top lane's bit
 * alone, the first bit of the upper half alone; for mm_movm_epi8 a
 * hand-picked first row, for mm_movm_epi32 and mm_movm_epi64 bits only above
 * the lanes),
 * then random masks over the whole mask type, so bits above the lane count
 * are set too.  The expected vectors are printed as set calls, highest lane
 * first. */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

typedef struct {
  gen_kind kind;
  size_t lanes;
  unsigned bits;    /* bits of the mask type of k */
  const char *set;  /* how the test source spells the expected vector */
} shape;

enum { X8, Y8, Z8, X16, Y16, Z16, X32, Y32, Z32, X64, Y64, Z64 };

static const shape shapes[] = {
  { GEN_I8, 16, 16, "test_x86_mm_set_epi8" },
  { GEN_I8, 32, 32, "test_x86_mm256_set_epi8" },
  { GEN_I8, 64, 64, "quarn_mm512_set_epi8" },
  { GEN_I16, 8, 8, "test_x86_mm_set_epi16" },
  { GEN_I16, 16, 16, "test_x86_mm256_set_epi16" },
  { GEN_I16, 32, 32, "quarn_mm512_set_epi16" },
  { GEN_I32, 4, 8, "test_x86_mm_set_epi32" },
  { GEN_I32, 8, 8, "test_x86_mm256_set_epi32" },
  { GEN_I32, 16, 16, "quarn_mm512_set_epi32" },
  { GEN_I64, 2, 8, "test_x86_mm_set_epi64" },
  { GEN_I64, 4, 8, "test_x86_mm256_set_epi64" },
  { GEN_I64, 8, 8, "quarn_mm512_set_epi64" },
};

/* The instruction on mask k, its vector stored to r (64 bytes). */
static void
run(int id, uint64_t k, void *r) {
  switch (id) {
    case X8: _mm_storeu_si128((__m128i *) r, _mm_movm_epi8((__mmask16) k)); break;
    case Y8: _mm256_storeu_si256((__m256i *) r, _mm256_movm_epi8((__mmask32) k)); break;
    case Z8: _mm512_storeu_si512(r, _mm512_movm_epi8(k)); break;
    case X16: _mm_storeu_si128((__m128i *) r, _mm_movm_epi16((__mmask8) k)); break;
    case Y16: _mm256_storeu_si256((__m256i *) r, _mm256_movm_epi16((__mmask16) k)); break;
    case Z16: _mm512_storeu_si512(r, _mm512_movm_epi16((__mmask32) k)); break;
    case X32: _mm_storeu_si128((__m128i *) r, _mm_movm_epi32((__mmask8) k)); break;
    case Y32: _mm256_storeu_si256((__m256i *) r, _mm256_movm_epi32((__mmask8) k)); break;
    case Z32: _mm512_storeu_si512(r, _mm512_movm_epi32((__mmask16) k)); break;
    case X64: _mm_storeu_si128((__m128i *) r, _mm_movm_epi64((__mmask8) k)); break;
    case Y64: _mm256_storeu_si256((__m256i *) r, _mm256_movm_epi64((__mmask8) k)); break;
    default: _mm512_storeu_si512(r, _mm512_movm_epi64((__mmask8) k)); break;
  }
}

static void
rows_of(int id, size_t rows) {
  const shape *s = &shapes[id];
  const uint64_t all = s->bits == 64 ? UINT64_MAX : (UINT64_C(1) << s->bits) - 1;
  for (size_t row = 0; row < rows; row++) {
    uint64_t k[1];
    unsigned char r[64];
    switch (row) {
      case 0: k[0] = (id == X8) ? 0xF5D6 : 0; break;
      case 1: k[0] = (id == X8) ? 0 : all; break;
      case 2: k[0] = (id == X8) ? all : UINT64_C(1) << (s->lanes - 1); break;
      case 3:
        if (id == X32) k[0] = 0xF0;
        else if (id == X64) k[0] = 0xFC;
        else if (id == Y16) k[0] = 0x8001;
        else k[0] = UINT64_C(1) << (s->lanes / 2);
        break;
      case 4: k[0] = (id == X32) ? 0x01 : gen_mask(s->bits); break;
      default: k[0] = gen_mask(s->bits); break;
    }
    gen_opaque(k);
    run(id, k[0], r);
    gen_row_begin();
    gen_field_mask(k[0], s->bits);
    gen_field_vector(s->set, s->kind, r, s->lanes);
    gen_row_end();
  }
}

#define ROWS_(id) static void rows_##id(size_t rows) { rows_of(id, rows); }
ROWS_(X8) ROWS_(Y8) ROWS_(Z8) ROWS_(X16) ROWS_(Y16) ROWS_(Z16)
ROWS_(X32) ROWS_(Y32) ROWS_(Z32) ROWS_(X64) ROWS_(Y64) ROWS_(Z64)
#undef ROWS_

static const gen_test tests[] = {
  { "mm_movm_epi8", rows_X8, "avx512bw avx512vl" },
  { "mm256_movm_epi8", rows_Y8, "avx512bw avx512vl" },
  { "mm512_movm_epi8", rows_Z8, "avx512bw" },
  { "mm_movm_epi16", rows_X16, "avx512bw avx512vl" },
  { "mm256_movm_epi16", rows_Y16, "avx512bw avx512vl" },
  { "mm512_movm_epi16", rows_Z16, "avx512bw" },
  { "mm_movm_epi32", rows_X32, "avx512dq avx512vl" },
  { "mm256_movm_epi32", rows_Y32, "avx512dq avx512vl" },
  { "mm512_movm_epi32", rows_Z32, "avx512dq" },
  { "mm_movm_epi64", rows_X64, "avx512dq avx512vl" },
  { "mm256_movm_epi64", rows_Y64, "avx512dq avx512vl" },
  { "mm512_movm_epi64", rows_Z64, "avx512dq" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "movm", tests, GEN_ARRAY_LEN(tests));
}
