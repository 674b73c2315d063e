/* Saturating narrows against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qmovn.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Scalar narrowing clamps lane 0 to the narrower signed range: 300 becomes 127, -300 becomes -128,
   and 100 passes through unchanged. */
static void ref_vqmovnh_s16(VERIFY_ARGS) { out->i8[0] = vqmovnh_s16(in[0].i16[0]); }
static void ref_vqmovns_s32(VERIFY_ARGS) { out->i16[0] = vqmovns_s32(in[0].i32[0]); }
static void ref_vqmovnd_s64(VERIFY_ARGS) { out->i32[0] = vqmovnd_s64(in[0].i64[0]); }
/* Unsigned sources clamp only from above: 300 becomes 255. */
static void ref_vqmovnh_u16(VERIFY_ARGS) { out->u8[0] = vqmovnh_u16(in[0].u16[0]); }
static void ref_vqmovns_u32(VERIFY_ARGS) { out->u16[0] = vqmovns_u32(in[0].u32[0]); }
/* From 64 bits any value of 2^32 or more becomes 0xFFFFFFFF. */
static void ref_vqmovnd_u64(VERIFY_ARGS) { out->u32[0] = vqmovnd_u64(in[0].u64[0]); }
/* Vector forms load a full 128-bit source with vld1q (eight s16 lanes) and store a 64-bit result
   with vst1 (eight s8 lanes), so lane counts match while byte sizes halve. */
static void ref_vqmovn_s16(VERIFY_ARGS) { vst1_s8(out->i8, vqmovn_s16(vld1q_s16(in[0].i16))); }
static void ref_vqmovn_s32(VERIFY_ARGS) { vst1_s16(out->i16, vqmovn_s32(vld1q_s32(in[0].i32))); }
static void ref_vqmovn_s64(VERIFY_ARGS) { vst1_s32(out->i32, vqmovn_s64(vld1q_s64(in[0].i64))); }
static void ref_vqmovn_u16(VERIFY_ARGS) { vst1_u8(out->u8, vqmovn_u16(vld1q_u16(in[0].u16))); }
static void ref_vqmovn_u32(VERIFY_ARGS) { vst1_u16(out->u16, vqmovn_u32(vld1q_u32(in[0].u32))); }
static void ref_vqmovn_u64(VERIFY_ARGS) { vst1_u32(out->u32, vqmovn_u64(vld1q_u64(in[0].u64))); }
#endif

/* Each lib_ scalar twin reads the same wide lane 0 and writes the same narrow lane 0 as its ref_
   twin. */
static void lib_vqmovnh_s16(VERIFY_ARGS) {
  out->i8[0] = quarn_vqmovnh_s16(in[0].i16[0]);
}
static void lib_vqmovns_s32(VERIFY_ARGS) {
  out->i16[0] = quarn_vqmovns_s32(in[0].i32[0]);
}
static void lib_vqmovnd_s64(VERIFY_ARGS) {
  out->i32[0] = quarn_vqmovnd_s64(in[0].i64[0]);
}
static void lib_vqmovnh_u16(VERIFY_ARGS) {
  out->u8[0] = quarn_vqmovnh_u16(in[0].u16[0]);
}
static void lib_vqmovns_u32(VERIFY_ARGS) {
  out->u16[0] = quarn_vqmovns_u32(in[0].u32[0]);
}
static void lib_vqmovnd_u64(VERIFY_ARGS) {
  out->u32[0] = quarn_vqmovnd_u64(in[0].u64[0]);
}
/* Like its ref_ twin, this pairs a q-register load with a d-register store; using vld1 here would
   read only half the source lanes. */
static void lib_vqmovn_s16(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vqmovn_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vqmovn_s32(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vqmovn_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vqmovn_s64(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vqmovn_s64(quarn_vld1q_s64(in[0].i64)));
}
static void lib_vqmovn_u16(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vqmovn_u16(quarn_vld1q_u16(in[0].u16)));
}
static void lib_vqmovn_u32(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vqmovn_u32(quarn_vld1q_u32(in[0].u32)));
}
/* This is the last narrowing pair: two u64 lanes become two u32 lanes. */
static void lib_vqmovn_u64(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vqmovn_u64(quarn_vld1q_u64(in[0].u64)));
}

/* In each row input and output counts are equal, and the output type is half the input width and
   keeps its signedness. */
static const verify_case cases[] = {
  { "vqmovnh_s16", VERIFY_NEON_REF(ref_vqmovnh_s16), lib_vqmovnh_s16, { VERIFY_IN(a, I16, 1) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vqmovns_s32", VERIFY_NEON_REF(ref_vqmovns_s32), lib_vqmovns_s32, { VERIFY_IN(a, I32, 1) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vqmovnd_s64", VERIFY_NEON_REF(ref_vqmovnd_s64), lib_vqmovnd_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vqmovnh_u16", VERIFY_NEON_REF(ref_vqmovnh_u16), lib_vqmovnh_u16, { VERIFY_IN(a, U16, 1) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vqmovns_u32", VERIFY_NEON_REF(ref_vqmovns_u32), lib_vqmovns_u32, { VERIFY_IN(a, U32, 1) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vqmovnd_u64", VERIFY_NEON_REF(ref_vqmovnd_u64), lib_vqmovnd_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vqmovn_s16", VERIFY_NEON_REF(ref_vqmovn_s16), lib_vqmovn_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vqmovn_s32", VERIFY_NEON_REF(ref_vqmovn_s32), lib_vqmovn_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vqmovn_s64", VERIFY_NEON_REF(ref_vqmovn_s64), lib_vqmovn_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vqmovn_u16", VERIFY_NEON_REF(ref_vqmovn_u16), lib_vqmovn_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vqmovn_u32", VERIFY_NEON_REF(ref_vqmovn_u32), lib_vqmovn_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vqmovn_u64", VERIFY_NEON_REF(ref_vqmovn_u64), lib_vqmovn_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qmovn" label with VERIFY_BUILD appended; its
   result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qmovn " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
