/* Halving subtracts against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/hsub.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The references load both operands, apply the halving subtract and store the result. Each lane is
   (a - b) >> 1, formed without overflow in the difference and rounded toward minus infinity. For
   s8, 5 and 2 give 1, 2 and 5 give -2, and -128 and 127 give -128. */
static void ref_vhsub_s8(VERIFY_ARGS) { vst1_s8(out->i8, vhsub_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8))); }
static void ref_vhsub_s16(VERIFY_ARGS) { vst1_s16(out->i16, vhsub_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vhsub_s32(VERIFY_ARGS) { vst1_s32(out->i32, vhsub_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
/* Unsigned lanes keep only the low bits of the halved difference. vhsub_u8 of 0 and 1 is (0 - 1)
   >> 1 = -1, stored as 255. */
static void ref_vhsub_u8(VERIFY_ARGS) { vst1_u8(out->u8, vhsub_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vhsub_u16(VERIFY_ARGS) { vst1_u16(out->u16, vhsub_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vhsub_u32(VERIFY_ARGS) { vst1_u32(out->u32, vhsub_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
/* The q forms apply the same per-lane rule across a 128-bit vector, sixteen lanes for s8. */
static void ref_vhsubq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vhsubq_s8(vld1q_s8(in[0].i8), vld1q_s8(in[1].i8))); }
static void ref_vhsubq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vhsubq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16))); }
static void ref_vhsubq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vhsubq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32))); }
static void ref_vhsubq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vhsubq_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8))); }
static void ref_vhsubq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vhsubq_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16))); }
static void ref_vhsubq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vhsubq_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32))); }
#endif

/* The library bodies follow the references operand for operand, with in[0] as the minuend and
   in[1] as the subtrahend. Swapping them changes the sign and, through the rounding, the
   magnitude: 5 and 2 give 1, but 2 and 5 give -2. */
static void lib_vhsub_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vhsub_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8)));
}
static void lib_vhsub_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vhsub_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vhsub_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vhsub_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}
/* For unsigned lanes the library must reproduce the wrap shown above: 0 minus 1 halved gives 255
   in a u8 lane, not 0. */
static void lib_vhsub_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vhsub_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vhsub_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vhsub_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16)));
}
static void lib_vhsub_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vhsub_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32)));
}
static void lib_vhsubq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vhsubq_s8(quarn_vld1q_s8(in[0].i8), quarn_vld1q_s8(in[1].i8)));
}
static void lib_vhsubq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vhsubq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16)));
}
static void lib_vhsubq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vhsubq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32)));
}
static void lib_vhsubq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vhsubq_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8)));
}
static void lib_vhsubq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vhsubq_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vhsubq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vhsubq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32)));
}

/* Only 8, 16 and 32-bit lanes appear, since NEON defines no 64-bit halving subtract. Operands a
   and b have the same lane type and count as the output. With no float cases, every output keeps
   its input type. */
static const verify_case cases[] = {
  { "vhsub_s8", VERIFY_NEON_REF(ref_vhsub_s8), lib_vhsub_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vhsub_s16", VERIFY_NEON_REF(ref_vhsub_s16), lib_vhsub_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vhsub_s32", VERIFY_NEON_REF(ref_vhsub_s32), lib_vhsub_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vhsub_u8", VERIFY_NEON_REF(ref_vhsub_u8), lib_vhsub_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vhsub_u16", VERIFY_NEON_REF(ref_vhsub_u16), lib_vhsub_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vhsub_u32", VERIFY_NEON_REF(ref_vhsub_u32), lib_vhsub_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vhsubq_s8", VERIFY_NEON_REF(ref_vhsubq_s8), lib_vhsubq_s8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vhsubq_s16", VERIFY_NEON_REF(ref_vhsubq_s16), lib_vhsubq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vhsubq_s32", VERIFY_NEON_REF(ref_vhsubq_s32), lib_vhsubq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vhsubq_u8", VERIFY_NEON_REF(ref_vhsubq_u8), lib_vhsubq_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vhsubq_u16", VERIFY_NEON_REF(ref_vhsubq_u16), lib_vhsubq_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vhsubq_u32", VERIFY_NEON_REF(ref_vhsubq_u32), lib_vhsubq_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* Runs the cases through verify_main under the title neon/hsub followed by VERIFY_BUILD and
     returns its status. */
  return verify_main(argc, argv, "neon/hsub " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
