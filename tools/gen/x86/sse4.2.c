/* Rows of the SSE4.2 tests: string-compare flags, the signed 64-bit
 * greater-than compare and CRC-32C.
 *
 *   tools/gen/gen.sh x86 sse4.2 [test ...] [--seed N] [--rows N]
 *
 * The flag tests run the instruction with an equal-ordered compare of bytes
 * (imm8 0x0C) or of 16-bit elements (0x0D), the same imm8 the test passes.
 * Explicit lengths: edge rows at the element count, one below it and 0, then
 * random lengths 0..16.  Zero-terminated strings: row 0 has no zero element,
 * row k+1 a zero element at k alone (run with --rows 17 or --rows 9); the
 * 16-bit rows hold zero bytes inside nonzero elements.  The operand a flag
 * does not read holds random elements, zeros included.  CRC: worked values
 * and the bytes of "abc" chained from 0 first, then zero and all-ones edge
 * rows, then random values (the 64-bit form with random high bits in
 * prevcrc, which it ignores). */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

#define IMM8_BYTES 0x0C
#define IMM8_WORDS 0x0D

/* Random bytes in 1..255, or 16-bit elements in 1..65535 with a zero byte
 * in some of them. */
static void
fill_nonzero(uint8_t a[16], int words) {
  for (int i = 0; i < 16; i++) a[i] = (uint8_t) (1 + gen_below(255));
  if (words) {
    for (int i = 0; i < 16; i++)
      if (gen_below(3) == 0) a[i] = 0;
    for (int i = 0; i < 16; i += 2)
      if (a[i] == 0 && a[i + 1] == 0) a[i + (int) gen_below(2)] = (uint8_t) (1 + gen_below(255));
  }
}

/* Random elements, zeros among them. */
static void
fill_any(uint8_t a[16]) {
  gen_fill(GEN_U8, a, 16);
  for (int i = 0; i < 16; i++)
    if (gen_below(4) == 0) a[i] = 0;
}

static void
field_string(const uint8_t a[16], int words) {
  if (words)
    gen_field_vector("test_x86_mm_set_epi16", GEN_I16, a, 8);
  else
    gen_field_vector("test_x86_mm_set_epi8", GEN_I8, a, 16);
}

/* ---- explicit lengths ---------------------------------------------------- */

static int
length(size_t row, int words) {
  const int edges[] = { words ? 8 : 16, words ? 7 : 15, 0 };
  if (row < 3) return edges[row];
  return (int) gen_below(17);
}

static void
rows_cmpestr(size_t rows, int words, int z) {
  for (size_t row = 0; row < rows; row++) {
    uint8_t a[16], b[16];
    fill_any(a);
    fill_any(b);
    int la = z ? (int) gen_below(17) : length(row, words);
    int lb = z ? length(row, words) : (int) gen_below(17);
    gen_opaque(a);
    gen_opaque(b);
    __m128i va = _mm_loadu_si128((const __m128i *) a), vb = _mm_loadu_si128((const __m128i *) b);
    volatile int vla = la, vlb = lb;
    int r;
    if (words)
      r = z ? _mm_cmpestrz(va, vla, vb, vlb, IMM8_WORDS) : _mm_cmpestrs(va, vla, vb, vlb, IMM8_WORDS);
    else
      r = z ? _mm_cmpestrz(va, vla, vb, vlb, IMM8_BYTES) : _mm_cmpestrs(va, vla, vb, vlb, IMM8_BYTES);
    gen_row_begin();
    field_string(a, words);
    gen_field_int(la);
    field_string(b, words);
    gen_field_int(lb);
    gen_field_int(r);
    gen_row_end();
  }
}

static void rows_cmpestrs_8(size_t rows) { rows_cmpestr(rows, 0, 0); }
static void rows_cmpestrs_16(size_t rows) { rows_cmpestr(rows, 1, 0); }
static void rows_cmpestrz_8(size_t rows) { rows_cmpestr(rows, 0, 1); }
static void rows_cmpestrz_16(size_t rows) { rows_cmpestr(rows, 1, 1); }

/* ---- zero-terminated strings --------------------------------------------- */

