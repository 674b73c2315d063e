/* Broadcasts against the real instructions: every lane holds the value's
 * bits (float NaN payloads and signed zeros included). */
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/dup_n.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Compiled only when VERIFY_NEON_REFERENCE is defined, these reference bodies take lane 0 of the
   single operand, broadcast it with the arm_neon.h intrinsic and store the whole vector into out.
   For vdup_n_s16 with value 5, out->i16[0..3] becomes 5, 5, 5, 5. */
static void ref_vdup_n_s8(VERIFY_ARGS) { vst1_s8(out->i8, vdup_n_s8(in->i8[0])); }
static void ref_vdup_n_s16(VERIFY_ARGS) { vst1_s16(out->i16, vdup_n_s16(in->i16[0])); }
static void ref_vdup_n_s32(VERIFY_ARGS) { vst1_s32(out->i32, vdup_n_s32(in->i32[0])); }
static void ref_vdup_n_s64(VERIFY_ARGS) { vst1_s64(out->i64, vdup_n_s64(in->i64[0])); }
static void ref_vdup_n_u8(VERIFY_ARGS) { vst1_u8(out->u8, vdup_n_u8(in->u8[0])); }
static void ref_vdup_n_u16(VERIFY_ARGS) { vst1_u16(out->u16, vdup_n_u16(in->u16[0])); }
static void ref_vdup_n_u32(VERIFY_ARGS) { vst1_u32(out->u32, vdup_n_u32(in->u32[0])); }
static void ref_vdup_n_u64(VERIFY_ARGS) { vst1_u64(out->u64, vdup_n_u64(in->u64[0])); }
/* The f32 value reaches the intrinsic as a float argument. Its case entry declares the output as
   U32 lanes, so the result is compared as integers of the same width. Float equality would never
   match a NaN and would treat +0 and -0 as equal. */
static void ref_vdup_n_f32(VERIFY_ARGS) { vst1_f32(out->f32, vdup_n_f32(in->f32[0])); }
/* A 64-bit f64 vector has one lane, so only out->f64[0] is written, and it is expected to hold the
   bits of in->f64[0]. */
static void ref_vdup_n_f64(VERIFY_ARGS) { vst1_f64(out->f64, vdup_n_f64(in->f64[0])); }
/* The q forms fill a 128-bit vector, twice the lanes of the 64-bit forms. vdupq_n_u8 writes 16
   copies of the byte and vdupq_n_f64 writes two doubles. */
static void ref_vdupq_n_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vdupq_n_s8(in->i8[0])); }
static void ref_vdupq_n_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vdupq_n_s16(in->i16[0])); }
static void ref_vdupq_n_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vdupq_n_s32(in->i32[0])); }
static void ref_vdupq_n_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vdupq_n_s64(in->i64[0])); }
static void ref_vdupq_n_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vdupq_n_u8(in->u8[0])); }
static void ref_vdupq_n_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vdupq_n_u16(in->u16[0])); }
static void ref_vdupq_n_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vdupq_n_u32(in->u32[0])); }
static void ref_vdupq_n_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vdupq_n_u64(in->u64[0])); }
static void ref_vdupq_n_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vdupq_n_f32(in->f32[0])); }
static void ref_vdupq_n_f64(VERIFY_ARGS) { vst1q_f64(out->f64, vdupq_n_f64(in->f64[0])); }
#endif

/* The library bodies mirror the reference ones call for call, reading the same input lane and
   storing through quarn_vst1 instead of vst1. A mismatch can therefore come from the library's
   broadcast or from its store. These bodies are built whether or not the reference is present. */
static void lib_vdup_n_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vdup_n_s8(in->i8[0])); }
static void lib_vdup_n_s16(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vdup_n_s16(in->i16[0])); }
static void lib_vdup_n_s32(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vdup_n_s32(in->i32[0])); }
static void lib_vdup_n_s64(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vdup_n_s64(in->i64[0])); }
static void lib_vdup_n_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vdup_n_u8(in->u8[0])); }
static void lib_vdup_n_u16(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vdup_n_u16(in->u16[0])); }
static void lib_vdup_n_u32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vdup_n_u32(in->u32[0])); }
static void lib_vdup_n_u64(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vdup_n_u64(in->u64[0])); }
/* As in the reference, the f32 value passes through quarn_vdup_n_f32 as a float argument. Any
   change made to a NaN's bits on that path shows up in the U32 output. */
static void lib_vdup_n_f32(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vdup_n_f32(in->f32[0])); }
static void lib_vdup_n_f64(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vdup_n_f64(in->f64[0])); }
/* quarn_vdupq_n_s8 must produce all 16 lanes, not 8. The case's output count of 16 is what lets a
   half-filled vector be seen. */
