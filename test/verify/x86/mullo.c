/* Low-half multiplies of 16- and 32-bit lanes against the real
 * instructions, the masked forms with masks over all 16 bits. */
#include <immintrin.h>

#include "quarn/x86/avx512/mullo.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Pairs 512-bit low-half multiplies, in plain, merge-masked and zero-masked forms, from the
   intrinsics and from quarn_. Each function loads its vector slots, multiplies lane by lane and
   stores the result into out. fill_mask16 supplies the mask slot of the two masked cases, and main
   runs the cases table through verify_main. */
static void fill_mask16(verify_lanes *dst) { dst->u16[0] = (uint16_t) gen_mask(16); }

/* Each 16-bit lane keeps the low 16 bits of the full product: 300 * 300 = 90000 = 0x15F90, which
   stores 0x5F90, or 24464. */
static void ref_mm512_mullo_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mullo_epi16(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_mullo_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mullo_epi16(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
/* Keeps the low 32 bits of each product, which are the same whether the lanes are read as signed
   or unsigned. */
static void ref_mm512_mullo_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mullo_epi32(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_mullo_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mullo_epi32(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
/* The slots are src, k, a and b in that order. Lanes whose bit is clear keep src, and the 16 lanes
   use every bit of the u16 mask. */
static void ref_mm512_mask_mullo_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mask_mullo_epi32(_mm512_loadu_si512(&in[0]), in[1].u16[0], _mm512_loadu_si512(&in[2]), _mm512_loadu_si512(&in[3]))); }
static void lib_mm512_mask_mullo_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mask_mullo_epi32(quarn_mm512_loadu_si512(&in[0]), in[1].u16[0], quarn_mm512_loadu_si512(&in[2]), quarn_mm512_loadu_si512(&in[3]))); }
/* In the zero-masked form, slot 0 is the mask, followed by a and b, and lanes whose bit is clear
   come out as 0. */
static void ref_mm512_maskz_mullo_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maskz_mullo_epi32(in[0].u16[0], _mm512_loadu_si512(&in[1]), _mm512_loadu_si512(&in[2]))); }
static void lib_mm512_maskz_mullo_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maskz_mullo_epi32(in[0].u16[0], quarn_mm512_loadu_si512(&in[1]), quarn_mm512_loadu_si512(&in[2]))); }

static const verify_case cases[] = {
  { "mm512_mullo_epi16", ref_mm512_mullo_epi16, lib_mm512_mullo_epi16,
    { VERIFY_IN(a, I16, 32), VERIFY_IN(b, I16, 32) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_mullo_epi32", ref_mm512_mullo_epi32, lib_mm512_mullo_epi32,
    { VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_mask_mullo_epi32", ref_mm512_mask_mullo_epi32, lib_mm512_mask_mullo_epi32,
    { VERIFY_IN(src, I32, 16), VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_maskz_mullo_epi32", ref_mm512_maskz_mullo_epi32, lib_mm512_maskz_mullo_epi32,
    { VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
};

/* Runs the four cases through verify_main under the name x86/mullo joined to VERIFY_BUILD, and
   returns its result as the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/mullo " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
