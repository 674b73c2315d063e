/* Pairwise intersection against the real instructions (AVX512_VP2INTERSECT;
 * a CPU without it skips these by name).  Lanes are drawn mostly from a
 * small pool, so values repeat within and across the two vectors, and the
 * pool holds 64-bit values that agree in one 32-bit half only. */
#include <immintrin.h>

#include "quarn/x86/avx512/2intersect.h"
#include "quarn/x86/avx512/loadu.h"
#include "test/verify/verify.h"

/* Entries come in pairs that share one 32-bit half and differ in the other. 0 and 0x100000000
   share a zero low half, 0xFFFFFFFF and UINT64_MAX share a low half of all ones, and 0 and
   0x8000000000000000 share a zero low half. An epi64 intersection must count such pairs as unequal
   even though one of their 32-bit halves matches. */
static const uint64_t pool[] = {
  0, 1, UINT64_C(0x100000000), UINT64_C(0x100000001), UINT64_MAX, UINT64_C(0xFFFFFFFF),
  UINT64_C(0xFFFFFFFF00000000), UINT64_C(0x8000000000000000), UINT64_C(0x80000000),
};

/* Fills one input as eight 64-bit lanes first, then may overwrite single 32-bit lanes, so repeats
   show up in both the epi32 and the epi64 view of the same bytes. The 128- and 256-bit cases load
   only the first 16 or 32 bytes, so their repeats come from fewer lanes. */
static void
fill_pool(verify_lanes *dst) {
  /* 64 bytes: 16 lanes of 32 bits or 8 of 64, whichever the operand reads */
  for (int i = 0; i < 8; i++)
    dst->u64[i] = gen_below(4) ? pool[gen_below(GEN_ARRAY_LEN(pool))] : gen_u64();
  /* The second pass runs when gen_below(2) is nonzero and picks only from pool[0..3]. Cut to 32
     bits those are 0, 1, 0 and 1 (0x100000000 becomes 0, 0x100000001 becomes 1), so it only ever
     writes 0 or 1, and equal 32-bit lanes across a and b become common. */
  if (gen_below(2))
    for (int i = 0; i < 16; i++)
      if (gen_below(2)) dst->u32[i] = (uint32_t) pool[gen_below(4)];
}

/* Defines ref_<name>. It runs the instruction with two mask locals, then stores k1 and k2 as lanes
   0 and 1 of the output viewed as m-bit integers. m is 16 only for the 512-bit epi32 form, whose
   16 lanes need 16 mask bits. Every other form has at most 8 lanes and uses 8-bit masks; the
   128-bit epi64 form, for example, can set only bits 0 and 1 of each. */
#define PAIR_(m, name, call)                                                             \
  static void ref_##name(VERIFY_ARGS) { __mmask##m k1, k2; call; out->u##m[0] = k1; out->u##m[1] = k2; }
/* The 128- and 256-bit intrinsic loads take __m128i or __m256i pointers, hence the casts of the
   byte view. The 512-bit load takes a plain pointer. */
PAIR_(8, mm_2intersect_epi32, _mm_2intersect_epi32(_mm_loadu_si128((const __m128i *) in[0].u8), _mm_loadu_si128((const __m128i *) in[1].u8), &k1, &k2))
PAIR_(8, mm_2intersect_epi64, _mm_2intersect_epi64(_mm_loadu_si128((const __m128i *) in[0].u8), _mm_loadu_si128((const __m128i *) in[1].u8), &k1, &k2))
PAIR_(8, mm256_2intersect_epi32, _mm256_2intersect_epi32(_mm256_loadu_si256((const __m256i *) in[0].u8), _mm256_loadu_si256((const __m256i *) in[1].u8), &k1, &k2))
PAIR_(8, mm256_2intersect_epi64, _mm256_2intersect_epi64(_mm256_loadu_si256((const __m256i *) in[0].u8), _mm256_loadu_si256((const __m256i *) in[1].u8), &k1, &k2))
PAIR_(16, mm512_2intersect_epi32, _mm512_2intersect_epi32(_mm512_loadu_si512(in[0].u8), _mm512_loadu_si512(in[1].u8), &k1, &k2))
PAIR_(8, mm512_2intersect_epi64, _mm512_2intersect_epi64(_mm512_loadu_si512(in[0].u8), _mm512_loadu_si512(in[1].u8), &k1, &k2))
#undef PAIR_

