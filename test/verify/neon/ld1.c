/* Whole-vector loads (ld1) against the real instructions: each load reads
 * lanes 1 .. N of its operand (an address aligned only to its lane type)
 * and its result is stored and compared as bits with the instruction's, so
 * NaN payloads and signed zeros must arrive unchanged. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each reference loads from one lane past the start of its operand, here in->i8 + 1, so lane 0 is
   skipped and the address moves by one lane's size: 2 bytes for s16, 8 for f64. The loaded vector
   is stored back with vst1 so the result appears as lanes in out. */
static void ref_vld1_s8(VERIFY_ARGS) { vst1_s8(out->i8, vld1_s8(in->i8 + 1)); }
static void ref_vld1_s16(VERIFY_ARGS) { vst1_s16(out->i16, vld1_s16(in->i16 + 1)); }
static void ref_vld1_s32(VERIFY_ARGS) { vst1_s32(out->i32, vld1_s32(in->i32 + 1)); }
/* With one 64-bit lane, vld1_s64 reads in->i64[1], the last lane of a two-lane operand. */
static void ref_vld1_s64(VERIFY_ARGS) { vst1_s64(out->i64, vld1_s64(in->i64 + 1)); }
static void ref_vld1_u8(VERIFY_ARGS) { vst1_u8(out->u8, vld1_u8(in->u8 + 1)); }
static void ref_vld1_u16(VERIFY_ARGS) { vst1_u16(out->u16, vld1_u16(in->u16 + 1)); }
static void ref_vld1_u32(VERIFY_ARGS) { vst1_u32(out->u32, vld1_u32(in->u32 + 1)); }
static void ref_vld1_u64(VERIFY_ARGS) { vst1_u64(out->u64, vld1_u64(in->u64 + 1)); }
/* The f32 load and store move values without arithmetic, and the case reads the output as U32
   lanes. */
static void ref_vld1_f32(VERIFY_ARGS) { vst1_f32(out->f32, vld1_f32(in->f32 + 1)); }
static void ref_vld1_f64(VERIFY_ARGS) { vst1_f64(out->f64, vld1_f64(in->f64 + 1)); }
/* The q forms read twice as many lanes: vld1q_s8 takes in->i8[1..16] from a 17-lane operand. */
static void ref_vld1q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vld1q_s8(in->i8 + 1)); }
static void ref_vld1q_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vld1q_s16(in->i16 + 1)); }
static void ref_vld1q_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vld1q_s32(in->i32 + 1)); }
static void ref_vld1q_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vld1q_s64(in->i64 + 1)); }
static void ref_vld1q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vld1q_u8(in->u8 + 1)); }
static void ref_vld1q_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vld1q_u16(in->u16 + 1)); }
static void ref_vld1q_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vld1q_u32(in->u32 + 1)); }
static void ref_vld1q_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vld1q_u64(in->u64 + 1)); }
static void ref_vld1q_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vld1q_f32(in->f32 + 1)); }
static void ref_vld1q_f64(VERIFY_ARGS) { vst1q_f64(out->f64, vld1q_f64(in->f64 + 1)); }
#endif

/* The library bodies load from the same offset and store through quarn_vst1 or quarn_vst1q. A case
   passes only if the library's load and store together agree with the instructions, giving out[k]
   equal to in[k + 1] for every lane k. */
static void lib_vld1_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vld1_s8(in->i8 + 1)); }
static void lib_vld1_s16(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vld1_s16(in->i16 + 1)); }
static void lib_vld1_s32(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vld1_s32(in->i32 + 1)); }
static void lib_vld1_s64(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vld1_s64(in->i64 + 1)); }
static void lib_vld1_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vld1_u8(in->u8 + 1)); }
static void lib_vld1_u16(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vld1_u16(in->u16 + 1)); }
static void lib_vld1_u32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vld1_u32(in->u32 + 1)); }
static void lib_vld1_u64(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vld1_u64(in->u64 + 1)); }
static void lib_vld1_f32(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vld1_f32(in->f32 + 1)); }
static void lib_vld1_f64(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vld1_f64(in->f64 + 1)); }
static void lib_vld1q_s8(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vld1q_s8(in->i8 + 1)); }
static void lib_vld1q_s16(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vld1q_s16(in->i16 + 1)); }
static void lib_vld1q_s32(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vld1q_s32(in->i32 + 1)); }
/* vld1q_s64 reads in->i64[1] and in->i64[2], starting one 64-bit lane past the operand's start. */
static void lib_vld1q_s64(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vld1q_s64(in->i64 + 1)); }
static void lib_vld1q_u8(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vld1q_u8(in->u8 + 1)); }
static void lib_vld1q_u16(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vld1q_u16(in->u16 + 1)); }
static void lib_vld1q_u32(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vld1q_u32(in->u32 + 1)); }
static void lib_vld1q_u64(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vld1q_u64(in->u64 + 1)); }
/* The f32 q load moves four floats, in->f32[1..4], into out, compared as U32 lanes. */
static void lib_vld1q_f32(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vld1q_f32(in->f32 + 1)); }
static void lib_vld1q_f64(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vld1q_f64(in->f64 + 1)); }

