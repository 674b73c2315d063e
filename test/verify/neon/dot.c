/* 8-bit dot products against the real instructions (Armv8.2 dot product
 * extension). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/dot.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each 32-bit lane i of r gains the sum of the four products of bytes 4i to 4i+3 of a and b. For
   example, r lane 0 of 10, with a bytes 1,2,3,4 and b bytes all 1, gives 20. */
static void ref_vdot_s32(VERIFY_ARGS) { vst1_s32(out->i32, vdot_s32(vld1_s32(in[0].i32), vld1_s8(in[1].i8), vld1_s8(in[2].i8))); }
static void ref_vdot_u32(VERIFY_ARGS) { vst1_u32(out->u32, vdot_u32(vld1_u32(in[0].u32), vld1_u8(in[1].u8), vld1_u8(in[2].u8))); }
/* The q forms do the same over four 32-bit lanes and 16 bytes per operand. */
static void ref_vdotq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vdotq_s32(vld1q_s32(in[0].i32), vld1q_s8(in[1].i8), vld1q_s8(in[2].i8))); }
static void ref_vdotq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vdotq_u32(vld1q_u32(in[0].u32), vld1q_u8(in[1].u8), vld1q_u8(in[2].u8))); }
#endif

/* Library wrappers load r, a and b from in[0], in[1] and in[2] in the same order as the reference. */
static void lib_vdot_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vdot_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s8(in[1].i8), quarn_vld1_s8(in[2].i8)));
}
static void lib_vdot_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vdot_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u8(in[1].u8), quarn_vld1_u8(in[2].u8)));
}
static void lib_vdotq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vdotq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s8(in[1].i8), quarn_vld1q_s8(in[2].i8)));
}
static void lib_vdotq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vdotq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u8(in[1].u8), quarn_vld1q_u8(in[2].u8)));
}

/* Each case has three inputs: the accumulator r, and a and b with four bytes per output lane. The
   "dotprod" entry ties the case to the dot product extension. */
static const verify_case cases[] = {
  { "vdot_s32", VERIFY_NEON_REF(ref_vdot_s32), lib_vdot_s32, { VERIFY_IN(r, I32, 2), VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(I32, 2), "dotprod", NULL },
  { "vdot_u32", VERIFY_NEON_REF(ref_vdot_u32), lib_vdot_u32, { VERIFY_IN(r, U32, 2), VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U32, 2), "dotprod", NULL },
  { "vdotq_s32", VERIFY_NEON_REF(ref_vdotq_s32), lib_vdotq_s32, { VERIFY_IN(r, I32, 4), VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I32, 4), "dotprod", NULL },
  { "vdotq_u32", VERIFY_NEON_REF(ref_vdotq_u32), lib_vdotq_u32, { VERIFY_IN(r, U32, 4), VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U32, 4), "dotprod", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/dot " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
