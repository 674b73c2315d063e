/* Rows of the mask shift tests (kshiftli/kshiftri on 8-, 16-, 32- and
 * 64-bit masks).
 *
 *   tools/gen/gen.sh x86 kshift [test ...] [--seed N] [--rows N]
 *
 * Edge rows first (the hand-picked rows, a count of exactly the width, the
 * width minus one and 0), then random masks with random counts below 256
 * (the count is an 8-bit immediate), half of them below the width. */
#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/kshift-imm.h"

/* Each shift takes the mask widened to 64 bits, narrows it to T so bits above the width are
   dropped, and runs the intrinsic through a 256-case switch so each count reaches it as a
   constant. A count above 255 prints a message and exits with status 3. */
#define SHIFT_(name, T, f)                                                     \
  static uint64_t name(uint64_t a64, unsigned count) {                         \
    T a = (T) a64;                                                             \
    switch (count) {                                                           \
      KSHIFT_IMM_SWITCH_(f, a)                                                 \
    }                                                                          \
    fprintf(stderr, "gen: count %u is not an 8-bit immediate\n", count);       \
    exit(3);                                                                   \
  }
SHIFT_(li8, __mmask8, _kshiftli_mask8)
SHIFT_(li16, __mmask16, _kshiftli_mask16)
SHIFT_(li32, __mmask32, _kshiftli_mask32)
SHIFT_(li64, __mmask64, _kshiftli_mask64)
SHIFT_(ri8, __mmask8, _kshiftri_mask8)
SHIFT_(ri16, __mmask16, _kshiftri_mask16)
SHIFT_(ri32, __mmask32, _kshiftri_mask32)
SHIFT_(ri64, __mmask64, _kshiftri_mask64)
#undef SHIFT_

typedef struct {
  /* The mask, in its low bits only. */
  uint64_t a;
  /* Must stay below 256 in the picked rows too, or the shift exits. */
  unsigned count;
} input;

static void
rows_of(uint64_t (*shift)(uint64_t, unsigned), unsigned bits, const input *picked,
        size_t npicked, size_t rows) {
  /* The 64 case is kept apart because shifting by 64 is undefined; for bits 8, all is 0xFF. */
  const uint64_t all = bits == 64 ? UINT64_MAX : (UINT64_C(1) << bits) - 1;
  /* For 16-bit masks these are 16, 15 and 0. */
  const unsigned edge_counts[] = { bits, bits - 1, 0 };
  for (size_t row = 0; row < rows; row++) {
    input in[1];
    /* Rows come in order: picked, then the three edge counts, then random. For li8 with two picked
       rows, rows 2 to 4 take counts 8, 7 and 0. */
    if (row < npicked) {
      in[0] = picked[row];
    } else if (row - npicked < GEN_ARRAY_LEN(edge_counts)) {
      in[0].a = gen_u64() & all;
      in[0].count = edge_counts[row - npicked];
    } else {
      in[0].a = gen_u64() & all;
      /* Half the random counts fall below the width, the other half anywhere below 256, so counts
         at or past the width also appear. */
      in[0].count = (unsigned) (gen_below(2) ? gen_below(bits) : gen_below(256));
    }
    gen_opaque(in);
    uint64_t r = shift(in[0].a, in[0].count);
    gen_row_begin();
    /* Both masks are printed at the test's width, with the count as a plain int between them. */
    gen_field_mask(in[0].a, bits);
    gen_field_int((int) in[0].count);
    gen_field_mask(r, bits);
    gen_row_end();
  }
}

/* Hand-picked rows, ahead of the edge rows. */
static const input doc_li16[] = { { 32998, 98 }, { 11635, 226 }, { 47873, 0 }, { 36232, 11 },
                                  { 31681, 10 } };
/* A count of 121 passes the 64-bit width. */
static const input doc_li64[] = { { UINT64_C(17573762057435916769), 121 } };
static const input doc_li8[] = { { 119, 39 }, { 0x60, 5 } };
static const input doc_ri32[] = { { 1983822470, 30 } };
static const input doc_ri64[] = { { UINT64_C(3441339471496333362), 56 } };
/* Counts 200 and 0: one far past the width, one that returns a unchanged. */
static const input doc_ri8[] = { { 89, 200 }, { 51, 0 } };

/* Tests with no picked rows pass NULL and 0, so rows_of never reads picked. */
#define ROWS_(name, bits, doc, ndoc) \
  static void rows_##name(size_t rows) { rows_of(name, bits, doc, ndoc, rows); }
ROWS_(li16, 16, doc_li16, GEN_ARRAY_LEN(doc_li16))
ROWS_(li32, 32, NULL, 0)
ROWS_(li64, 64, doc_li64, GEN_ARRAY_LEN(doc_li64))
ROWS_(li8, 8, doc_li8, GEN_ARRAY_LEN(doc_li8))
ROWS_(ri16, 16, NULL, 0)
ROWS_(ri32, 32, doc_ri32, GEN_ARRAY_LEN(doc_ri32))
ROWS_(ri64, 64, doc_ri64, GEN_ARRAY_LEN(doc_ri64))
ROWS_(ri8, 8, doc_ri8, GEN_ARRAY_LEN(doc_ri8))
#undef ROWS_

static const gen_test tests[] = {
  { "kshiftli_mask16", rows_li16, "avx512f" },
  { "kshiftli_mask32", rows_li32, "avx512bw" },
  { "kshiftli_mask64", rows_li64, "avx512bw" },
  { "kshiftli_mask8", rows_li8, "avx512dq" },
  { "kshiftri_mask16", rows_ri16, "avx512f" },
  { "kshiftri_mask32", rows_ri32, "avx512bw" },
  { "kshiftri_mask64", rows_ri64, "avx512bw" },
  { "kshiftri_mask8", rows_ri8, "avx512dq" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "kshift", tests, GEN_ARRAY_LEN(tests));
}