/* Each input holds one lane more than the output because the load starts at lane 1: 9 lanes for
   eight s8 lanes, 3 for the two lanes of vld1q_s64. The f32 and f64 outputs are declared U32 and
   U64. */
static const verify_case cases[] = {
  { "vld1_s8", VERIFY_NEON_REF(ref_vld1_s8), lib_vld1_s8, { VERIFY_IN(ptr, I8, 9) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vld1_s16", VERIFY_NEON_REF(ref_vld1_s16), lib_vld1_s16, { VERIFY_IN(ptr, I16, 5) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vld1_s32", VERIFY_NEON_REF(ref_vld1_s32), lib_vld1_s32, { VERIFY_IN(ptr, I32, 3) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vld1_s64", VERIFY_NEON_REF(ref_vld1_s64), lib_vld1_s64, { VERIFY_IN(ptr, I64, 2) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vld1_u8", VERIFY_NEON_REF(ref_vld1_u8), lib_vld1_u8, { VERIFY_IN(ptr, U8, 9) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vld1_u16", VERIFY_NEON_REF(ref_vld1_u16), lib_vld1_u16, { VERIFY_IN(ptr, U16, 5) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vld1_u32", VERIFY_NEON_REF(ref_vld1_u32), lib_vld1_u32, { VERIFY_IN(ptr, U32, 3) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vld1_u64", VERIFY_NEON_REF(ref_vld1_u64), lib_vld1_u64, { VERIFY_IN(ptr, U64, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vld1_f32", VERIFY_NEON_REF(ref_vld1_f32), lib_vld1_f32, { VERIFY_IN(ptr, F32, 3) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vld1_f64", VERIFY_NEON_REF(ref_vld1_f64), lib_vld1_f64, { VERIFY_IN(ptr, F64, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vld1q_s8", VERIFY_NEON_REF(ref_vld1q_s8), lib_vld1q_s8, { VERIFY_IN(ptr, I8, 17) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vld1q_s16", VERIFY_NEON_REF(ref_vld1q_s16), lib_vld1q_s16, { VERIFY_IN(ptr, I16, 9) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vld1q_s32", VERIFY_NEON_REF(ref_vld1q_s32), lib_vld1q_s32, { VERIFY_IN(ptr, I32, 5) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vld1q_s64", VERIFY_NEON_REF(ref_vld1q_s64), lib_vld1q_s64, { VERIFY_IN(ptr, I64, 3) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vld1q_u8", VERIFY_NEON_REF(ref_vld1q_u8), lib_vld1q_u8, { VERIFY_IN(ptr, U8, 17) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vld1q_u16", VERIFY_NEON_REF(ref_vld1q_u16), lib_vld1q_u16, { VERIFY_IN(ptr, U16, 9) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vld1q_u32", VERIFY_NEON_REF(ref_vld1q_u32), lib_vld1q_u32, { VERIFY_IN(ptr, U32, 5) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vld1q_u64", VERIFY_NEON_REF(ref_vld1q_u64), lib_vld1q_u64, { VERIFY_IN(ptr, U64, 3) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vld1q_f32", VERIFY_NEON_REF(ref_vld1q_f32), lib_vld1q_f32, { VERIFY_IN(ptr, F32, 5) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vld1q_f64", VERIFY_NEON_REF(ref_vld1q_f64), lib_vld1q_f64, { VERIFY_IN(ptr, F64, 3) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* Runs the cases through verify_main under the title neon/ld1 followed by VERIFY_BUILD and
     returns its status. */
  return verify_main(argc, argv, "neon/ld1 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
