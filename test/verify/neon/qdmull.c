/* Saturating doubling multiplies long against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qdmull.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The scalar forms write lane 0 at twice the input width: 2*a*b for s16 fits an int32 except when
   a = b = -32768, where 2^31 exceeds INT32_MAX and saturates to 0x7FFFFFFF. */
static void ref_vqdmullh_s16(VERIFY_ARGS) { out->i32[0] = vqdmullh_s16(in[0].i16[0], in[1].i16[0]); }
static void ref_vqdmulls_s32(VERIFY_ARGS) { out->i64[0] = vqdmulls_s32(in[0].i32[0], in[1].i32[0]); }
/* Vector forms load two 64-bit operands with vld1 and store a 128-bit result with vst1q: four s16
   lanes in each operand, four s32 lanes out. */
static void ref_vqdmull_s16(VERIFY_ARGS) { vst1q_s32(out->i32, vqdmull_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vqdmull_s32(VERIFY_ARGS) { vst1q_s64(out->i64, vqdmull_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
#endif

/* The lib_ twins mirror the ref_ reads from lane 0 of in[0] and in[1] and the widened store. */
static void lib_vqdmullh_s16(VERIFY_ARGS) {
  out->i32[0] = quarn_vqdmullh_s16(in[0].i16[0], in[1].i16[0]);
}
static void lib_vqdmulls_s32(VERIFY_ARGS) {
  out->i64[0] = quarn_vqdmulls_s32(in[0].i32[0], in[1].i32[0]);
}
static void lib_vqdmull_s16(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vqdmull_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vqdmull_s32(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vqdmull_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}

/* Input and output lane counts are equal, and the output type is twice the input width. */
static const verify_case cases[] = {
  { "vqdmullh_s16", VERIFY_NEON_REF(ref_vqdmullh_s16), lib_vqdmullh_s16, { VERIFY_IN(a, I16, 1), VERIFY_IN(b, I16, 1) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vqdmulls_s32", VERIFY_NEON_REF(ref_vqdmulls_s32), lib_vqdmulls_s32, { VERIFY_IN(a, I32, 1), VERIFY_IN(b, I32, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vqdmull_s16", VERIFY_NEON_REF(ref_vqdmull_s16), lib_vqdmull_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vqdmull_s32", VERIFY_NEON_REF(ref_vqdmull_s32), lib_vqdmull_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qdmull" label with VERIFY_BUILD appended; its
   result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qdmull " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
