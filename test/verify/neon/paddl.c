/* Pairwise adds long against the real instructions, bit for bit. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/paddl.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each ref_ wrapper loads operand 0 with the arm_neon vld1, runs the intrinsic and stores with the
   vst1 of twice the lane width, so output lane i is input lane 2i plus lane 2i+1; for s8 lanes
   {-128,-128,3,4,...} lane 0 is -256 and lane 1 is 7, and because the sum is widened it never
   wraps. */
static void ref_vpaddl_s8(VERIFY_ARGS) { vst1_s16(out->i16, vpaddl_s8(vld1_s8(in[0].i8))); }
static void ref_vpaddl_s16(VERIFY_ARGS) { vst1_s32(out->i32, vpaddl_s16(vld1_s16(in[0].i16))); }
static void ref_vpaddl_s32(VERIFY_ARGS) { vst1_s64(out->i64, vpaddl_s32(vld1_s32(in[0].i32))); }
/* Unsigned pairs cannot overflow either: 255 + 255 = 510 fits a u16 lane. */
static void ref_vpaddl_u8(VERIFY_ARGS) { vst1_u16(out->u16, vpaddl_u8(vld1_u8(in[0].u8))); }
static void ref_vpaddl_u16(VERIFY_ARGS) { vst1_u32(out->u32, vpaddl_u16(vld1_u16(in[0].u16))); }
/* The widest case: 0xFFFFFFFF + 0xFFFFFFFF = 0x1FFFFFFFE, held whole in the single u64 output
   lane. */
static void ref_vpaddl_u32(VERIFY_ARGS) { vst1_u64(out->u64, vpaddl_u32(vld1_u32(in[0].u32))); }
/* The q forms read sixteen bytes with vld1q and store half as many lanes at twice the width, for
   example 16 int8 in and 8 int16 out. */
static void ref_vpaddlq_s8(VERIFY_ARGS) { vst1q_s16(out->i16, vpaddlq_s8(vld1q_s8(in[0].i8))); }
static void ref_vpaddlq_s16(VERIFY_ARGS) { vst1q_s32(out->i32, vpaddlq_s16(vld1q_s16(in[0].i16))); }
static void ref_vpaddlq_s32(VERIFY_ARGS) { vst1q_s64(out->i64, vpaddlq_s32(vld1q_s32(in[0].i32))); }
static void ref_vpaddlq_u8(VERIFY_ARGS) { vst1q_u16(out->u16, vpaddlq_u8(vld1q_u8(in[0].u8))); }
static void ref_vpaddlq_u16(VERIFY_ARGS) { vst1q_u32(out->u32, vpaddlq_u16(vld1q_u16(in[0].u16))); }
static void ref_vpaddlq_u32(VERIFY_ARGS) { vst1q_u64(out->u64, vpaddlq_u32(vld1q_u32(in[0].u32))); }
#endif

/* Each lib_ wrapper repeats its ref_ twin call for call with quarn_ functions and the same operand
   and lane types, so the harness compares like with like; a change to one side's load or store
   type must be made on the other side and in the table row. */
static void lib_vpaddl_s8(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vpaddl_s8(quarn_vld1_s8(in[0].i8))); }
static void lib_vpaddl_s16(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vpaddl_s16(quarn_vld1_s16(in[0].i16))); }
static void lib_vpaddl_s32(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vpaddl_s32(quarn_vld1_s32(in[0].i32))); }
static void lib_vpaddl_u8(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vpaddl_u8(quarn_vld1_u8(in[0].u8))); }
static void lib_vpaddl_u16(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vpaddl_u16(quarn_vld1_u16(in[0].u16))); }
static void lib_vpaddl_u32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vpaddl_u32(quarn_vld1_u32(in[0].u32))); }
static void lib_vpaddlq_s8(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vpaddlq_s8(quarn_vld1q_s8(in[0].i8))); }
static void lib_vpaddlq_s16(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vpaddlq_s16(quarn_vld1q_s16(in[0].i16))); }
static void lib_vpaddlq_s32(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vpaddlq_s32(quarn_vld1q_s32(in[0].i32))); }
static void lib_vpaddlq_u8(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vpaddlq_u8(quarn_vld1q_u8(in[0].u8))); }
static void lib_vpaddlq_u16(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vpaddlq_u16(quarn_vld1q_u16(in[0].u16))); }
static void lib_vpaddlq_u32(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vpaddlq_u32(quarn_vld1q_u32(in[0].u32))); }

/* In each row the VERIFY_IN count equals what the wrapper's load reads (vld1_s8 reads 8 int8
   lanes) and the VERIFY_OUT count is half that at twice the width; the reference is named only
   through VERIFY_NEON_REF because the ref_ functions exist only when VERIFY_NEON_REFERENCE is
   defined. */
static const verify_case cases[] = {
  { "vpaddl_s8", VERIFY_NEON_REF(ref_vpaddl_s8), lib_vpaddl_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vpaddl_s16", VERIFY_NEON_REF(ref_vpaddl_s16), lib_vpaddl_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vpaddl_s32", VERIFY_NEON_REF(ref_vpaddl_s32), lib_vpaddl_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vpaddl_u8", VERIFY_NEON_REF(ref_vpaddl_u8), lib_vpaddl_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vpaddl_u16", VERIFY_NEON_REF(ref_vpaddl_u16), lib_vpaddl_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vpaddl_u32", VERIFY_NEON_REF(ref_vpaddl_u32), lib_vpaddl_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vpaddlq_s8", VERIFY_NEON_REF(ref_vpaddlq_s8), lib_vpaddlq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vpaddlq_s16", VERIFY_NEON_REF(ref_vpaddlq_s16), lib_vpaddlq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vpaddlq_s32", VERIFY_NEON_REF(ref_vpaddlq_s32), lib_vpaddlq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vpaddlq_u8", VERIFY_NEON_REF(ref_vpaddlq_u8), lib_vpaddlq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vpaddlq_u16", VERIFY_NEON_REF(ref_vpaddlq_u16), lib_vpaddlq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vpaddlq_u32", VERIFY_NEON_REF(ref_vpaddlq_u32), lib_vpaddlq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* Runs every row through verify_main; the suite label is "neon/paddl" joined to VERIFY_BUILD by
   literal concatenation, GEN_ARRAY_LEN counts the rows so a new row needs no other edit, and
   verify_main's result becomes the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/paddl " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