static void lib_vdupq_n_s8(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vdupq_n_s8(in->i8[0])); }
static void lib_vdupq_n_s16(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vdupq_n_s16(in->i16[0])); }
static void lib_vdupq_n_s32(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vdupq_n_s32(in->i32[0])); }
static void lib_vdupq_n_s64(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vdupq_n_s64(in->i64[0])); }
static void lib_vdupq_n_u8(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vdupq_n_u8(in->u8[0])); }
static void lib_vdupq_n_u16(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vdupq_n_u16(in->u16[0])); }
static void lib_vdupq_n_u32(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vdupq_n_u32(in->u32[0])); }
static void lib_vdupq_n_u64(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vdupq_n_u64(in->u64[0])); }
static void lib_vdupq_n_f32(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vdupq_n_f32(in->f32[0])); }
static void lib_vdupq_n_f64(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vdupq_n_f64(in->f64[0])); }

/* Each entry gives the operation name, the reference wrapped in VERIFY_NEON_REF, the library body,
   one input named value with a single lane, and the output lane type and count. VERIFY_NEON_REF is
   used even where the ref_ functions are not compiled, so in such builds it cannot expand to its
   argument. The output count is the vector width divided by the lane width, e.g. I16 with 4 lanes,
   or 8 for the q form. */
static const verify_case cases[] = {
  { "vdup_n_s8", VERIFY_NEON_REF(ref_vdup_n_s8), lib_vdup_n_s8, { VERIFY_IN(value, I8, 1) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vdup_n_s16", VERIFY_NEON_REF(ref_vdup_n_s16), lib_vdup_n_s16, { VERIFY_IN(value, I16, 1) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vdup_n_s32", VERIFY_NEON_REF(ref_vdup_n_s32), lib_vdup_n_s32, { VERIFY_IN(value, I32, 1) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vdup_n_s64", VERIFY_NEON_REF(ref_vdup_n_s64), lib_vdup_n_s64, { VERIFY_IN(value, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vdup_n_u8", VERIFY_NEON_REF(ref_vdup_n_u8), lib_vdup_n_u8, { VERIFY_IN(value, U8, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vdup_n_u16", VERIFY_NEON_REF(ref_vdup_n_u16), lib_vdup_n_u16, { VERIFY_IN(value, U16, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vdup_n_u32", VERIFY_NEON_REF(ref_vdup_n_u32), lib_vdup_n_u32, { VERIFY_IN(value, U32, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vdup_n_u64", VERIFY_NEON_REF(ref_vdup_n_u64), lib_vdup_n_u64, { VERIFY_IN(value, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vdup_n_f32", VERIFY_NEON_REF(ref_vdup_n_f32), lib_vdup_n_f32, { VERIFY_IN(value, F32, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vdup_n_f64", VERIFY_NEON_REF(ref_vdup_n_f64), lib_vdup_n_f64, { VERIFY_IN(value, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vdupq_n_s8", VERIFY_NEON_REF(ref_vdupq_n_s8), lib_vdupq_n_s8, { VERIFY_IN(value, I8, 1) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vdupq_n_s16", VERIFY_NEON_REF(ref_vdupq_n_s16), lib_vdupq_n_s16, { VERIFY_IN(value, I16, 1) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vdupq_n_s32", VERIFY_NEON_REF(ref_vdupq_n_s32), lib_vdupq_n_s32, { VERIFY_IN(value, I32, 1) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vdupq_n_s64", VERIFY_NEON_REF(ref_vdupq_n_s64), lib_vdupq_n_s64, { VERIFY_IN(value, I64, 1) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vdupq_n_u8", VERIFY_NEON_REF(ref_vdupq_n_u8), lib_vdupq_n_u8, { VERIFY_IN(value, U8, 1) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vdupq_n_u16", VERIFY_NEON_REF(ref_vdupq_n_u16), lib_vdupq_n_u16, { VERIFY_IN(value, U16, 1) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vdupq_n_u32", VERIFY_NEON_REF(ref_vdupq_n_u32), lib_vdupq_n_u32, { VERIFY_IN(value, U32, 1) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vdupq_n_u64", VERIFY_NEON_REF(ref_vdupq_n_u64), lib_vdupq_n_u64, { VERIFY_IN(value, U64, 1) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vdupq_n_f32", VERIFY_NEON_REF(ref_vdupq_n_f32), lib_vdupq_n_f32, { VERIFY_IN(value, F32, 1) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vdupq_n_f64", VERIFY_NEON_REF(ref_vdupq_n_f64), lib_vdupq_n_f64, { VERIFY_IN(value, F64, 1) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* verify_main gets the program's arguments, a title formed by string-literal concatenation with
     VERIFY_BUILD (so that macro has to expand to a string literal), the cases and their count from
     GEN_ARRAY_LEN. Its return value becomes the exit status. */
  return verify_main(argc, argv, "neon/dup_n " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
