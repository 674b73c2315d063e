/* Mask shifts against the real instructions for every count 0..255 (the
 * instruction's 8-bit immediate), counts at and past the width included.
 * quarn gets the count as a plain value, so its out-of-range branch runs
 * here. */
#include <immintrin.h>

#include "quarn/x86/avx512/kshift.h"
#include "test/verify/verify.h"
#include "tools/gen/x86/kshift-imm.h"

/* A count in 0..255, every value an 8-bit immediate can hold. The widths run from 8 to 64, so for
   mask8 248 of the 256 counts are at or past the width, and for mask64 192 are. */
static void fill_count(verify_lanes *dst) { dst->u32[0] = (uint32_t) gen_below(256); }

/* The intrinsic needs a constant count, so a run-time count is matched to a constant through the
   cases that KSHIFT_IMM_SWITCH_ expands to. */
static __mmask8
imm_kshiftli_mask8(__mmask8 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftli_mask8, a)
  }
  /* Reached only when no case of the switch returned for count. */
  abort();
}
/* The mask comes from the first lane of in[0] at the mask's width, the count from in[1].u32[0].
   For example, a = 0x81 with count 1 gives 0x02, because the top bit leaves the 8-bit mask. */
static void ref_kshiftli_mask8(VERIFY_ARGS) { out->u8[0] = imm_kshiftli_mask8(in[0].u8[0], in[1].u32[0]); }
/* The library gets the count as an ordinary value, so it must produce the instruction's all-zero
   mask itself for every count of 8 and above. */
static void lib_kshiftli_mask8(VERIFY_ARGS) { out->u8[0] = quarn_kshiftli_mask8(in[0].u8[0], in[1].u32[0]); }

static __mmask16
imm_kshiftli_mask16(__mmask16 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftli_mask16, a)
  }
  abort();
}
/* At 16 bits, 0x8001 shifted left by 15 leaves 0x8000; by 16 or more it leaves 0. */
static void ref_kshiftli_mask16(VERIFY_ARGS) { out->u16[0] = imm_kshiftli_mask16(in[0].u16[0], in[1].u32[0]); }
static void lib_kshiftli_mask16(VERIFY_ARGS) { out->u16[0] = quarn_kshiftli_mask16(in[0].u16[0], in[1].u32[0]); }

static __mmask32
imm_kshiftli_mask32(__mmask32 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftli_mask32, a)
  }
  abort();
}
/* The 32-bit mask sits in u32[0], so both the mask and the count are read from 32-bit lanes. */
static void ref_kshiftli_mask32(VERIFY_ARGS) { out->u32[0] = imm_kshiftli_mask32(in[0].u32[0], in[1].u32[0]); }
static void lib_kshiftli_mask32(VERIFY_ARGS) { out->u32[0] = quarn_kshiftli_mask32(in[0].u32[0], in[1].u32[0]); }

static __mmask64
imm_kshiftli_mask64(__mmask64 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftli_mask64, a)
  }
  abort();
}
/* Counts 64..255 clear the whole 64-bit mask; a count of 63 keeps only bit 0, moved to bit 63. */
static void ref_kshiftli_mask64(VERIFY_ARGS) { out->u64[0] = imm_kshiftli_mask64(in[0].u64[0], in[1].u32[0]); }
static void lib_kshiftli_mask64(VERIFY_ARGS) { out->u64[0] = quarn_kshiftli_mask64(in[0].u64[0], in[1].u32[0]); }

static __mmask8
imm_kshiftri_mask8(__mmask8 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftri_mask8, a)
  }
  abort();
}
/* Right shifts fill with zeros from the top: 0x80 shifted by 7 gives 0x01, and by 8 gives 0. */
static void ref_kshiftri_mask8(VERIFY_ARGS) { out->u8[0] = imm_kshiftri_mask8(in[0].u8[0], in[1].u32[0]); }
static void lib_kshiftri_mask8(VERIFY_ARGS) { out->u8[0] = quarn_kshiftri_mask8(in[0].u8[0], in[1].u32[0]); }

static __mmask16
imm_kshiftri_mask16(__mmask16 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftri_mask16, a)
  }
  abort();
}
/* At 16 bits, 0x8000 shifted right by 15 gives 1, and any count from 16 up gives 0. */
static void ref_kshiftri_mask16(VERIFY_ARGS) { out->u16[0] = imm_kshiftri_mask16(in[0].u16[0], in[1].u32[0]); }
static void lib_kshiftri_mask16(VERIFY_ARGS) { out->u16[0] = quarn_kshiftri_mask16(in[0].u16[0], in[1].u32[0]); }

static __mmask32
imm_kshiftri_mask32(__mmask32 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftri_mask32, a)
  }
  abort();
}
/* 32-bit right shifts, zero from a count of 32. */
static void ref_kshiftri_mask32(VERIFY_ARGS) { out->u32[0] = imm_kshiftri_mask32(in[0].u32[0], in[1].u32[0]); }
static void lib_kshiftri_mask32(VERIFY_ARGS) { out->u32[0] = quarn_kshiftri_mask32(in[0].u32[0], in[1].u32[0]); }

static __mmask64
imm_kshiftri_mask64(__mmask64 a, unsigned int count) {
  switch (count) {
    KSHIFT_IMM_SWITCH_(_kshiftri_mask64, a)
  }
  abort();
}
/* 64-bit right shifts: 2^63 shifted by 63 gives 1, and by 64 gives 0. */
static void ref_kshiftri_mask64(VERIFY_ARGS) { out->u64[0] = imm_kshiftri_mask64(in[0].u64[0], in[1].u32[0]); }
static void lib_kshiftri_mask64(VERIFY_ARGS) { out->u64[0] = quarn_kshiftri_mask64(in[0].u64[0], in[1].u32[0]); }

/* Feature strings follow the mask width: 8-bit shifts need avx512dq, 16-bit ones avx512f, and 32-
   and 64-bit ones avx512bw. */
static const verify_case cases[] = {
  { "kshiftli_mask8", ref_kshiftli_mask8, lib_kshiftli_mask8, { VERIFY_IN(a, U8, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U8, 1), "avx512dq", NULL },
  { "kshiftli_mask16", ref_kshiftli_mask16, lib_kshiftli_mask16, { VERIFY_IN(a, U16, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U16, 1), "avx512f", NULL },
  { "kshiftli_mask32", ref_kshiftli_mask32, lib_kshiftli_mask32, { VERIFY_IN(a, U32, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U32, 1), "avx512bw", NULL },
  { "kshiftli_mask64", ref_kshiftli_mask64, lib_kshiftli_mask64, { VERIFY_IN(a, U64, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U64, 1), "avx512bw", NULL },
  { "kshiftri_mask8", ref_kshiftri_mask8, lib_kshiftri_mask8, { VERIFY_IN(a, U8, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U8, 1), "avx512dq", NULL },
  { "kshiftri_mask16", ref_kshiftri_mask16, lib_kshiftri_mask16, { VERIFY_IN(a, U16, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U16, 1), "avx512f", NULL },
  { "kshiftri_mask32", ref_kshiftri_mask32, lib_kshiftri_mask32, { VERIFY_IN(a, U32, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U32, 1), "avx512bw", NULL },
  { "kshiftri_mask64", ref_kshiftri_mask64, lib_kshiftri_mask64, { VERIFY_IN(a, U64, 1), VERIFY_IN_FILL(count, U32, 1, fill_count) }, VERIFY_OUT(U64, 1), "avx512bw", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/kshift " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
