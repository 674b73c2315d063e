/* Immediate arithmetic right shift against the real instruction, the count
 * passed at run time to both (counts past 15, and int counts that are
 * negative, act as 15). */
#include "quarn/x86/avx512/srai.h"
#include "test/verify/x86/shift.h"

static void ref_mm512_srai_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srai_epi16(_mm512_loadu_si512(in), in[1].u32[0])); }
static void lib_mm512_srai_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srai_epi16(quarn_mm512_loadu_si512(in), (int) in[1].u32[0])); }

static const verify_case cases[] = {
  { "mm512_srai_epi16", ref_mm512_srai_epi16, lib_mm512_srai_epi16, { VERIFY_IN(a, I16, 32), VERIFY_IN_FILL_EDGES(count, U32, 1, shift_fill_imm, shift_imm_edges) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/srai " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
