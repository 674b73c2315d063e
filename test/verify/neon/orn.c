/* Or-not against the real instructions, every integer vector type: the
 * bits must match exactly. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/orn.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each reference loads in[0] as the first operand and in[1] as the second, and it is the second
   that is inverted. The result is a | ~b, so swapping the inputs changes the answer. */
static void ref_vorn_s8(VERIFY_ARGS) { vst1_s8(out->i8, vorn_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8))); }
/* Signed lanes go through the same bit operation. The lane type only changes which vld1 and vst1
   variant and which buffer view is used. */
static void ref_vorn_s16(VERIFY_ARGS) { vst1_s16(out->i16, vorn_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vorn_s32(VERIFY_ARGS) { vst1_s32(out->i32, vorn_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
/* With 64-bit lanes the whole vector is one lane, and a zero b sets every bit of the result
   whatever a holds. */
static void ref_vorn_s64(VERIFY_ARGS) { vst1_s64(out->i64, vorn_s64(vld1_s64(in[0].i64), vld1_s64(in[1].i64))); }
/* For u8 lanes with a = 0x0C and b = 0x0A, ~b is 0xF5 and a | ~b is 0xFD. */
static void ref_vorn_u8(VERIFY_ARGS) { vst1_u8(out->u8, vorn_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vorn_u16(VERIFY_ARGS) { vst1_u16(out->u16, vorn_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vorn_u32(VERIFY_ARGS) { vst1_u32(out->u32, vorn_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
static void ref_vorn_u64(VERIFY_ARGS) { vst1_u64(out->u64, vorn_u64(vld1_u64(in[0].u64), vld1_u64(in[1].u64))); }
/* The q forms work on 128-bit registers, doubling the lane count of each matching 64-bit form. */
static void ref_vornq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vornq_s8(vld1q_s8(in[0].i8), vld1q_s8(in[1].i8))); }
static void ref_vornq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vornq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16))); }
static void ref_vornq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vornq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32))); }
static void ref_vornq_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vornq_s64(vld1q_s64(in[0].i64), vld1q_s64(in[1].i64))); }
/* An all-ones b contributes nothing, so the result equals a. */
static void ref_vornq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vornq_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8))); }
static void ref_vornq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vornq_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16))); }
static void ref_vornq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vornq_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32))); }
/* For equal inputs a | ~a is all ones, which is 0xFFFFFFFFFFFFFFFF in each u64 lane. */
static void ref_vornq_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vornq_u64(vld1q_u64(in[0].u64), vld1q_u64(in[1].u64))); }
#endif

/* The library wrappers keep the reference's operand order exactly. Passing in[1] first would
   compute b | ~a instead. */
static void lib_vorn_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vorn_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8)));
}
static void lib_vorn_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vorn_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vorn_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vorn_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}
/* in[0].i64 and in[1].i64 each supply a single lane here, read by quarn_vld1_s64. */
static void lib_vorn_s64(VERIFY_ARGS) {
  quarn_vst1_s64(out->i64, quarn_vorn_s64(quarn_vld1_s64(in[0].i64), quarn_vld1_s64(in[1].i64)));
}
/* The u8 wrappers view the inputs as unsigned bytes. Or-not gives the same bits whatever the
   signedness of a lane, but each type is listed so that every quarn vector type's version is run. */
static void lib_vorn_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vorn_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vorn_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vorn_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16)));
}
static void lib_vorn_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vorn_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32)));
}
static void lib_vorn_u64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vorn_u64(quarn_vld1_u64(in[0].u64), quarn_vld1_u64(in[1].u64)));
}
/* The 128-bit wrappers read 16 bytes from each input and write 16 bytes to out through the q load
   and store. */
static void lib_vornq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vornq_s8(quarn_vld1q_s8(in[0].i8), quarn_vld1q_s8(in[1].i8)));
}
static void lib_vornq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vornq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16)));
}
static void lib_vornq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vornq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32)));
}
/* In the s64 q form each operand holds two lanes. */
static void lib_vornq_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vornq_s64(quarn_vld1q_s64(in[0].i64), quarn_vld1q_s64(in[1].i64)));
}
static void lib_vornq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vornq_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8)));
}
static void lib_vornq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vornq_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vornq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vornq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32)));
}
static void lib_vornq_u64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vornq_u64(quarn_vld1q_u64(in[0].u64), quarn_vld1q_u64(in[1].u64)));
}

/* Rows list a then b, matching in[0] and in[1]. Both inputs and the output share type and lane
   count, because or-not neither widens nor narrows. */
static const verify_case cases[] = {
  { "vorn_s8", VERIFY_NEON_REF(ref_vorn_s8), lib_vorn_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vorn_s16", VERIFY_NEON_REF(ref_vorn_s16), lib_vorn_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vorn_s32", VERIFY_NEON_REF(ref_vorn_s32), lib_vorn_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vorn_s64", VERIFY_NEON_REF(ref_vorn_s64), lib_vorn_s64, { VERIFY_IN(a, I64, 1), VERIFY_IN(b, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vorn_u8", VERIFY_NEON_REF(ref_vorn_u8), lib_vorn_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vorn_u16", VERIFY_NEON_REF(ref_vorn_u16), lib_vorn_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vorn_u32", VERIFY_NEON_REF(ref_vorn_u32), lib_vorn_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vorn_u64", VERIFY_NEON_REF(ref_vorn_u64), lib_vorn_u64, { VERIFY_IN(a, U64, 1), VERIFY_IN(b, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vornq_s8", VERIFY_NEON_REF(ref_vornq_s8), lib_vornq_s8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vornq_s16", VERIFY_NEON_REF(ref_vornq_s16), lib_vornq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vornq_s32", VERIFY_NEON_REF(ref_vornq_s32), lib_vornq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vornq_s64", VERIFY_NEON_REF(ref_vornq_s64), lib_vornq_s64, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, I64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vornq_u8", VERIFY_NEON_REF(ref_vornq_u8), lib_vornq_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vornq_u16", VERIFY_NEON_REF(ref_vornq_u16), lib_vornq_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vornq_u32", VERIFY_NEON_REF(ref_vornq_u32), lib_vornq_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vornq_u64", VERIFY_NEON_REF(ref_vornq_u64), lib_vornq_u64, { VERIFY_IN(a, U64, 2), VERIFY_IN(b, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* main hands the whole table to verify_main. The label is a compile-time concatenation with
   VERIFY_BUILD, which must therefore be a string literal. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/orn " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
