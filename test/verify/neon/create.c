/* Create against the real instructions: the vector is stored and its
 * lanes compared one by one, so lane 0 must hold the least significant
 * bits of a (the family test compares only the whole 64 bits). */
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/create.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Every create takes the single 64-bit value in->u64[0], the same element as in[0].u64[0], and
   reinterprets it as lanes. For example, 0x0807060504030201 read as u8 lanes gives 0x01 in lane 0
   and 0x08 in lane 7. */
static void ref_vcreate_s8(VERIFY_ARGS) { vst1_s8(out->i8, vcreate_s8(in->u64[0])); }
static void ref_vcreate_s16(VERIFY_ARGS) { vst1_s16(out->i16, vcreate_s16(in->u64[0])); }
static void ref_vcreate_s32(VERIFY_ARGS) { vst1_s32(out->i32, vcreate_s32(in->u64[0])); }
static void ref_vcreate_s64(VERIFY_ARGS) { vst1_s64(out->i64, vcreate_s64(in->u64[0])); }
static void ref_vcreate_u8(VERIFY_ARGS) { vst1_u8(out->u8, vcreate_u8(in->u64[0])); }
static void ref_vcreate_u16(VERIFY_ARGS) { vst1_u16(out->u16, vcreate_u16(in->u64[0])); }
static void ref_vcreate_u32(VERIFY_ARGS) { vst1_u32(out->u32, vcreate_u32(in->u64[0])); }
static void ref_vcreate_u64(VERIFY_ARGS) { vst1_u64(out->u64, vcreate_u64(in->u64[0])); }
/* For the float forms, the bits are taken as they are, with no integer-to-float conversion. */
static void ref_vcreate_f32(VERIFY_ARGS) { vst1_f32(out->f32, vcreate_f32(in->u64[0])); }
static void ref_vcreate_f64(VERIFY_ARGS) { vst1_f64(out->f64, vcreate_f64(in->u64[0])); }
#endif

/* Library wrappers read the same 64-bit value and store through quarn's 64-bit stores, so a
   lane-order mismatch shows up in individual lanes. */
static void lib_vcreate_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vcreate_s8(in->u64[0])); }
static void lib_vcreate_s16(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vcreate_s16(in->u64[0])); }
static void lib_vcreate_s32(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vcreate_s32(in->u64[0])); }
static void lib_vcreate_s64(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vcreate_s64(in->u64[0])); }
static void lib_vcreate_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vcreate_u8(in->u64[0])); }
static void lib_vcreate_u16(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vcreate_u16(in->u64[0])); }
static void lib_vcreate_u32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vcreate_u32(in->u64[0])); }
static void lib_vcreate_u64(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vcreate_u64(in->u64[0])); }
static void lib_vcreate_f32(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vcreate_f32(in->u64[0])); }
static void lib_vcreate_f64(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vcreate_f64(in->u64[0])); }

/* Every case takes one U64 input. Output lanes times lane width always total 64 bits: 8, 4, 2 or 1
   lanes. */
static const verify_case cases[] = {
  { "vcreate_s8", VERIFY_NEON_REF(ref_vcreate_s8), lib_vcreate_s8, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vcreate_s16", VERIFY_NEON_REF(ref_vcreate_s16), lib_vcreate_s16, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vcreate_s32", VERIFY_NEON_REF(ref_vcreate_s32), lib_vcreate_s32, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vcreate_s64", VERIFY_NEON_REF(ref_vcreate_s64), lib_vcreate_s64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vcreate_u8", VERIFY_NEON_REF(ref_vcreate_u8), lib_vcreate_u8, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vcreate_u16", VERIFY_NEON_REF(ref_vcreate_u16), lib_vcreate_u16, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vcreate_u32", VERIFY_NEON_REF(ref_vcreate_u32), lib_vcreate_u32, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vcreate_u64", VERIFY_NEON_REF(ref_vcreate_u64), lib_vcreate_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vcreate_f32", VERIFY_NEON_REF(ref_vcreate_f32), lib_vcreate_f32, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vcreate_f64", VERIFY_NEON_REF(ref_vcreate_f64), lib_vcreate_f64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
};

/* main passes the table to verify_main and returns its result. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/create " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
