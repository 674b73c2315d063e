/* Signed and unsigned byte compares (cmpge) to masks against the real
 * instructions, with lanes of b copied from a where `same` says so (see
 * cmp-int.h). */
#include "quarn/x86/avx512/cmpge.h"
#include "test/verify/x86/cmp-int.h"

CMP_INT_PAIR_(mm512_cmpge_epi8_mask, 1, u64)
CMP_INT_PAIR_(mm512_cmpge_epu8_mask, 1, u64)

static const verify_case cases[] = {
  { "mm512_cmpge_epi8_mask", ref_mm512_cmpge_epi8_mask, lib_mm512_cmpge_epi8_mask, { VERIFY_IN(a, I8, 64), VERIFY_IN(b, I8, 64), VERIFY_IN(same, M64, 1) }, VERIFY_OUT(M64, 1), "avx512bw", NULL },
  { "mm512_cmpge_epu8_mask", ref_mm512_cmpge_epu8_mask, lib_mm512_cmpge_epu8_mask, { VERIFY_IN(a, U8, 64), VERIFY_IN(b, U8, 64), VERIFY_IN(same, M64, 1) }, VERIFY_OUT(M64, 1), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/cmpge " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
