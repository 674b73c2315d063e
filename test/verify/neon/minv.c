/* Smallest lanes against the real instructions.  Integer results match bit
 * for bit; a float NaN matches any NaN.  Of equal lanes the library keeps
 * the earlier one, where the instruction takes -0 over +0: inputs whose two
 * results are zeros of opposite sign are accepted and counted. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/minv.h"
#include "test/verify/verify.h"
#include "test/verify/neon/extreme.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each reference loads every lane of in[0], lets the instruction pick the smallest and writes it
   to out's lane 0, the single output lane each row declares; the load must read as many lanes as
   the row's VERIFY_IN gives, 8 bytes here. */
static void ref_vminv_s8(VERIFY_ARGS) { out->i8[0] = vminv_s8(vld1_s8(in->i8)); }
static void ref_vminv_s16(VERIFY_ARGS) { out->i16[0] = vminv_s16(vld1_s16(in->i16)); }
static void ref_vminv_s32(VERIFY_ARGS) { out->i32[0] = vminv_s32(vld1_s32(in->i32)); }
/* Signedness decides the answer for the same bytes: lanes 0x80 and 0x7F give 0x80 (-128) from
   vminv_s8 but 0x7F (127) from vminv_u8. */
static void ref_vminv_u8(VERIFY_ARGS) { out->u8[0] = vminv_u8(vld1_u8(in->u8)); }
static void ref_vminv_u16(VERIFY_ARGS) { out->u16[0] = vminv_u16(vld1_u16(in->u16)); }
static void ref_vminv_u32(VERIFY_ARGS) { out->u32[0] = vminv_u32(vld1_u32(in->u32)); }
/* For the lanes {+0.0, -0.0} the instruction returns -0.0, while the library keeps the earlier
   +0.0; that pair of zero results is what earlier_zero_f32 is named for in the table. */
static void ref_vminv_f32(VERIFY_ARGS) { out->f32[0] = vminv_f32(vld1_f32(in->f32)); }
static void ref_vminvq_s8(VERIFY_ARGS) { out->i8[0] = vminvq_s8(vld1q_s8(in->i8)); }
static void ref_vminvq_s16(VERIFY_ARGS) { out->i16[0] = vminvq_s16(vld1q_s16(in->i16)); }
static void ref_vminvq_s32(VERIFY_ARGS) { out->i32[0] = vminvq_s32(vld1q_s32(in->i32)); }
static void ref_vminvq_u8(VERIFY_ARGS) { out->u8[0] = vminvq_u8(vld1q_u8(in->u8)); }
static void ref_vminvq_u16(VERIFY_ARGS) { out->u16[0] = vminvq_u16(vld1q_u16(in->u16)); }
static void ref_vminvq_u32(VERIFY_ARGS) { out->u32[0] = vminvq_u32(vld1q_u32(in->u32)); }
static void ref_vminvq_f32(VERIFY_ARGS) { out->f32[0] = vminvq_f32(vld1q_f32(in->f32)); }
/* The double form reduces the two lanes of one 128-bit load, as VERIFY_IN(a, F64, 2) declares. */
static void ref_vminvq_f64(VERIFY_ARGS) { out->f64[0] = vminvq_f64(vld1q_f64(in->f64)); }
#endif

/* The library side uses the quarn_ load and reduction in the same order as the reference and is
   built whether or not VERIFY_NEON_REFERENCE is defined. */
