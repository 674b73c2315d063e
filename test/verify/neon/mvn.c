/* Bitwise not against the real instructions: the bits must match
 * exactly. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/mvn.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* These references exist only when VERIFY_NEON_REFERENCE is defined. Each one loads in[0], inverts
   every bit and stores the result to out with the same lane type and count. */
static void ref_vmvn_s8(VERIFY_ARGS) { vst1_s8(out->i8, vmvn_s8(vld1_s8(in[0].i8))); }
/* In signed lanes inverting gives -x - 1, so 5 becomes -6 and -32768 becomes 32767 in an s16 lane. */
static void ref_vmvn_s16(VERIFY_ARGS) { vst1_s16(out->i16, vmvn_s16(vld1_s16(in[0].i16))); }
static void ref_vmvn_s32(VERIFY_ARGS) { vst1_s32(out->i32, vmvn_s32(vld1_s32(in[0].i32))); }
/* For unsigned lanes the result is the lane maximum minus the input, for example 0x0F becomes 0xF0
   in a u8 lane. */
static void ref_vmvn_u8(VERIFY_ARGS) { vst1_u8(out->u8, vmvn_u8(vld1_u8(in[0].u8))); }
static void ref_vmvn_u16(VERIFY_ARGS) { vst1_u16(out->u16, vmvn_u16(vld1_u16(in[0].u16))); }
static void ref_vmvn_u32(VERIFY_ARGS) { vst1_u32(out->u32, vmvn_u32(vld1_u32(in[0].u32))); }
/* The q forms do the same across a 128-bit register, so they have twice the lanes of the matching
   64-bit forms above. */
static void ref_vmvnq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vmvnq_s8(vld1q_s8(in[0].i8))); }
static void ref_vmvnq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vmvnq_s16(vld1q_s16(in[0].i16))); }
static void ref_vmvnq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vmvnq_s32(vld1q_s32(in[0].i32))); }
static void ref_vmvnq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vmvnq_u8(vld1q_u8(in[0].u8))); }
static void ref_vmvnq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vmvnq_u16(vld1q_u16(in[0].u16))); }
static void ref_vmvnq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vmvnq_u32(vld1q_u32(in[0].u32))); }
#endif

/* The library wrappers use quarn's own load and store as well as its not, so a mismatch can also
   come from quarn_vld1 or quarn_vst1. */
static void lib_vmvn_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vmvn_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vmvn_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vmvn_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vmvn_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vmvn_s32(quarn_vld1_s32(in[0].i32)));
}
static void lib_vmvn_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vmvn_u8(quarn_vld1_u8(in[0].u8)));
}
static void lib_vmvn_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vmvn_u16(quarn_vld1_u16(in[0].u16)));
}
static void lib_vmvn_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vmvn_u32(quarn_vld1_u32(in[0].u32)));
}
/* The 128-bit wrappers read 16 bytes from in[0] and write 16 bytes to out through the q load and
   store. */
static void lib_vmvnq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vmvnq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vmvnq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vmvnq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vmvnq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vmvnq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vmvnq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vmvnq_u8(quarn_vld1q_u8(in[0].u8)));
}
static void lib_vmvnq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vmvnq_u16(quarn_vld1q_u16(in[0].u16)));
}
static void lib_vmvnq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vmvnq_u32(quarn_vld1q_u32(in[0].u32)));
}

/* Each row pairs a name with the reference and the library wrapper. The lane count of a and of the
   output must equal what the load and store touch: 64 bits for vmvn and 128 bits for vmvnq, for
   example 8 I8 lanes against 16. */
static const verify_case cases[] = {
  { "vmvn_s8", VERIFY_NEON_REF(ref_vmvn_s8), lib_vmvn_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vmvn_s16", VERIFY_NEON_REF(ref_vmvn_s16), lib_vmvn_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vmvn_s32", VERIFY_NEON_REF(ref_vmvn_s32), lib_vmvn_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vmvn_u8", VERIFY_NEON_REF(ref_vmvn_u8), lib_vmvn_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vmvn_u16", VERIFY_NEON_REF(ref_vmvn_u16), lib_vmvn_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vmvn_u32", VERIFY_NEON_REF(ref_vmvn_u32), lib_vmvn_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vmvnq_s8", VERIFY_NEON_REF(ref_vmvnq_s8), lib_vmvnq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vmvnq_s16", VERIFY_NEON_REF(ref_vmvnq_s16), lib_vmvnq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vmvnq_s32", VERIFY_NEON_REF(ref_vmvnq_s32), lib_vmvnq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vmvnq_u8", VERIFY_NEON_REF(ref_vmvnq_u8), lib_vmvnq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vmvnq_u16", VERIFY_NEON_REF(ref_vmvnq_u16), lib_vmvnq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vmvnq_u32", VERIFY_NEON_REF(ref_vmvnq_u32), lib_vmvnq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

/* The label passed to verify_main is built by string literal concatenation, so VERIFY_BUILD has to
   expand to a string literal. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/mvn " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
