/* Pairwise adds of two 64-bit vectors against the real instructions, bit
 * for bit. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/padd.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Result lanes take adjacent pairs of a first and then of b; for s16 that is [a0+a1, a2+a3, b0+b1,
   b2+b3]. Sums stay at lane width and wrap, so 32767 + 1 gives -32768. */
static void ref_vpadd_s16(VERIFY_ARGS) { vst1_s16(out->i16, vpadd_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
/* With two lanes each, s32 gives [a0+a1, b0+b1], so [1, 2] and [3, 4] become [3, 7]. */
static void ref_vpadd_s32(VERIFY_ARGS) { vst1_s32(out->i32, vpadd_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
static void ref_vpadd_u16(VERIFY_ARGS) { vst1_u16(out->u16, vpadd_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vpadd_u32(VERIFY_ARGS) { vst1_u32(out->u32, vpadd_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
#endif

/* The wrappers keep in[0] as the first operand, since it fills the low half of the result. */
static void lib_vpadd_s16(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vpadd_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16))); }
static void lib_vpadd_s32(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vpadd_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32))); }
static void lib_vpadd_u16(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vpadd_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16))); }
static void lib_vpadd_u32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vpadd_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32))); }

/* Inputs and output share type and lane count, because pairwise add neither widens nor narrows. */
static const verify_case cases[] = {
  { "vpadd_s16", VERIFY_NEON_REF(ref_vpadd_s16), lib_vpadd_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vpadd_s32", VERIFY_NEON_REF(ref_vpadd_s32), lib_vpadd_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vpadd_u16", VERIFY_NEON_REF(ref_vpadd_u16), lib_vpadd_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vpadd_u32", VERIFY_NEON_REF(ref_vpadd_u32), lib_vpadd_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
};

/* verify_main gets the whole table, and the label is joined with VERIFY_BUILD at compile time. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/padd " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
