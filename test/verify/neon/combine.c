/* Combine against the real instructions: low and high halves joined,
 * compared as bits (float lanes too). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/combine.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* in[0] supplies the low half and in[1] the high half. The low half's lanes land first in the
   stored 128-bit result, so for s8, out lanes 0 to 7 come from in[0] and lanes 8 to 15 from in[1]. */
static void ref_vcombine_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vcombine_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8))); }
static void ref_vcombine_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vcombine_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vcombine_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vcombine_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
/* For the 64-bit element types, each half is a single lane. */
static void ref_vcombine_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vcombine_s64(vld1_s64(in[0].i64), vld1_s64(in[1].i64))); }
static void ref_vcombine_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vcombine_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vcombine_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vcombine_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vcombine_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vcombine_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
static void ref_vcombine_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vcombine_u64(vld1_u64(in[0].u64), vld1_u64(in[1].u64))); }
/* Float halves are joined without arithmetic, so every bit pattern, NaN payloads and the sign of
   zero included, must come through unchanged. */
static void ref_vcombine_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vcombine_f32(vld1_f32(in[0].f32), vld1_f32(in[1].f32))); }
static void ref_vcombine_f64(VERIFY_ARGS) { vst1q_f64(out->f64, vcombine_f64(vld1_f64(in[0].f64), vld1_f64(in[1].f64))); }
#endif

/* Library wrappers load both halves with quarn's 64-bit loads and store with the 128-bit store, in
   the same in[0] then in[1] order as the reference. */
static void lib_vcombine_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vcombine_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8)));
}
static void lib_vcombine_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vcombine_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vcombine_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vcombine_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}
static void lib_vcombine_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vcombine_s64(quarn_vld1_s64(in[0].i64), quarn_vld1_s64(in[1].i64)));
}
static void lib_vcombine_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vcombine_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vcombine_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vcombine_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16)));
}
static void lib_vcombine_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vcombine_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32)));
}
static void lib_vcombine_u64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vcombine_u64(quarn_vld1_u64(in[0].u64), quarn_vld1_u64(in[1].u64)));
}
static void lib_vcombine_f32(VERIFY_ARGS) {
  quarn_vst1q_f32(out->f32, quarn_vcombine_f32(quarn_vld1_f32(in[0].f32), quarn_vld1_f32(in[1].f32)));
}
static void lib_vcombine_f64(VERIFY_ARGS) {
  quarn_vst1q_f64(out->f64, quarn_vcombine_f64(quarn_vld1_f64(in[0].f64), quarn_vld1_f64(in[1].f64)));
}

/* Each output holds twice as many lanes as one input half, for example two I8 halves of 8 lanes
   make an I8 output of 16. */
static const verify_case cases[] = {
  { "vcombine_s8", VERIFY_NEON_REF(ref_vcombine_s8), lib_vcombine_s8, { VERIFY_IN(low, I8, 8), VERIFY_IN(high, I8, 8) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vcombine_s16", VERIFY_NEON_REF(ref_vcombine_s16), lib_vcombine_s16, { VERIFY_IN(low, I16, 4), VERIFY_IN(high, I16, 4) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vcombine_s32", VERIFY_NEON_REF(ref_vcombine_s32), lib_vcombine_s32, { VERIFY_IN(low, I32, 2), VERIFY_IN(high, I32, 2) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vcombine_s64", VERIFY_NEON_REF(ref_vcombine_s64), lib_vcombine_s64, { VERIFY_IN(low, I64, 1), VERIFY_IN(high, I64, 1) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vcombine_u8", VERIFY_NEON_REF(ref_vcombine_u8), lib_vcombine_u8, { VERIFY_IN(low, U8, 8), VERIFY_IN(high, U8, 8) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vcombine_u16", VERIFY_NEON_REF(ref_vcombine_u16), lib_vcombine_u16, { VERIFY_IN(low, U16, 4), VERIFY_IN(high, U16, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vcombine_u32", VERIFY_NEON_REF(ref_vcombine_u32), lib_vcombine_u32, { VERIFY_IN(low, U32, 2), VERIFY_IN(high, U32, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vcombine_u64", VERIFY_NEON_REF(ref_vcombine_u64), lib_vcombine_u64, { VERIFY_IN(low, U64, 1), VERIFY_IN(high, U64, 1) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vcombine_f32", VERIFY_NEON_REF(ref_vcombine_f32), lib_vcombine_f32, { VERIFY_IN(low, F32, 2), VERIFY_IN(high, F32, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vcombine_f64", VERIFY_NEON_REF(ref_vcombine_f64), lib_vcombine_f64, { VERIFY_IN(low, F64, 1), VERIFY_IN(high, F64, 1) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* main passes the table to verify_main and returns its result. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/combine " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
