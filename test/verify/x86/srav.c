/* Per-lane arithmetic right shift of 16-bit lanes against the real
 * instruction (counts past 15 act as 15 in their lane). */
#include "quarn/x86/avx512/srav.h"
#include "test/verify/x86/shift.h"

static void ref_mm512_srav_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_srav_epi16(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_srav_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_srav_epi16(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }

/* Each target's path on its own, whichever this build takes: the 128-bit
 * block on every quarter (SSE2, AArch64) and the 256-bit block on 32-bit
 * lane pairs on each half (AVX2 without AVX-512BW). */
static void lib_mm512_srav_epi16_quarters(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_x86_quarters_epi_(quarn_x86_srav_epi16_quarter_, quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
static void lib_mm512_srav_epi16_pairs(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_x86_halves512_epi_(quarn_x86_srav_epi16_pairs_, quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }

static const verify_case cases[] = {
  { "mm512_srav_epi16", ref_mm512_srav_epi16, lib_mm512_srav_epi16, { VERIFY_IN(a, I16, 32), VERIFY_IN_FILL_EDGES(b, I16, 32, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_srav_epi16 quarters", ref_mm512_srav_epi16, lib_mm512_srav_epi16_quarters, { VERIFY_IN(a, I16, 32), VERIFY_IN_FILL_EDGES(b, I16, 32, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_srav_epi16 pairs", ref_mm512_srav_epi16, lib_mm512_srav_epi16_pairs, { VERIFY_IN(a, I16, 32), VERIFY_IN_FILL_EDGES(b, I16, 32, shift_fill_lanes16, shift_lane16_edges) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/srav " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