#define PAIR_(m, name, call)                                                             \
  static void lib_##name(VERIFY_ARGS) { quarn__mmask##m k1, k2; call; out->u##m[0] = k1; out->u##m[1] = k2; }
PAIR_(8, mm_2intersect_epi32, quarn_mm_2intersect_epi32(quarn_mm_loadu_epi32(in[0].u8), quarn_mm_loadu_epi32(in[1].u8), &k1, &k2))
PAIR_(8, mm_2intersect_epi64, quarn_mm_2intersect_epi64(quarn_mm_loadu_epi64(in[0].u8), quarn_mm_loadu_epi64(in[1].u8), &k1, &k2))
PAIR_(8, mm256_2intersect_epi32, quarn_mm256_2intersect_epi32(quarn_mm256_loadu_epi32(in[0].u8), quarn_mm256_loadu_epi32(in[1].u8), &k1, &k2))
PAIR_(8, mm256_2intersect_epi64, quarn_mm256_2intersect_epi64(quarn_mm256_loadu_epi64(in[0].u8), quarn_mm256_loadu_epi64(in[1].u8), &k1, &k2))
PAIR_(16, mm512_2intersect_epi32, quarn_mm512_2intersect_epi32(quarn_mm512_loadu_si512(in[0].u8), quarn_mm512_loadu_si512(in[1].u8), &k1, &k2))
PAIR_(8, mm512_2intersect_epi64, quarn_mm512_2intersect_epi64(quarn_mm512_loadu_si512(in[0].u8), quarn_mm512_loadu_si512(in[1].u8), &k1, &k2))
#undef PAIR_

/* The result is the two masks k1, k2 side by side. */
static const verify_case cases[] = {
  { "mm_2intersect_epi32", ref_mm_2intersect_epi32, lib_mm_2intersect_epi32,
    { VERIFY_IN_FILL(a, I32, 4, fill_pool), VERIFY_IN_FILL(b, I32, 4, fill_pool) }, VERIFY_OUT(M8, 2),
    "avx512vp2intersect avx512vl", NULL },
  { "mm_2intersect_epi64", ref_mm_2intersect_epi64, lib_mm_2intersect_epi64,
    { VERIFY_IN_FILL(a, I64, 2, fill_pool), VERIFY_IN_FILL(b, I64, 2, fill_pool) }, VERIFY_OUT(M8, 2),
    "avx512vp2intersect avx512vl", NULL },
  { "mm256_2intersect_epi32", ref_mm256_2intersect_epi32, lib_mm256_2intersect_epi32,
    { VERIFY_IN_FILL(a, I32, 8, fill_pool), VERIFY_IN_FILL(b, I32, 8, fill_pool) }, VERIFY_OUT(M8, 2),
    "avx512vp2intersect avx512vl", NULL },
  { "mm256_2intersect_epi64", ref_mm256_2intersect_epi64, lib_mm256_2intersect_epi64,
    { VERIFY_IN_FILL(a, I64, 4, fill_pool), VERIFY_IN_FILL(b, I64, 4, fill_pool) }, VERIFY_OUT(M8, 2),
    "avx512vp2intersect avx512vl", NULL },
  { "mm512_2intersect_epi32", ref_mm512_2intersect_epi32, lib_mm512_2intersect_epi32,
    { VERIFY_IN_FILL(a, I32, 16, fill_pool), VERIFY_IN_FILL(b, I32, 16, fill_pool) }, VERIFY_OUT(M16, 2),
    "avx512vp2intersect", NULL },
  { "mm512_2intersect_epi64", ref_mm512_2intersect_epi64, lib_mm512_2intersect_epi64,
    { VERIFY_IN_FILL(a, I64, 8, fill_pool), VERIFY_IN_FILL(b, I64, 8, fill_pool) }, VERIFY_OUT(M8, 2),
    "avx512vp2intersect", NULL },
};

/* Hands the case table and its length to verify_main, under a label made by joining the file's
   name and VERIFY_BUILD as string literals. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/2intersect " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
