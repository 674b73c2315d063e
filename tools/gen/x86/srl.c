/* Rows of the logical right shifts by a count vector, with their mask_ and
 * maskz_ forms.
 *
 *   tools/gen/gen.sh x86 srl [test ...] [--seed N] [--rows N]
 *
 * The count's high 64 bits hold an unrelated value.  Rows per test: count
 * 0, then (16-bit) -616 by 15 (gives 1) and -8950 by 7 with the count
 * {7, 10} (gives 442), counts 17, 22 and 28 (zero lanes); (32/64-bit) the
 * width minus 1, the width, {13, 2} and 2^32 + 1; then gen_count.  Masks
 * start with 0 and all lanes, then random. */
#include "tools/gen/x86/shift-rows.h"

typedef enum { PLAIN, MASK, MASKZ } form;

static __m512i
run(unsigned width, form f, __m512i src, uint64_t k, __m512i a, __m128i c) {
  if (width == 16) return _mm512_srl_epi16(a, c);
  if (width == 32) {
    if (f == MASK) return _mm512_mask_srl_epi32(src, (__mmask16) k, a, c);
    if (f == MASKZ) return _mm512_maskz_srl_epi32((__mmask16) k, a, c);
    return _mm512_srl_epi32(a, c);
  }
  if (f == MASK) return _mm512_mask_srl_epi64(src, (__mmask8) k, a, c);
  if (f == MASKZ) return _mm512_maskz_srl_epi64((__mmask8) k, a, c);
  return _mm512_srl_epi64(a, c);
}

static void
rows_of(size_t rows, unsigned width, form f) {
  const uint64_t doc16[] = { 0, 15, 7, 17, 22, 28 };
  const uint64_t doc_wide[] = { 0, width - 1, width, 13, UINT64_C(0x100000001) };
  const uint64_t *doc = width == 16 ? doc16 : doc_wide;
  const size_t ndoc = width == 16 ? GEN_ARRAY_LEN(doc16) : GEN_ARRAY_LEN(doc_wide);
  gen_kind k = width == 16 ? GEN_I16 : width == 32 ? GEN_I32 : GEN_I64;
  size_t lanes = 512 / width;
  for (size_t row = 0; row < rows; row++) {
    int64_t src[8], a[8], r[8], count[2];
    shift_fill(k, a, lanes, row);
    gen_fill(k, src, lanes);
    uint64_t mask = row == 0 ? 0 : row == 1 ? UINT64_MAX >> (64 - lanes) : gen_mask((unsigned) lanes);
    uint64_t low = row < ndoc ? doc[row] : gen_count(width);
    uint64_t high = gen_below(1000);
    const int16_t doc_lane = row == 1 ? -616 : -8950;
    if (width == 16 && (row == 1 || row == 2)) memcpy(a, &doc_lane, sizeof(doc_lane));
    if (width == 16 && row == 2) high = 10;
    if (width != 16 && row == 3) high = 2;
    __m128i c = shift_count_vector(count, low, high);
    gen_opaque(a);
    gen_opaque(src);
    _mm512_storeu_si512(r, run(width, f, _mm512_loadu_si512(src), mask, _mm512_loadu_si512(a), c));
    gen_row_begin();
    if (f == MASK) gen_field(k, src, lanes);
    if (f != PLAIN) gen_field_mask(mask, (unsigned) lanes < 8 ? 8 : (unsigned) lanes);
    gen_field(k, a, lanes);
    gen_field_i64(count, 2);
    gen_field(k, r, lanes);
    gen_row_end();
  }
}

static void rows_srl16(size_t rows) { rows_of(rows, 16, PLAIN); }
static void rows_srl32(size_t rows) { rows_of(rows, 32, PLAIN); }
static void rows_mask_srl32(size_t rows) { rows_of(rows, 32, MASK); }
static void rows_maskz_srl32(size_t rows) { rows_of(rows, 32, MASKZ); }
static void rows_srl64(size_t rows) { rows_of(rows, 64, PLAIN); }
static void rows_mask_srl64(size_t rows) { rows_of(rows, 64, MASK); }
static void rows_maskz_srl64(size_t rows) { rows_of(rows, 64, MASKZ); }

static const gen_test tests[] = {
  { "mm512_srl_epi16", rows_srl16, "avx512bw" },
  { "mm512_srl_epi32", rows_srl32, "avx512f" },
  { "mm512_mask_srl_epi32", rows_mask_srl32, "avx512f" },
  { "mm512_maskz_srl_epi32", rows_maskz_srl32, "avx512f" },
  { "mm512_srl_epi64", rows_srl64, "avx512f" },
  { "mm512_mask_srl_epi64", rows_mask_srl64, "avx512f" },
  { "mm512_maskz_srl_epi64", rows_maskz_srl64, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "srl", tests, GEN_ARRAY_LEN(tests));
}
