/* Arithmetic right shift by a count vector against the real instruction:
 * only the low 64 bits count; counts past 15 act as 15. */
#include "quarn/x86/avx512/sra.h"
#include "test/verify/x86/shift.h"

static void ref_mm512_sra_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_sra_epi16(_mm512_loadu_si512(in), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm512_sra_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_sra_epi16(quarn_mm512_loadu_si512(in), quarn_mm_loadu_epi64(&in[1]))); }

static const verify_case cases[] = {
  { "mm512_sra_epi16", ref_mm512_sra_epi16, lib_mm512_sra_epi16, { VERIFY_IN(a, I16, 32), VERIFY_IN_FILL_EDGES(count, U64, 2, shift_fill_vec, shift_vec_edges) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/sra " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
