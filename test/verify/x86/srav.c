/* Per-lane arithmetic right shift of 16-bit lanes against the real
 * instruction (counts past 15 act as 15 in their lane). */
#include "quarn/x86/avx512/srav.h"
#include "test/verify/x86/shift.h"

static void ref_mm512_srav_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srav_epi16(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_srav_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srav_epi16(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }

static const verify_case cases[] = {
  { "mm512_srav_epi16", ref_mm512_srav_epi16, lib_mm512_srav_epi16, { VERIFY_IN(a, I16, 32), VERIFY_IN_FILL_EDGES(b, I16, 32, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/srav " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