static void
rows_cmpistr(size_t rows, int words, int z) {
  const size_t size = words ? 2 : 1;
  for (size_t row = 0; row < rows; row++) {
    uint8_t s[16], other[16];
    fill_nonzero(s, words);
    if (row > 0 && (row - 1) * size < 16) memset(s + (row - 1) * size, 0, size);
    fill_any(other);
    const uint8_t *a = z ? other : s, *b = z ? s : other;
    gen_opaque(s);
    gen_opaque(other);
    __m128i va = _mm_loadu_si128((const __m128i *) a), vb = _mm_loadu_si128((const __m128i *) b);
    int r;
    if (words)
      r = z ? _mm_cmpistrz(va, vb, IMM8_WORDS) : _mm_cmpistrs(va, vb, IMM8_WORDS);
    else
      r = z ? _mm_cmpistrz(va, vb, IMM8_BYTES) : _mm_cmpistrs(va, vb, IMM8_BYTES);
    gen_row_begin();
    field_string(a, words);
    field_string(b, words);
    gen_field_int(r);
    gen_row_end();
  }
}

static void rows_cmpistrs_8(size_t rows) { rows_cmpistr(rows, 0, 0); }
static void rows_cmpistrs_16(size_t rows) { rows_cmpistr(rows, 1, 0); }
static void rows_cmpistrz_8(size_t rows) { rows_cmpistr(rows, 0, 1); }
static void rows_cmpistrz_16(size_t rows) { rows_cmpistr(rows, 1, 1); }

/* ---- 64-bit compare ------------------------------------------------------ */

static void
rows_cmpgt_epi64(size_t rows) {
  /* pairs whose order the low halves decide as unsigned values, equal
   * lanes, the lane limits, and equal high halves that are negative */
  static const int64_t edges[][4] = {
    { INT64_C(0x80000000), INT64_C(0x7FFFFFFF), INT64_C(0x7FFFFFFF), INT64_C(0x80000000) },
    { 5, 5, INT64_MIN, INT64_MAX },
    { INT64_MAX, INT64_MIN, -1, 0 },
    { -INT64_C(0x80000000), -INT64_C(0x7FFFFFFF), INT64_C(0x100000000), INT64_C(0xFFFFFFFF) },
  };
  for (size_t row = 0; row < rows; row++) {
    int64_t a[2], b[2], r[2];
    if (row < GEN_ARRAY_LEN(edges)) {
      a[0] = edges[row][0];
      b[0] = edges[row][1];
      a[1] = edges[row][2];
      b[1] = edges[row][3];
    } else {
      gen_fill(GEN_I64, a, 2);
      gen_fill(GEN_I64, b, 2);
      if (row == GEN_ARRAY_LEN(edges)) b[1] = a[1];
      if (row == GEN_ARRAY_LEN(edges) + 1) b[0] = (int64_t) ((uint64_t) a[0] ^ UINT64_C(0xFFFFFFFF));
    }
    gen_opaque(a);
    gen_opaque(b);
    _mm_storeu_si128((__m128i *) r, _mm_cmpgt_epi64(_mm_loadu_si128((const __m128i *) a),
                                                     _mm_loadu_si128((const __m128i *) b)));
    gen_row_begin();
    gen_field_vector("test_x86_mm_set_epi64", GEN_I64, a, 2);
    gen_field_vector("test_x86_mm_set_epi64", GEN_I64, b, 2);
    gen_field_vector("test_x86_mm_set_epi64", GEN_I64, r, 2);
    gen_row_end();
  }
}

/* ---- CRC-32C ------------------------------------------------------------- */

/* Rows given by value, ahead of the edge rows: a worked value of each
 * width, and for bytes the string "abc" fed one byte at a time from 0 (a
 * chained row takes the previous row's result as its crc; the last one
 * gives 0x562F9CCD). */
typedef struct {
  uint64_t crc, v;
  int chained;
} crc_input;

