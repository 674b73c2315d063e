/* Halves (get_high) against the real instructions: the upper half of a
 * 128-bit vector, compared as bits (float lanes too), and nothing written
 * past the 64-bit result. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/get_high.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each reference reads every lane of the 128-bit operand a with vld1q, keeps the upper half with
   vget_high and stores that 64-bit half. For s8, in->i8[8..15] should end up in out->i8[0..7]. */
static void ref_vget_high_s8(VERIFY_ARGS) { vst1_s8(out->i8, vget_high_s8(vld1q_s8(in->i8))); }
static void ref_vget_high_s16(VERIFY_ARGS) { vst1_s16(out->i16, vget_high_s16(vld1q_s16(in->i16))); }
static void ref_vget_high_s32(VERIFY_ARGS) { vst1_s32(out->i32, vget_high_s32(vld1q_s32(in->i32))); }
static void ref_vget_high_s64(VERIFY_ARGS) { vst1_s64(out->i64, vget_high_s64(vld1q_s64(in->i64))); }
static void ref_vget_high_u8(VERIFY_ARGS) { vst1_u8(out->u8, vget_high_u8(vld1q_u8(in->u8))); }
static void ref_vget_high_u16(VERIFY_ARGS) { vst1_u16(out->u16, vget_high_u16(vld1q_u16(in->u16))); }
static void ref_vget_high_u32(VERIFY_ARGS) { vst1_u32(out->u32, vget_high_u32(vld1q_u32(in->u32))); }
/* With 64-bit lanes the upper half is a single lane, so out->u64[0] is expected to equal
   in->u64[1]. */
static void ref_vget_high_u64(VERIFY_ARGS) { vst1_u64(out->u64, vget_high_u64(vld1q_u64(in->u64))); }
/* Float lanes only pass through loads, a half selection and a store, with no arithmetic. The case
   table reads them back as U32 or U64 lanes. */
static void ref_vget_high_f32(VERIFY_ARGS) { vst1_f32(out->f32, vget_high_f32(vld1q_f32(in->f32))); }
static void ref_vget_high_f64(VERIFY_ARGS) { vst1_f64(out->f64, vget_high_f64(vld1q_f64(in->f64))); }
#endif

/* The library side also uses quarn_vld1q and quarn_vst1, so these cases depend on the library's
   loads and stores matching the instructions as well as on get_high itself. */
static void lib_vget_high_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vget_high_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vget_high_s16(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vget_high_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vget_high_s32(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vget_high_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vget_high_s64(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vget_high_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vget_high_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vget_high_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vget_high_u16(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vget_high_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vget_high_u32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vget_high_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vget_high_u64(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vget_high_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vget_high_f32(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vget_high_f32(quarn_vld1q_f32(in->f32))); }
static void lib_vget_high_f64(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vget_high_f64(quarn_vld1q_f64(in->f64))); }

/* Every entry gives an input with twice as many lanes as its output, a 128-bit source and a 64-bit
   result, e.g. 8 I16 lanes in and 4 out. The f32 and f64 entries declare U32 and U64 outputs. */
static const verify_case cases[] = {
  { "vget_high_s8", VERIFY_NEON_REF(ref_vget_high_s8), lib_vget_high_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vget_high_s16", VERIFY_NEON_REF(ref_vget_high_s16), lib_vget_high_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vget_high_s32", VERIFY_NEON_REF(ref_vget_high_s32), lib_vget_high_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vget_high_s64", VERIFY_NEON_REF(ref_vget_high_s64), lib_vget_high_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vget_high_u8", VERIFY_NEON_REF(ref_vget_high_u8), lib_vget_high_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vget_high_u16", VERIFY_NEON_REF(ref_vget_high_u16), lib_vget_high_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vget_high_u32", VERIFY_NEON_REF(ref_vget_high_u32), lib_vget_high_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vget_high_u64", VERIFY_NEON_REF(ref_vget_high_u64), lib_vget_high_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vget_high_f32", VERIFY_NEON_REF(ref_vget_high_f32), lib_vget_high_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vget_high_f64", VERIFY_NEON_REF(ref_vget_high_f64), lib_vget_high_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* Runs the cases through verify_main under the title neon/get_high followed by VERIFY_BUILD and
     returns its status. */
  return verify_main(argc, argv, "neon/get_high " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
