/* Widening multiplies by a scalar against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/mull_n.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each reference loads the vector from in[0] and uses only lane 0 of in[1] as the scalar. The
   lanes are widened before the multiply, so even -32768 * -32768 gives 1073741824 in an int32 lane
   without wrapping. */
static void ref_vmull_n_s16(VERIFY_ARGS) { vst1q_s32(out->i32, vmull_n_s16(vld1_s16(in[0].i16), in[1].i16[0])); }
static void ref_vmull_n_s32(VERIFY_ARGS) { vst1q_s64(out->i64, vmull_n_s32(vld1_s32(in[0].i32), in[1].i32[0])); }
static void ref_vmull_n_u16(VERIFY_ARGS) { vst1q_u32(out->u32, vmull_n_u16(vld1_u16(in[0].u16), in[1].u16[0])); }
/* For u32 lanes the largest product, 4294967295 squared, still fits in a 64-bit lane. */
static void ref_vmull_n_u32(VERIFY_ARGS) { vst1q_u64(out->u64, vmull_n_u32(vld1_u32(in[0].u32), in[1].u32[0])); }
#endif

/* The library side mirrors the reference call for call, so any difference in the stored lanes
   comes from the quarn load, multiply or store. */
static void lib_vmull_n_s16(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vmull_n_s16(quarn_vld1_s16(in[0].i16), in[1].i16[0]));
}
static void lib_vmull_n_s32(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vmull_n_s32(quarn_vld1_s32(in[0].i32), in[1].i32[0]));
}
static void lib_vmull_n_u16(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vmull_n_u16(quarn_vld1_u16(in[0].u16), in[1].u16[0]));
}
static void lib_vmull_n_u32(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vmull_n_u32(quarn_vld1_u32(in[0].u32), in[1].u32[0]));
}

/* Input b is declared with one lane because only its lane 0 is read. The output has as many lanes
   as a, each twice as wide, for example 4 I16 lanes in and 4 I32 lanes out. */
static const verify_case cases[] = {
  { "vmull_n_s16", VERIFY_NEON_REF(ref_vmull_n_s16), lib_vmull_n_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 1) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vmull_n_s32", VERIFY_NEON_REF(ref_vmull_n_s32), lib_vmull_n_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 1) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vmull_n_u16", VERIFY_NEON_REF(ref_vmull_n_u16), lib_vmull_n_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 1) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vmull_n_u32", VERIFY_NEON_REF(ref_vmull_n_u32), lib_vmull_n_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 1) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/mull_n " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
