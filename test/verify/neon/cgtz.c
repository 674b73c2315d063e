/* Compares of a > 0 against the real instructions: the masks must match
 * bit for bit, NaN and signed zeros included. */
#include "quarn/arm/neon/cgtz.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Only strictly positive float lanes give all ones; +0.0, -0.0, negative values and NaN give 0, so
   lanes {+0, 1} give {0, 0xFFFFFFFF}. */
static void ref_vcgtz_f32(VERIFY_ARGS) { vst1_u32(out->u32, vcgtz_f32(vld1_f32(in[0].f32))); }
static void ref_vcgtz_f64(VERIFY_ARGS) { vst1_u64(out->u64, vcgtz_f64(vld1_f64(in[0].f64))); }
/* The compare is signed: 1 and 127 give 0xFF, while 0 and every negative byte, including -128
   (0x80), give 0; read as unsigned, 0x80 would be 128 and count as positive. */
static void ref_vcgtz_s8(VERIFY_ARGS) { vst1_u8(out->u8, vcgtz_s8(vld1_s8(in[0].i8))); }
static void ref_vcgtz_s16(VERIFY_ARGS) { vst1_u16(out->u16, vcgtz_s16(vld1_s16(in[0].i16))); }
static void ref_vcgtz_s32(VERIFY_ARGS) { vst1_u32(out->u32, vcgtz_s32(vld1_s32(in[0].i32))); }
/* One int64 lane: INT64_MAX gives all ones and INT64_MIN gives 0. */
static void ref_vcgtz_s64(VERIFY_ARGS) { vst1_u64(out->u64, vcgtz_s64(vld1_s64(in[0].i64))); }
/* The q forms use 128-bit vectors: 4 float or 2 double lanes, and 16, 8, 4 or 2 integer lanes. */
static void ref_vcgtzq_f32(VERIFY_ARGS) { vst1q_u32(out->u32, vcgtzq_f32(vld1q_f32(in[0].f32))); }
static void ref_vcgtzq_f64(VERIFY_ARGS) { vst1q_u64(out->u64, vcgtzq_f64(vld1q_f64(in[0].f64))); }
static void ref_vcgtzq_s8(VERIFY_ARGS) { vst1q_u8(out->u8, vcgtzq_s8(vld1q_s8(in[0].i8))); }
static void ref_vcgtzq_s16(VERIFY_ARGS) { vst1q_u16(out->u16, vcgtzq_s16(vld1q_s16(in[0].i16))); }
static void ref_vcgtzq_s32(VERIFY_ARGS) { vst1q_u32(out->u32, vcgtzq_s32(vld1q_s32(in[0].i32))); }
static void ref_vcgtzq_s64(VERIFY_ARGS) { vst1q_u64(out->u64, vcgtzq_s64(vld1q_s64(in[0].i64))); }
#endif

/* Each library wrapper mirrors the reference's load, compare and store, so the masks can be
   compared lane for lane. */
static void lib_vcgtz_f32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vcgtz_f32(quarn_vld1_f32(in[0].f32)));
}
/* The f32 rules apply to each double lane: -0.0, though its sign bit alone is set, gives 0 just as
   +0.0 does. */
static void lib_vcgtz_f64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vcgtz_f64(quarn_vld1_f64(in[0].f64)));
}
static void lib_vcgtz_s8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vcgtz_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vcgtz_s16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vcgtz_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vcgtz_s32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vcgtz_s32(quarn_vld1_s32(in[0].i32)));
}
/* Single int64 lane through the library's load and store. */
static void lib_vcgtz_s64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vcgtz_s64(quarn_vld1_s64(in[0].i64)));
}
static void lib_vcgtzq_f32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vcgtzq_f32(quarn_vld1q_f32(in[0].f32)));
}
static void lib_vcgtzq_f64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vcgtzq_f64(quarn_vld1q_f64(in[0].f64)));
}
static void lib_vcgtzq_s8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vcgtzq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vcgtzq_s16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vcgtzq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vcgtzq_s32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vcgtzq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vcgtzq_s64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vcgtzq_s64(quarn_vld1q_s64(in[0].i64)));
}

/* Only signed integer and float element types appear, each with an unsigned output of the same
   width and lane count. */
static const verify_case cases[] = {
  { "vcgtz_f32", VERIFY_NEON_REF(ref_vcgtz_f32), lib_vcgtz_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vcgtz_f64", VERIFY_NEON_REF(ref_vcgtz_f64), lib_vcgtz_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vcgtz_s8", VERIFY_NEON_REF(ref_vcgtz_s8), lib_vcgtz_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vcgtz_s16", VERIFY_NEON_REF(ref_vcgtz_s16), lib_vcgtz_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vcgtz_s32", VERIFY_NEON_REF(ref_vcgtz_s32), lib_vcgtz_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vcgtz_s64", VERIFY_NEON_REF(ref_vcgtz_s64), lib_vcgtz_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vcgtzq_f32", VERIFY_NEON_REF(ref_vcgtzq_f32), lib_vcgtzq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vcgtzq_f64", VERIFY_NEON_REF(ref_vcgtzq_f64), lib_vcgtzq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vcgtzq_s8", VERIFY_NEON_REF(ref_vcgtzq_s8), lib_vcgtzq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vcgtzq_s16", VERIFY_NEON_REF(ref_vcgtzq_s16), lib_vcgtzq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vcgtzq_s32", VERIFY_NEON_REF(ref_vcgtzq_s32), lib_vcgtzq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vcgtzq_s64", VERIFY_NEON_REF(ref_vcgtzq_s64), lib_vcgtzq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/cgtz " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
