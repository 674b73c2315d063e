/* Largest lanes against the real instructions.  Integer results match bit
 * for bit; a float NaN matches any NaN.  Of equal lanes the library keeps
 * the earlier one, where the instruction takes +0 over -0: inputs whose two
 * results are zeros of opposite sign are accepted and counted. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/maxv.h"
#include "test/verify/verify.h"
#include "test/verify/neon/extreme.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each reference loads all the lanes of in[0] with the matching ld1, lets the across-lanes
   instruction reduce them to one value and stores it in out's lane 0, which is why every row below
   declares a single output lane. The load width must agree with the row's lane count: vld1_s8
   reads 8 bytes for VERIFY_IN(a, I8, 8). */
static void ref_vmaxv_s8(VERIFY_ARGS) { out->i8[0] = vmaxv_s8(vld1_s8(in->i8)); }
static void ref_vmaxv_s16(VERIFY_ARGS) { out->i16[0] = vmaxv_s16(vld1_s16(in->i16)); }
static void ref_vmaxv_s32(VERIFY_ARGS) { out->i32[0] = vmaxv_s32(vld1_s32(in->i32)); }
/* The unsigned forms read the same bytes as unsigned, so the result can differ from the signed
   one: lanes 0x80 and 0x7F give 0x7F (127) from vmaxv_s8 but 0x80 (128) from vmaxv_u8. */
static void ref_vmaxv_u8(VERIFY_ARGS) { out->u8[0] = vmaxv_u8(vld1_u8(in->u8)); }
static void ref_vmaxv_u16(VERIFY_ARGS) { out->u16[0] = vmaxv_u16(vld1_u16(in->u16)); }
static void ref_vmaxv_u32(VERIFY_ARGS) { out->u32[0] = vmaxv_u32(vld1_u32(in->u32)); }
/* For the lanes {-0.0, +0.0} the instruction returns +0.0, while the library's rule keeps -0.0,
   the earlier lane; that pair of results is the one the float rows' earlier_zero functions are
   there for. */
static void ref_vmaxv_f32(VERIFY_ARGS) { out->f32[0] = vmaxv_f32(vld1_f32(in->f32)); }
static void ref_vmaxvq_s8(VERIFY_ARGS) { out->i8[0] = vmaxvq_s8(vld1q_s8(in->i8)); }
static void ref_vmaxvq_s16(VERIFY_ARGS) { out->i16[0] = vmaxvq_s16(vld1q_s16(in->i16)); }
static void ref_vmaxvq_s32(VERIFY_ARGS) { out->i32[0] = vmaxvq_s32(vld1q_s32(in->i32)); }
static void ref_vmaxvq_u8(VERIFY_ARGS) { out->u8[0] = vmaxvq_u8(vld1q_u8(in->u8)); }
static void ref_vmaxvq_u16(VERIFY_ARGS) { out->u16[0] = vmaxvq_u16(vld1q_u16(in->u16)); }
static void ref_vmaxvq_u32(VERIFY_ARGS) { out->u32[0] = vmaxvq_u32(vld1q_u32(in->u32)); }
static void ref_vmaxvq_f32(VERIFY_ARGS) { out->f32[0] = vmaxvq_f32(vld1q_f32(in->f32)); }
/* The double form reduces the two f64 lanes of a 128-bit load, matching VERIFY_IN(a, F64, 2). */
static void ref_vmaxvq_f64(VERIFY_ARGS) { out->f64[0] = vmaxvq_f64(vld1q_f64(in->f64)); }
#endif

/* The library wrappers mirror the references call for call with the quarn_ load and reduction, and
   are compiled whether or not VERIFY_NEON_REFERENCE is defined. */
