/* Rows of the per-lane logical right shifts and the masked 128-bit forms.
 *
 *   tools/gen/gen.sh x86 srlv [test ...] [--seed N] [--rows N]
 *
 * Counts per lane: in range, at and past the width, and whole random
 * lanes (negative ones are huge unsigned counts).  Masks start with 0 and
 * all lanes, then random over the 8 bits of the mask type, so bits above
 * the lane count are set too. */
#include "tools/gen/x86/shift-rows.h"

/* Generates rows for the per-lane logical right-shift tests. Each entry wrapper fixes an id, a
   masking form, a lane width and a lane count, and passes them to rows_of. rows_of fills the
   operands, the counts and the merge source, picks the mask, calls run for the matching intrinsic,
   and prints the fields the form needs. The buffers are 64 bytes, so the same code serves 128-,
   256- and 512-bit forms. */
typedef enum { PLAIN, MASK, MASKZ } form;

/* X ids are 128-bit forms, Y 256-bit and Z 512-bit; X32 and X64 exist only as masked forms. */
enum { X16, Y16, Z16, Z32, Z64, X32, X64 };

static void
run(int id, form f, const void *src, uint64_t k8, const void *a, const void *b, void *r) {
  /* Only the low 8 bits of the mask are kept; X32 uses the low 4 lanes of it and X64 the low 2. */
  __mmask8 k = (__mmask8) k8;
  /* These 128-bit loads run for every id; they stay in bounds because every caller passes 64-byte
     buffers. */
  __m128i xs = _mm_loadu_si128((const __m128i *) src), xa = _mm_loadu_si128((const __m128i *) a),
          xb = _mm_loadu_si128((const __m128i *) b), x;
  switch (id) {
    case X16: x = f == MASK ? _mm_mask_srlv_epi16(xs, k, xa, xb) : f == MASKZ ? _mm_maskz_srlv_epi16(k, xa, xb) : _mm_srlv_epi16(xa, xb); break;
    /* For X32 and X64 any form other than MASK runs the zero-masking form; the test table pairs
       these ids only with MASK or MASKZ. */
    case X32: x = f == MASK ? _mm_mask_srlv_epi32(xs, k, xa, xb) : _mm_maskz_srlv_epi32(k, xa, xb); break;
    case X64: x = f == MASK ? _mm_mask_srlv_epi64(xs, k, xa, xb) : _mm_maskz_srlv_epi64(k, xa, xb); break;
    /* The wider forms store their own result and return, so only the 128-bit cases reach the store
       after the switch. */
    case Y16:
      _mm256_storeu_si256((__m256i *) r, _mm256_srlv_epi16(_mm256_loadu_si256((const __m256i *) a),
                                                           _mm256_loadu_si256((const __m256i *) b)));
      return;
    case Z16: _mm512_storeu_si512(r, _mm512_srlv_epi16(_mm512_loadu_si512(a), _mm512_loadu_si512(b))); return;
    case Z32: _mm512_storeu_si512(r, _mm512_srlv_epi32(_mm512_loadu_si512(a), _mm512_loadu_si512(b))); return;
    /* The default case is Z64. */
    default: _mm512_storeu_si512(r, _mm512_srlv_epi64(_mm512_loadu_si512(a), _mm512_loadu_si512(b))); return;
  }
  _mm_storeu_si128((__m128i *) r, x);
}

static void
rows_of(size_t rows, int id, form f, unsigned width, size_t lanes) {
  /* Any width other than 16 or 32 is treated as 64-bit lanes. */
  gen_kind k = width == 16 ? GEN_I16 : width == 32 ? GEN_I32 : GEN_I64;
  for (size_t row = 0; row < rows; row++) {
    /* Eight int64_t make 64 bytes, enough for the 32 lanes of Z16; only the first `lanes` lanes
       are filled and printed. */
    int64_t src[8], a[8], b[8], r[8];
    shift_fill(k, a, lanes, row);
    shift_fill_counts(k, b, lanes, width);
    gen_fill(k, src, lanes);
    /* Row 1 sets exactly the low `lanes` bits, e.g. lanes 4 gives UINT64_MAX >> 60 = 0xF; from row
       2 on, all 8 mask bits are random. */
    uint64_t mask = row == 0 ? 0 : row == 1 ? UINT64_MAX >> (64 - lanes) : gen_mask(8);
    gen_opaque(a);
    gen_opaque(b);
    gen_opaque(src);
    run(id, f, src, mask, a, b, r);
    gen_row_begin();
    /* Field order is src (merge form only), the mask (both masked forms, 8 bits wide), then a, b
       and r. */
    if (f == MASK) gen_field(k, src, lanes);
    if (f != PLAIN) gen_field_mask(mask, 8);
    gen_field(k, a, lanes);
    gen_field(k, b, lanes);
    gen_field(k, r, lanes);
    gen_row_end();
  }
}

/* The lane count in each wrapper is the vector width divided by the lane width, e.g. 128 / 16 = 8. */
static void rows_x16(size_t rows) { rows_of(rows, X16, PLAIN, 16, 8); }
static void rows_mask_x16(size_t rows) { rows_of(rows, X16, MASK, 16, 8); }
static void rows_maskz_x16(size_t rows) { rows_of(rows, X16, MASKZ, 16, 8); }
static void rows_mask_x32(size_t rows) { rows_of(rows, X32, MASK, 32, 4); }
static void rows_maskz_x32(size_t rows) { rows_of(rows, X32, MASKZ, 32, 4); }
static void rows_mask_x64(size_t rows) { rows_of(rows, X64, MASK, 64, 2); }
static void rows_maskz_x64(size_t rows) { rows_of(rows, X64, MASKZ, 64, 2); }
static void rows_y16(size_t rows) { rows_of(rows, Y16, PLAIN, 16, 16); }
static void rows_z16(size_t rows) { rows_of(rows, Z16, PLAIN, 16, 32); }
static void rows_z32(size_t rows) { rows_of(rows, Z32, PLAIN, 32, 16); }
static void rows_z64(size_t rows) { rows_of(rows, Z64, PLAIN, 64, 8); }

static const gen_test tests[] = {
  { "mm_srlv_epi16", rows_x16, "avx512bw avx512vl" },
  { "mm_mask_srlv_epi16", rows_mask_x16, "avx512bw avx512vl" },
  { "mm_maskz_srlv_epi16", rows_maskz_x16, "avx512bw avx512vl" },
  { "mm_mask_srlv_epi32", rows_mask_x32, "avx512f avx512vl" },
  { "mm_maskz_srlv_epi32", rows_maskz_x32, "avx512f avx512vl" },
  { "mm_mask_srlv_epi64", rows_mask_x64, "avx512f avx512vl" },
  { "mm_maskz_srlv_epi64", rows_maskz_x64, "avx512f avx512vl" },
  { "mm256_srlv_epi16", rows_y16, "avx512bw avx512vl" },
  { "mm512_srlv_epi16", rows_z16, "avx512bw" },
  { "mm512_srlv_epi32", rows_z32, "avx512f" },
  { "mm512_srlv_epi64", rows_z64, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "srlv", tests, GEN_ARRAY_LEN(tests));
}
