/* Compares of a < 0 against the real instructions: the masks must match
 * bit for bit, NaN and signed zeros included. */
#include "quarn/arm/neon/cltz.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each compare yields a per-lane mask, so results are stored through the unsigned type of the same
   width. A true lane is all ones and a false lane is zero. Under IEEE ordered comparison, -0.0 < 0
   and NaN < 0 are both false and give zero, which is why the file header calls out those inputs. */
static void ref_vcltz_f32(VERIFY_ARGS) { vst1_u32(out->u32, vcltz_f32(vld1_f32(in[0].f32))); }
/* The 64-bit f64 and s64 forms hold a single lane. */
static void ref_vcltz_f64(VERIFY_ARGS) { vst1_u64(out->u64, vcltz_f64(vld1_f64(in[0].f64))); }
static void ref_vcltz_s8(VERIFY_ARGS) { vst1_u8(out->u8, vcltz_s8(vld1_s8(in[0].i8))); }
static void ref_vcltz_s16(VERIFY_ARGS) { vst1_u16(out->u16, vcltz_s16(vld1_s16(in[0].i16))); }
static void ref_vcltz_s32(VERIFY_ARGS) { vst1_u32(out->u32, vcltz_s32(vld1_s32(in[0].i32))); }
static void ref_vcltz_s64(VERIFY_ARGS) { vst1_u64(out->u64, vcltz_s64(vld1_s64(in[0].i64))); }
static void ref_vcltzq_f32(VERIFY_ARGS) { vst1q_u32(out->u32, vcltzq_f32(vld1q_f32(in[0].f32))); }
static void ref_vcltzq_f64(VERIFY_ARGS) { vst1q_u64(out->u64, vcltzq_f64(vld1q_f64(in[0].f64))); }
static void ref_vcltzq_s8(VERIFY_ARGS) { vst1q_u8(out->u8, vcltzq_s8(vld1q_s8(in[0].i8))); }
static void ref_vcltzq_s16(VERIFY_ARGS) { vst1q_u16(out->u16, vcltzq_s16(vld1q_s16(in[0].i16))); }
static void ref_vcltzq_s32(VERIFY_ARGS) { vst1q_u32(out->u32, vcltzq_s32(vld1q_s32(in[0].i32))); }
static void ref_vcltzq_s64(VERIFY_ARGS) { vst1q_u64(out->u64, vcltzq_s64(vld1q_s64(in[0].i64))); }
#endif

/* Library wrappers load the same signed or float input but store the quarn mask with the unsigned
   store. The out field they use (u32, u64, u8, u16) must match the one the reference writes. */
static void lib_vcltz_f32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vcltz_f32(quarn_vld1_f32(in[0].f32)));
}
static void lib_vcltz_f64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vcltz_f64(quarn_vld1_f64(in[0].f64)));
}
static void lib_vcltz_s8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vcltz_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vcltz_s16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vcltz_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vcltz_s32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vcltz_s32(quarn_vld1_s32(in[0].i32)));
}
static void lib_vcltz_s64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vcltz_s64(quarn_vld1_s64(in[0].i64)));
}
static void lib_vcltzq_f32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vcltzq_f32(quarn_vld1q_f32(in[0].f32)));
}
static void lib_vcltzq_f64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vcltzq_f64(quarn_vld1q_f64(in[0].f64)));
}
static void lib_vcltzq_s8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vcltzq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vcltzq_s16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vcltzq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vcltzq_s32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vcltzq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vcltzq_s64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vcltzq_s64(quarn_vld1q_s64(in[0].i64)));
}

/* Float inputs are paired with U32 or U64 outputs, so the masks are compared as raw bits and not
   as numbers. Each case's output lane count equals its input lane count: 2 and 1 for 64-bit
   vectors, 4 and 2 for 128-bit ones. The 8- and 16-bit lanes follow the same pattern. */
static const verify_case cases[] = {
  { "vcltz_f32", VERIFY_NEON_REF(ref_vcltz_f32), lib_vcltz_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vcltz_f64", VERIFY_NEON_REF(ref_vcltz_f64), lib_vcltz_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vcltz_s8", VERIFY_NEON_REF(ref_vcltz_s8), lib_vcltz_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vcltz_s16", VERIFY_NEON_REF(ref_vcltz_s16), lib_vcltz_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vcltz_s32", VERIFY_NEON_REF(ref_vcltz_s32), lib_vcltz_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vcltz_s64", VERIFY_NEON_REF(ref_vcltz_s64), lib_vcltz_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vcltzq_f32", VERIFY_NEON_REF(ref_vcltzq_f32), lib_vcltzq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vcltzq_f64", VERIFY_NEON_REF(ref_vcltzq_f64), lib_vcltzq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vcltzq_s8", VERIFY_NEON_REF(ref_vcltzq_s8), lib_vcltzq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vcltzq_s16", VERIFY_NEON_REF(ref_vcltzq_s16), lib_vcltzq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vcltzq_s32", VERIFY_NEON_REF(ref_vcltzq_s32), lib_vcltzq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vcltzq_s64", VERIFY_NEON_REF(ref_vcltzq_s64), lib_vcltzq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* main only hands the compare table to verify_main and returns its result. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/cltz " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