static void lib_vmaxv_s8(VERIFY_ARGS) { out->i8[0] = quarn_vmaxv_s8(quarn_vld1_s8(in->i8)); }
static void lib_vmaxv_s16(VERIFY_ARGS) { out->i16[0] = quarn_vmaxv_s16(quarn_vld1_s16(in->i16)); }
static void lib_vmaxv_s32(VERIFY_ARGS) { out->i32[0] = quarn_vmaxv_s32(quarn_vld1_s32(in->i32)); }
static void lib_vmaxv_u8(VERIFY_ARGS) { out->u8[0] = quarn_vmaxv_u8(quarn_vld1_u8(in->u8)); }
static void lib_vmaxv_u16(VERIFY_ARGS) { out->u16[0] = quarn_vmaxv_u16(quarn_vld1_u16(in->u16)); }
static void lib_vmaxv_u32(VERIFY_ARGS) { out->u32[0] = quarn_vmaxv_u32(quarn_vld1_u32(in->u32)); }
static void lib_vmaxv_f32(VERIFY_ARGS) { out->f32[0] = quarn_vmaxv_f32(quarn_vld1_f32(in->f32)); }
static void lib_vmaxvq_s8(VERIFY_ARGS) { out->i8[0] = quarn_vmaxvq_s8(quarn_vld1q_s8(in->i8)); }
static void lib_vmaxvq_s16(VERIFY_ARGS) { out->i16[0] = quarn_vmaxvq_s16(quarn_vld1q_s16(in->i16)); }
static void lib_vmaxvq_s32(VERIFY_ARGS) { out->i32[0] = quarn_vmaxvq_s32(quarn_vld1q_s32(in->i32)); }
static void lib_vmaxvq_u8(VERIFY_ARGS) { out->u8[0] = quarn_vmaxvq_u8(quarn_vld1q_u8(in->u8)); }
static void lib_vmaxvq_u16(VERIFY_ARGS) { out->u16[0] = quarn_vmaxvq_u16(quarn_vld1q_u16(in->u16)); }
static void lib_vmaxvq_u32(VERIFY_ARGS) { out->u32[0] = quarn_vmaxvq_u32(quarn_vld1q_u32(in->u32)); }
static void lib_vmaxvq_f32(VERIFY_ARGS) { out->f32[0] = quarn_vmaxvq_f32(quarn_vld1q_f32(in->f32)); }
static void lib_vmaxvq_f64(VERIFY_ARGS) { out->f64[0] = quarn_vmaxvq_f64(quarn_vld1q_f64(in->f64)); }

/* Each row gives a name, the reference through VERIFY_NEON_REF (the ref_ functions exist only when
   VERIFY_NEON_REFERENCE is defined), the library wrapper, the inputs and the output shape. The
   last field is NULL for the integer rows and an earlier_zero function for the float rows, the
   slot where maxnm.c supplies its acceptance functions. */
static const verify_case cases[] = {
  { "vmaxv_s8", VERIFY_NEON_REF(ref_vmaxv_s8), lib_vmaxv_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vmaxv_s16", VERIFY_NEON_REF(ref_vmaxv_s16), lib_vmaxv_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vmaxv_s32", VERIFY_NEON_REF(ref_vmaxv_s32), lib_vmaxv_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vmaxv_u8", VERIFY_NEON_REF(ref_vmaxv_u8), lib_vmaxv_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vmaxv_u16", VERIFY_NEON_REF(ref_vmaxv_u16), lib_vmaxv_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vmaxv_u32", VERIFY_NEON_REF(ref_vmaxv_u32), lib_vmaxv_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vmaxv_f32", VERIFY_NEON_REF(ref_vmaxv_f32), lib_vmaxv_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(F32, 1), NULL, earlier_zero_f32 },
  { "vmaxvq_s8", VERIFY_NEON_REF(ref_vmaxvq_s8), lib_vmaxvq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vmaxvq_s16", VERIFY_NEON_REF(ref_vmaxvq_s16), lib_vmaxvq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vmaxvq_s32", VERIFY_NEON_REF(ref_vmaxvq_s32), lib_vmaxvq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vmaxvq_u8", VERIFY_NEON_REF(ref_vmaxvq_u8), lib_vmaxvq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vmaxvq_u16", VERIFY_NEON_REF(ref_vmaxvq_u16), lib_vmaxvq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vmaxvq_u32", VERIFY_NEON_REF(ref_vmaxvq_u32), lib_vmaxvq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vmaxvq_f32", VERIFY_NEON_REF(ref_vmaxvq_f32), lib_vmaxvq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(F32, 1), NULL, earlier_zero_f32 },
  { "vmaxvq_f64", VERIFY_NEON_REF(ref_vmaxvq_f64), lib_vmaxvq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(F64, 1), NULL, earlier_zero_f64 },
};

int
main(int argc, char **argv) {
  /* verify_main gets the table and its row count from GEN_ARRAY_LEN, and its result becomes the
     exit status; the label is joined to VERIFY_BUILD at compile time, so VERIFY_BUILD must be a
     string literal. */
  return verify_main(argc, argv, "neon/maxv " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
