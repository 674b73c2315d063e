/* 32-bit leading-zero counts against the real instruction.  Random lanes
 * have a random width, so every count from 0 to 32 turns up, and a quarter
 * of them are all ones below their top bit (2^n - 1: the values a float
 * conversion would round up to the next power of two). */
#include <immintrin.h>

#include "quarn/x86/avx512/lzcnt.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

static void
fill_lz(verify_lanes *dst) {
  for (int i = 0; i < 4; i++) {
    unsigned width = (unsigned) gen_below(33);
    uint32_t x = width == 0 ? 0 : (uint32_t) (gen_u64() >> (64 - width));
    if (width > 0 && gen_below(4) == 0) x = (uint32_t) ((UINT64_C(1) << width) - 1);
    dst->u32[i] = x;
  }
}

static void fill_mask8(verify_lanes *dst) { dst->u8[0] = (uint8_t) gen_mask(8); }

static void ref_mm_lzcnt_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_lzcnt_epi32(_mm_loadu_si128((const __m128i *) &in[0]))); }
static void lib_mm_lzcnt_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_lzcnt_epi32(quarn_mm_loadu_epi8(&in[0]))); }
static void ref_mm_mask_lzcnt_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_lzcnt_epi32(_mm_loadu_si128((const __m128i *) &in[0]), in[1].u8[0], _mm_loadu_si128((const __m128i *) &in[2]))); }
static void lib_mm_mask_lzcnt_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_lzcnt_epi32(quarn_mm_loadu_epi8(&in[0]), in[1].u8[0], quarn_mm_loadu_epi8(&in[2]))); }
static void ref_mm_maskz_lzcnt_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_lzcnt_epi32(in[0].u8[0], _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maskz_lzcnt_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_lzcnt_epi32(in[0].u8[0], quarn_mm_loadu_epi8(&in[1]))); }

static const verify_case cases[] = {
  { "mm_lzcnt_epi32", ref_mm_lzcnt_epi32, lib_mm_lzcnt_epi32,
    { VERIFY_IN_FILL(a, I32, 4, fill_lz) }, VERIFY_OUT(I32, 4), "avx512cd avx512vl", NULL },
  { "mm_mask_lzcnt_epi32", ref_mm_mask_lzcnt_epi32, lib_mm_mask_lzcnt_epi32,
    { VERIFY_IN(src, I32, 4), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN_FILL(a, I32, 4, fill_lz) }, VERIFY_OUT(I32, 4), "avx512cd avx512vl", NULL },
  { "mm_maskz_lzcnt_epi32", ref_mm_maskz_lzcnt_epi32, lib_mm_maskz_lzcnt_epi32,
    { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN_FILL(a, I32, 4, fill_lz) }, VERIFY_OUT(I32, 4), "avx512cd avx512vl", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/lzcnt " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