static void lib_vminv_s8(VERIFY_ARGS) { out->i8[0] = quarn_vminv_s8(quarn_vld1_s8(in->i8)); }
static void lib_vminv_s16(VERIFY_ARGS) { out->i16[0] = quarn_vminv_s16(quarn_vld1_s16(in->i16)); }
static void lib_vminv_s32(VERIFY_ARGS) { out->i32[0] = quarn_vminv_s32(quarn_vld1_s32(in->i32)); }
static void lib_vminv_u8(VERIFY_ARGS) { out->u8[0] = quarn_vminv_u8(quarn_vld1_u8(in->u8)); }
static void lib_vminv_u16(VERIFY_ARGS) { out->u16[0] = quarn_vminv_u16(quarn_vld1_u16(in->u16)); }
static void lib_vminv_u32(VERIFY_ARGS) { out->u32[0] = quarn_vminv_u32(quarn_vld1_u32(in->u32)); }
static void lib_vminv_f32(VERIFY_ARGS) { out->f32[0] = quarn_vminv_f32(quarn_vld1_f32(in->f32)); }
static void lib_vminvq_s8(VERIFY_ARGS) { out->i8[0] = quarn_vminvq_s8(quarn_vld1q_s8(in->i8)); }
static void lib_vminvq_s16(VERIFY_ARGS) { out->i16[0] = quarn_vminvq_s16(quarn_vld1q_s16(in->i16)); }
static void lib_vminvq_s32(VERIFY_ARGS) { out->i32[0] = quarn_vminvq_s32(quarn_vld1q_s32(in->i32)); }
static void lib_vminvq_u8(VERIFY_ARGS) { out->u8[0] = quarn_vminvq_u8(quarn_vld1q_u8(in->u8)); }
static void lib_vminvq_u16(VERIFY_ARGS) { out->u16[0] = quarn_vminvq_u16(quarn_vld1q_u16(in->u16)); }
static void lib_vminvq_u32(VERIFY_ARGS) { out->u32[0] = quarn_vminvq_u32(quarn_vld1q_u32(in->u32)); }
static void lib_vminvq_f32(VERIFY_ARGS) { out->f32[0] = quarn_vminvq_f32(quarn_vld1q_f32(in->f32)); }
static void lib_vminvq_f64(VERIFY_ARGS) { out->f64[0] = quarn_vminvq_f64(quarn_vld1q_f64(in->f64)); }

/* Rows hold the name, the reference through VERIFY_NEON_REF (defined only under
   VERIFY_NEON_REFERENCE), the library wrapper, the input and a one-lane output; the integer rows
   pass NULL in the last slot, and the float rows pass earlier_zero_f32 or earlier_zero_f64 by lane
   width. */
static const verify_case cases[] = {
  { "vminv_s8", VERIFY_NEON_REF(ref_vminv_s8), lib_vminv_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vminv_s16", VERIFY_NEON_REF(ref_vminv_s16), lib_vminv_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vminv_s32", VERIFY_NEON_REF(ref_vminv_s32), lib_vminv_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vminv_u8", VERIFY_NEON_REF(ref_vminv_u8), lib_vminv_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vminv_u16", VERIFY_NEON_REF(ref_vminv_u16), lib_vminv_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vminv_u32", VERIFY_NEON_REF(ref_vminv_u32), lib_vminv_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vminv_f32", VERIFY_NEON_REF(ref_vminv_f32), lib_vminv_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(F32, 1), NULL, earlier_zero_f32 },
  { "vminvq_s8", VERIFY_NEON_REF(ref_vminvq_s8), lib_vminvq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vminvq_s16", VERIFY_NEON_REF(ref_vminvq_s16), lib_vminvq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vminvq_s32", VERIFY_NEON_REF(ref_vminvq_s32), lib_vminvq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vminvq_u8", VERIFY_NEON_REF(ref_vminvq_u8), lib_vminvq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vminvq_u16", VERIFY_NEON_REF(ref_vminvq_u16), lib_vminvq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vminvq_u32", VERIFY_NEON_REF(ref_vminvq_u32), lib_vminvq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vminvq_f32", VERIFY_NEON_REF(ref_vminvq_f32), lib_vminvq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(F32, 1), NULL, earlier_zero_f32 },
  { "vminvq_f64", VERIFY_NEON_REF(ref_vminvq_f64), lib_vminvq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(F64, 1), NULL, earlier_zero_f64 },
};

int
main(int argc, char **argv) {
  /* The exit status is whatever verify_main returns for the rows counted by GEN_ARRAY_LEN; the
     label relies on VERIFY_BUILD being a string literal to join at compile time. */
  return verify_main(argc, argv, "neon/minv " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
