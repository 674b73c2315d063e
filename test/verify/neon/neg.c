/* Negations against the real instructions (float lanes bit for bit,
 * -0 included). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/neg.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Float negation flips only the sign bit, so 1.5 becomes -1.5 and a NaN input keeps its payload
   with only its sign inverted. */
static void ref_vneg_f32(VERIFY_ARGS) { vst1_f32(out->f32, vneg_f32(vld1_f32(in[0].f32))); }
/* The f64 and s64 forms hold a single lane in a 64-bit vector, so their case rows below use a lane
   count of 1. */
static void ref_vneg_f64(VERIFY_ARGS) { vst1_f64(out->f64, vneg_f64(vld1_f64(in[0].f64))); }
/* Integer negation wraps rather than saturating, so -128 in an s8 lane stays -128, unlike the
   saturating vqneg. */
static void ref_vneg_s8(VERIFY_ARGS) { vst1_s8(out->i8, vneg_s8(vld1_s8(in[0].i8))); }
static void ref_vneg_s16(VERIFY_ARGS) { vst1_s16(out->i16, vneg_s16(vld1_s16(in[0].i16))); }
static void ref_vneg_s32(VERIFY_ARGS) { vst1_s32(out->i32, vneg_s32(vld1_s32(in[0].i32))); }
/* In the same way the most negative int64 negates to itself. */
static void ref_vneg_s64(VERIFY_ARGS) { vst1_s64(out->i64, vneg_s64(vld1_s64(in[0].i64))); }
/* The q forms cover 128 bits: 4 f32 lanes, 2 f64 lanes, 16 s8 lanes and so on. */
static void ref_vnegq_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vnegq_f32(vld1q_f32(in[0].f32))); }
static void ref_vnegq_f64(VERIFY_ARGS) { vst1q_f64(out->f64, vnegq_f64(vld1q_f64(in[0].f64))); }
static void ref_vnegq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vnegq_s8(vld1q_s8(in[0].i8))); }
static void ref_vnegq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vnegq_s16(vld1q_s16(in[0].i16))); }
static void ref_vnegq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vnegq_s32(vld1q_s32(in[0].i32))); }
static void ref_vnegq_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vnegq_s64(vld1q_s64(in[0].i64))); }
#endif

/* Each library wrapper mirrors its reference call for call through quarn's load, negate and store,
   so out gets the same lane type and count. */
static void lib_vneg_f32(VERIFY_ARGS) {
  quarn_vst1_f32(out->f32, quarn_vneg_f32(quarn_vld1_f32(in[0].f32)));
}
static void lib_vneg_f64(VERIFY_ARGS) {
  quarn_vst1_f64(out->f64, quarn_vneg_f64(quarn_vld1_f64(in[0].f64)));
}
/* For the wrapping case, quarn_vneg_s8 has to turn -128 into -128 for this case to match the
   reference. */
static void lib_vneg_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vneg_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vneg_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vneg_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vneg_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vneg_s32(quarn_vld1_s32(in[0].i32)));
}
static void lib_vneg_s64(VERIFY_ARGS) {
  quarn_vst1_s64(out->i64, quarn_vneg_s64(quarn_vld1_s64(in[0].i64)));
}
static void lib_vnegq_f32(VERIFY_ARGS) {
  quarn_vst1q_f32(out->f32, quarn_vnegq_f32(quarn_vld1q_f32(in[0].f32)));
}
static void lib_vnegq_f64(VERIFY_ARGS) {
  quarn_vst1q_f64(out->f64, quarn_vnegq_f64(quarn_vld1q_f64(in[0].f64)));
}
static void lib_vnegq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vnegq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vnegq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vnegq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vnegq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vnegq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vnegq_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vnegq_s64(quarn_vld1q_s64(in[0].i64)));
}

/* Every row uses one input and an output of the same type and lane count, because negation keeps
   the lane width. The single-lane 64-bit types appear with a count of 1. */
static const verify_case cases[] = {
  { "vneg_f32", VERIFY_NEON_REF(ref_vneg_f32), lib_vneg_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(F32, 2), NULL, NULL },
  { "vneg_f64", VERIFY_NEON_REF(ref_vneg_f64), lib_vneg_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(F64, 1), NULL, NULL },
  { "vneg_s8", VERIFY_NEON_REF(ref_vneg_s8), lib_vneg_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vneg_s16", VERIFY_NEON_REF(ref_vneg_s16), lib_vneg_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vneg_s32", VERIFY_NEON_REF(ref_vneg_s32), lib_vneg_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vneg_s64", VERIFY_NEON_REF(ref_vneg_s64), lib_vneg_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vnegq_f32", VERIFY_NEON_REF(ref_vnegq_f32), lib_vnegq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "vnegq_f64", VERIFY_NEON_REF(ref_vnegq_f64), lib_vnegq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(F64, 2), NULL, NULL },
  { "vnegq_s8", VERIFY_NEON_REF(ref_vnegq_s8), lib_vnegq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vnegq_s16", VERIFY_NEON_REF(ref_vnegq_s16), lib_vnegq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vnegq_s32", VERIFY_NEON_REF(ref_vnegq_s32), lib_vnegq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vnegq_s64", VERIFY_NEON_REF(ref_vnegq_s64), lib_vnegq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
};

/* The label joins the group name with VERIFY_BUILD by literal concatenation, so VERIFY_BUILD must
   be a string literal. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/neg " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
