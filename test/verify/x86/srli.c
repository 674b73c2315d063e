/* Immediate logical right shifts against the real instructions, the count
 * passed at run time to both (counts far past the width included). */
#include "quarn/x86/avx512/srli.h"
#include "test/verify/x86/shift.h"

/* Reference and library wrappers share one layout: the vector a is loaded from in[0] and the count
   is taken at run time from the first 32-bit word of in[1]. One compiled case therefore covers
   every count the generator draws, including those at or past the lane width. */
static void ref_mm512_srli_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srli_epi16(_mm512_loadu_si512(in), in[1].u32[0])); }
static void lib_mm512_srli_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srli_epi16(quarn_mm512_loadu_si512(in), in[1].u32[0])); }
static void ref_mm512_srli_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srli_epi32(_mm512_loadu_si512(in), in[1].u32[0])); }
static void lib_mm512_srli_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srli_epi32(quarn_mm512_loadu_si512(in), in[1].u32[0])); }
static void ref_mm512_srli_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srli_epi64(_mm512_loadu_si512(in), in[1].u32[0])); }
static void lib_mm512_srli_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srli_epi64(quarn_mm512_loadu_si512(in), in[1].u32[0])); }

/* Each count comes from shift_fill_imm or from the shift_imm_edges list. The 16-bit form needs
   avx512bw, while the 32- and 64-bit forms need only avx512f. */
static const verify_case cases[] = {
  { "mm512_srli_epi16", ref_mm512_srli_epi16, lib_mm512_srli_epi16, { VERIFY_IN(a, U16, 32), VERIFY_IN_FILL_EDGES(count, U32, 1, shift_fill_imm, shift_imm_edges) }, VERIFY_OUT(U16, 32), "avx512bw", NULL },
  { "mm512_srli_epi32", ref_mm512_srli_epi32, lib_mm512_srli_epi32, { VERIFY_IN(a, U32, 16), VERIFY_IN_FILL_EDGES(count, U32, 1, shift_fill_imm, shift_imm_edges) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_srli_epi64", ref_mm512_srli_epi64, lib_mm512_srli_epi64, { VERIFY_IN(a, U64, 8), VERIFY_IN_FILL_EDGES(count, U32, 1, shift_fill_imm, shift_imm_edges) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  /* GEN_ARRAY_LEN keeps the case count in step with the table, and VERIFY_BUILD must expand to a
     string literal to join the suite name. */
  return verify_main(argc, argv, "x86/srli " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
