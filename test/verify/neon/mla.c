/* Lane-wise 128-bit multiply-accumulates against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/mla.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* vmlaq computes in[0] + in[1] * in[2] lane by lane, keeping only the low bits: with a = 1 and b =
   c = 300 the product 90000 wraps to 24464 in 16 bits and the lane becomes 24465. Only the first
   operand is the addend, so the reference and library wrappers must pass the three inputs in the
   same order. */
static void ref_vmlaq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vmlaq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16), vld1q_s16(in[2].i16))); }
static void ref_vmlaq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vmlaq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32), vld1q_s32(in[2].i32))); }
static void ref_vmlaq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vmlaq_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16), vld1q_u16(in[2].u16))); }
static void ref_vmlaq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vmlaq_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32), vld1q_u32(in[2].u32))); }
#endif

static void lib_vmlaq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vmlaq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16), quarn_vld1q_s16(in[2].i16)));
}
static void lib_vmlaq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vmlaq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32), quarn_vld1q_s32(in[2].i32)));
}
static void lib_vmlaq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vmlaq_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16), quarn_vld1q_u16(in[2].u16)));
}
static void lib_vmlaq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vmlaq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32), quarn_vld1q_u32(in[2].u32)));
}

/* No row gives an acceptance function, so the integer lanes must agree exactly; each of the three
   inputs has as many lanes as the output. */
static const verify_case cases[] = {
  { "vmlaq_s16", VERIFY_NEON_REF(ref_vmlaq_s16), lib_vmlaq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8), VERIFY_IN(c, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vmlaq_s32", VERIFY_NEON_REF(ref_vmlaq_s32), lib_vmlaq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4), VERIFY_IN(c, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vmlaq_u16", VERIFY_NEON_REF(ref_vmlaq_u16), lib_vmlaq_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8), VERIFY_IN(c, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vmlaq_u32", VERIFY_NEON_REF(ref_vmlaq_u32), lib_vmlaq_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4), VERIFY_IN(c, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The exit status is whatever verify_main returns for these four rows. */
  return verify_main(argc, argv, "neon/mla " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