static const crc_input fixed_u8[] = {
  { 3488119326u, 233, 0 }, { 0, 'a', 0 }, { 0, 'b', 1 }, { 0, 'c', 1 }
};
static const crc_input fixed_u16[] = { { 728173782, 58051, 0 } };
static const crc_input fixed_u32[] = { { 2436525653u, 2335302948u, 0 } };
static const crc_input fixed_u64[] = {
  { UINT64_C(10964460371209988374), UINT64_C(14849487482734297659), 0 }
};

static void
rows_crc32(size_t rows, int bits, const crc_input *fixed, size_t nfixed) {
  uint64_t prev = 0;
  for (size_t row = 0; row < rows; row++) {
    uint64_t crc, v;
    if (row < nfixed) {
      crc = fixed[row].chained ? prev : fixed[row].crc;
      v = fixed[row].v;
    } else {
      size_t k = row - nfixed;
      crc = gen_u64();
      v = gen_u64();
      if (k == 0) crc = v = 0;
      if (k == 1) crc = v = UINT64_MAX;
      if (k == 2) crc = 0;
      if (k == 3) crc = UINT32_MAX;
    }
    if (bits < 64) crc &= UINT32_MAX;
    if (bits < 64) v &= (UINT64_C(1) << bits) - 1;
    volatile uint64_t vcrc = crc, vv = v;
    uint64_t r;
    switch (bits) {
      case 8: r = _mm_crc32_u8((uint32_t) vcrc, (uint8_t) vv); break;
      case 16: r = _mm_crc32_u16((uint32_t) vcrc, (uint16_t) vv); break;
      case 32: r = _mm_crc32_u32((uint32_t) vcrc, (uint32_t) vv); break;
      default: r = _mm_crc32_u64(vcrc, vv); break;
    }
    prev = r;
    uint8_t v8 = (uint8_t) v;
    uint16_t v16 = (uint16_t) v;
    uint32_t crc32 = (uint32_t) crc, v32 = (uint32_t) v, r32 = (uint32_t) r;
    gen_row_begin();
    if (bits == 64) {
      gen_field_scalar(GEN_U64, &crc);
      gen_field_scalar(GEN_U64, &v);
      gen_field_scalar(GEN_U64, &r);
    } else {
      gen_field_scalar(GEN_U32, &crc32);
      if (bits == 8) gen_field_scalar(GEN_U8, &v8);
      if (bits == 16) gen_field_scalar(GEN_U16, &v16);
      if (bits == 32) gen_field_scalar(GEN_U32, &v32);
      gen_field_scalar(GEN_U32, &r32);
    }
    gen_row_end();
  }
}

#define CRC_ROWS_(bits)                                                           \
  static void rows_crc32_u##bits(size_t rows) {                                 \
    rows_crc32(rows, bits, fixed_u##bits, GEN_ARRAY_LEN(fixed_u##bits));        \
  }
CRC_ROWS_(8)
CRC_ROWS_(16)
CRC_ROWS_(32)
CRC_ROWS_(64)
#undef CRC_ROWS_

static const gen_test tests[] = {
  { "mm_cmpestrs_8", rows_cmpestrs_8, "sse4.2" },
  { "mm_cmpestrs_16", rows_cmpestrs_16, "sse4.2" },
  { "mm_cmpestrz_8", rows_cmpestrz_8, "sse4.2" },
  { "mm_cmpestrz_16", rows_cmpestrz_16, "sse4.2" },
  { "mm_cmpgt_epi64", rows_cmpgt_epi64, "sse4.2" },
  { "mm_cmpistrs_8", rows_cmpistrs_8, "sse4.2" },
  { "mm_cmpistrs_16", rows_cmpistrs_16, "sse4.2" },
  { "mm_cmpistrz_8", rows_cmpistrz_8, "sse4.2" },
  { "mm_cmpistrz_16", rows_cmpistrz_16, "sse4.2" },
  { "mm_crc32_u8", rows_crc32_u8, "sse4.2" },
  { "mm_crc32_u16", rows_crc32_u16, "sse4.2" },
  { "mm_crc32_u32", rows_crc32_u32, "sse4.2" },
  { "mm_crc32_u64", rows_crc32_u64, "sse4.2" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "sse4.2", tests, GEN_ARRAY_LEN(tests));
}
