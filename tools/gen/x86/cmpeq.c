/* Rows of the integer equality compare-to-mask tests.
 *
 *   tools/gen/gen.sh x86 cmpeq [test ...] [--seed N] [--rows N]
 *
 * Row shapes and edge rows: tools/gen/x86/cmp-int-rows.h. */
#include <immintrin.h>

#include "tools/gen/x86/cmp-int-rows.h"

/* The row buffers of cmp_int_rows are plain 64-byte arrays with no alignment, so every form reads
   them with the unaligned 512-bit load. */
#define LOAD_(p) _mm512_loadu_si512(p)
/* The unmasked forms ignore k. cmp_int_rows still passes k1 with all mask_bits bits set, but
   with_k 0 leaves it out of the row. */
static uint64_t eq8(const void *a, const void *b, uint64_t k) { (void) k; return _mm512_cmpeq_epi8_mask(LOAD_(a), LOAD_(b)); }
static uint64_t eq32(const void *a, const void *b, uint64_t k) { (void) k; return _mm512_cmpeq_epi32_mask(LOAD_(a), LOAD_(b)); }
/* k narrows to __mmask16. cmp_int_rows builds k1 within 16 bits here, so no set bit is lost, and a
   clear k1 bit forces that lane's result bit to 0. */
static uint64_t keq32(const void *a, const void *b, uint64_t k) { return _mm512_mask_cmpeq_epi32_mask((__mmask16) k, LOAD_(a), LOAD_(b)); }
static uint64_t eq64(const void *a, const void *b, uint64_t k) { (void) k; return _mm512_cmpeq_epi64_mask(LOAD_(a), LOAD_(b)); }
static uint64_t keq64(const void *a, const void *b, uint64_t k) { return _mm512_mask_cmpeq_epi64_mask((__mmask8) k, LOAD_(a), LOAD_(b)); }
#undef LOAD_

/* mask_bits equals the lane count: 64 bytes, 16 dwords or 8 qwords. */
static void rows_eq8(size_t rows) { cmp_int_rows(rows, GEN_I8, "quarn_mm512_set_epi8", 64, 0, eq8); }
static void rows_eq32(size_t rows) { cmp_int_rows(rows, GEN_I32, "quarn_mm512_set_epi32", 16, 0, eq32); }
/* with_k 1 adds the k1 = 0 edge row and random k1 on random rows, and prints k1 as the row's first
   field. */
static void rows_keq32(size_t rows) { cmp_int_rows(rows, GEN_I32, "quarn_mm512_set_epi32", 16, 1, keq32); }
static void rows_eq64(size_t rows) { cmp_int_rows(rows, GEN_I64, "quarn_mm512_set_epi64", 8, 0, eq64); }
static void rows_keq64(size_t rows) { cmp_int_rows(rows, GEN_I64, "quarn_mm512_set_epi64", 8, 1, keq64); }

static const gen_test tests[] = {
  { "mm512_cmpeq_epi8_mask", rows_eq8, "avx512bw" },
  { "mm512_cmpeq_epi32_mask", rows_eq32, "avx512f" },
  { "mm512_mask_cmpeq_epi32_mask", rows_keq32, "avx512f" },
  { "mm512_cmpeq_epi64_mask", rows_eq64, "avx512f" },
  { "mm512_mask_cmpeq_epi64_mask", rows_keq64, "avx512f" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "cmpeq", tests, GEN_ARRAY_LEN(tests));
}
