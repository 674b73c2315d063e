/* Narrowing moves against the real instructions: the low bits, never
 * saturated. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/movn.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each narrowing keeps the low half of every lane of a 128-bit load and stores the result as a
   64-bit vector, so eight i16 lanes become eight i8 lanes. The high half is dropped, not clamped:
   300 (0x012C) becomes 44 (0x2C), and 128 becomes -128. */
static void ref_vmovn_s16(VERIFY_ARGS) { vst1_s8(out->i8, vmovn_s16(vld1q_s16(in[0].i16))); }
static void ref_vmovn_s32(VERIFY_ARGS) { vst1_s16(out->i16, vmovn_s32(vld1q_s32(in[0].i32))); }
static void ref_vmovn_s64(VERIFY_ARGS) { vst1_s32(out->i32, vmovn_s64(vld1q_s64(in[0].i64))); }
static void ref_vmovn_u16(VERIFY_ARGS) { vst1_u8(out->u8, vmovn_u16(vld1q_u16(in[0].u16))); }
static void ref_vmovn_u32(VERIFY_ARGS) { vst1_u16(out->u16, vmovn_u32(vld1q_u32(in[0].u32))); }
/* For u64 lanes, 0x100000005 narrows to 5. */
static void ref_vmovn_u64(VERIFY_ARGS) { vst1_u32(out->u32, vmovn_u64(vld1q_u64(in[0].u64))); }
#endif

/* The library wrappers follow the same load, narrow and store order with the quarn_ forms. */
static void lib_vmovn_s16(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vmovn_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vmovn_s32(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vmovn_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vmovn_s64(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vmovn_s64(quarn_vld1q_s64(in[0].i64)));
}
static void lib_vmovn_u16(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vmovn_u16(quarn_vld1q_u16(in[0].u16)));
}
static void lib_vmovn_u32(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vmovn_u32(quarn_vld1q_u32(in[0].u32)));
}
static void lib_vmovn_u64(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vmovn_u64(quarn_vld1q_u64(in[0].u64)));
}

/* Each output keeps the input's lane count at half the lane width, and with no acceptance function
   every narrowed lane must match exactly. */
static const verify_case cases[] = {
  { "vmovn_s16", VERIFY_NEON_REF(ref_vmovn_s16), lib_vmovn_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vmovn_s32", VERIFY_NEON_REF(ref_vmovn_s32), lib_vmovn_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vmovn_s64", VERIFY_NEON_REF(ref_vmovn_s64), lib_vmovn_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vmovn_u16", VERIFY_NEON_REF(ref_vmovn_u16), lib_vmovn_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vmovn_u32", VERIFY_NEON_REF(ref_vmovn_u32), lib_vmovn_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vmovn_u64", VERIFY_NEON_REF(ref_vmovn_u64), lib_vmovn_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The exit status is verify_main's result over the six rows. */
  return verify_main(argc, argv, "neon/movn " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
