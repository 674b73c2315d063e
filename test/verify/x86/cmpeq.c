/* Integer equality compares to masks against the real instructions, with
 * lanes of b copied from a where `same` says so (see cmp-int.h). */
#include "quarn/x86/avx512/cmpeq.h"
#include "test/verify/x86/cmp-int.h"

/* Lane size sets how many bits of `same` are used and which output view holds the mask. 64 byte
   lanes use all 64 bits and u64, 16 dword lanes use bits 0..15 and u16, and 8 qword lanes use bits
   0..7 and u8. */
CMP_INT_PAIR_(mm512_cmpeq_epi8_mask, 1, u64)
CMP_INT_PAIR_(mm512_cmpeq_epi32_mask, 4, u16)
CMP_INT_PAIR_(mm512_cmpeq_epi64_mask, 8, u8)

static void
ref_mm512_mask_cmpeq_epi32_mask(VERIFY_ARGS) {
  /* The masked form takes a write mask, so it is written out by hand. A lane whose bit in in[3],
     the k1 input, is clear reports 0 even when equal; with every lane equal, k1 = 0x0001 gives
     0x0001. */
  unsigned char a[64], b[64];
  cmp_int_operands(in, 4, a, b);
  out->u16[0] = _mm512_mask_cmpeq_epi32_mask(in[3].u16[0], _mm512_loadu_si512(a), _mm512_loadu_si512(b));
}
static void
lib_mm512_mask_cmpeq_epi32_mask(VERIFY_ARGS) {
  unsigned char a[64], b[64];
  cmp_int_operands(in, 4, a, b);
  out->u16[0] = quarn_mm512_mask_cmpeq_epi32_mask(in[3].u16[0], quarn_mm512_loadu_si512(a), quarn_mm512_loadu_si512(b));
}
/* Same as the dword version with 8 lanes, so k1 and the result are 8-bit and only bits 0..7 of
   `same` matter. */
static void
ref_mm512_mask_cmpeq_epi64_mask(VERIFY_ARGS) {
  unsigned char a[64], b[64];
  cmp_int_operands(in, 8, a, b);
  out->u8[0] = _mm512_mask_cmpeq_epi64_mask(in[3].u8[0], _mm512_loadu_si512(a), _mm512_loadu_si512(b));
}
static void
lib_mm512_mask_cmpeq_epi64_mask(VERIFY_ARGS) {
  unsigned char a[64], b[64];
  cmp_int_operands(in, 8, a, b);
  out->u8[0] = quarn_mm512_mask_cmpeq_epi64_mask(in[3].u8[0], quarn_mm512_loadu_si512(a), quarn_mm512_loadu_si512(b));
}

/* Each case lists `same` as a mask of the lane count. The masked forms add k1 as a fourth input,
   read as in[3]. */
static const verify_case cases[] = {
  { "mm512_cmpeq_epi8_mask", ref_mm512_cmpeq_epi8_mask, lib_mm512_cmpeq_epi8_mask, { VERIFY_IN(a, I8, 64), VERIFY_IN(b, I8, 64), VERIFY_IN(same, M64, 1) }, VERIFY_OUT(M64, 1), "avx512bw", NULL },
  { "mm512_cmpeq_epi32_mask", ref_mm512_cmpeq_epi32_mask, lib_mm512_cmpeq_epi32_mask, { VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16), VERIFY_IN(same, M16, 1) }, VERIFY_OUT(M16, 1), "avx512f", NULL },
  { "mm512_mask_cmpeq_epi32_mask", ref_mm512_mask_cmpeq_epi32_mask, lib_mm512_mask_cmpeq_epi32_mask, { VERIFY_IN(a, I32, 16), VERIFY_IN(b, I32, 16), VERIFY_IN(same, M16, 1), VERIFY_IN(k1, M16, 1) }, VERIFY_OUT(M16, 1), "avx512f", NULL },
  { "mm512_cmpeq_epi64_mask", ref_mm512_cmpeq_epi64_mask, lib_mm512_cmpeq_epi64_mask, { VERIFY_IN(a, I64, 8), VERIFY_IN(b, I64, 8), VERIFY_IN(same, M8, 1) }, VERIFY_OUT(M8, 1), "avx512f", NULL },
  { "mm512_mask_cmpeq_epi64_mask", ref_mm512_mask_cmpeq_epi64_mask, lib_mm512_mask_cmpeq_epi64_mask, { VERIFY_IN(a, I64, 8), VERIFY_IN(b, I64, 8), VERIFY_IN(same, M8, 1), VERIFY_IN(k1, M8, 1) }, VERIFY_OUT(M8, 1), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/cmpeq " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
