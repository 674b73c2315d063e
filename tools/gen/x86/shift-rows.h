/* Shared by the lane-shift row generators: lane fills for the edge and
 * random rows, and the fields of a vector count.
 *
 * Row 0 takes its lanes from the kind's edge list, row 1 from the same
 * list further on; later rows are random lanes with edges mixed in.  A
 * hand-picked lane value (a row's lane 0) is placed by the caller. */
#if !defined(QUARN_TOOLS_GEN_X86_SHIFT_ROWS_H)
#define QUARN_TOOLS_GEN_X86_SHIFT_ROWS_H

#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

GEN_FUNC void
shift_fill(gen_kind k, void *dst, size_t n, size_t row) {
  if (row < 2) gen_fill_edges(k, dst, n, row * n);
  else gen_fill(k, dst, n);
}

/* Per-lane counts for lanes of `width` bits: in range, at and past the
 * width, and whole random lanes (negative ones read as huge counts). */
GEN_FUNC void
shift_fill_counts(gen_kind k, void *dst, size_t n, unsigned width) {
  size_t size = gen_kind_size(k);
  for (size_t i = 0; i < n; i++) {
    uint64_t c = gen_below(5) == 0 ? gen_u64() : gen_count(width);
    memcpy((unsigned char *) dst + i * size, &c, size);
  }
}

/* The count vector of the srl and sra forms: low 64 bits the count, high
 * 64 bits an unrelated value the instruction ignores. */
GEN_FUNC __m128i
shift_count_vector(int64_t count[2], uint64_t low, uint64_t high) {
  count[0] = (int64_t) low;
  count[1] = (int64_t) high;
  gen_opaque(count);
  return _mm_loadu_si128((const __m128i *) count);
}

/* The instruction under test with its count given at run time. */
typedef __m512i (*shift_imm_fn)(__m512i a, unsigned int count);
typedef __m512i (*shift_lanes_fn)(__m512i a, __m512i b);

/* Rows of a 16-bit lane array a and the results of counts 0, 3, 7, 13 and
 * 24 (r0 ... r24). */
GEN_FUNC void
shift_rows_counts16(size_t rows, shift_imm_fn f) {
  static const unsigned counts[] = { 0, 3, 7, 13, 24 };
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], r[5][32];
    shift_fill(GEN_I16, a, 32, row);
    gen_opaque(a);
    __m512i va = _mm512_loadu_si512(a);
    for (int i = 0; i < 5; i++) _mm512_storeu_si512(r[i], f(va, counts[i]));
    gen_row_begin();
    gen_field_i16(a, 32);
    for (int i = 0; i < 5; i++) gen_field_i16(r[i], 32);
    gen_row_end();
  }
}

/* Rows of a 32- or 64-bit lane vector, its count and the result: the
 * counts of doc first, then gen_count. */
GEN_FUNC void
shift_rows_imm_wide(size_t rows, unsigned width, const unsigned *doc, size_t ndoc, shift_imm_fn f) {
  gen_kind k = width == 32 ? GEN_I32 : GEN_I64;
  const char *set = width == 32 ? "quarn_mm512_set_epi32" : "quarn_mm512_set_epi64";
  size_t lanes = 512 / width;
  for (size_t row = 0; row < rows; row++) {
    int64_t a[8], r[8];
    volatile unsigned count = row < ndoc ? doc[row] : (unsigned) gen_count(width);
    shift_fill(k, a, lanes, row);
    gen_opaque(a);
    _mm512_storeu_si512(r, f(_mm512_loadu_si512(a), count));
    gen_row_begin();
    gen_field_vector(set, k, a, lanes);
    gen_field_int((int) count);
    gen_field_vector(set, k, r, lanes);
    gen_row_end();
  }
}

/* Rows of 16-bit lanes a, per-lane counts b and the result; row 0 lane 0
 * may be set to a hand-picked pair (doc_a by doc_b) when doc_b >= 0. */
GEN_FUNC void
shift_rows_lanes16(size_t rows, shift_lanes_fn f, int16_t doc_a, int doc_b) {
  for (size_t row = 0; row < rows; row++) {
    int16_t a[32], b[32], r[32];
    shift_fill(GEN_I16, a, 32, row);
    shift_fill_counts(GEN_I16, b, 32, 16);
    if (row == 0 && doc_b >= 0) { a[0] = doc_a; b[0] = (int16_t) doc_b; }
    gen_opaque(a);
    gen_opaque(b);
    _mm512_storeu_si512(r, f(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_i16(a, 32);
    gen_field_i16(b, 32);
    gen_field_i16(r, 32);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_X86_SHIFT_ROWS_H) */
