/* Saturating doubling multiplies high against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qdmulh.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Operands come from in[0] and in[1]; each lane is (2*a*b) >> 16 with saturation, so a = b = 16384
   gives 2^29 >> 16 = 8192, and the only overflowing pair, a = b = -32768, is clamped to 32767. */
static void ref_vqdmulh_s16(VERIFY_ARGS) { vst1_s16(out->i16, vqdmulh_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vqdmulh_s32(VERIFY_ARGS) { vst1_s32(out->i32, vqdmulh_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
/* The q forms apply the same rule to eight s16 or four s32 lanes. */
static void ref_vqdmulhq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vqdmulhq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16))); }
static void ref_vqdmulhq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vqdmulhq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32))); }
#endif

/* Each lib_ twin keeps the ref_ operand order a then b and the same load and store types, so
   results are compared lane for lane. */
static void lib_vqdmulh_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vqdmulh_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vqdmulh_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vqdmulh_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}
static void lib_vqdmulhq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vqdmulhq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16)));
}
static void lib_vqdmulhq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vqdmulhq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32)));
}

/* Both inputs and the output share one type and lane count, because the high half keeps the lane
   width. */
static const verify_case cases[] = {
  { "vqdmulh_s16", VERIFY_NEON_REF(ref_vqdmulh_s16), lib_vqdmulh_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vqdmulh_s32", VERIFY_NEON_REF(ref_vqdmulh_s32), lib_vqdmulh_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vqdmulhq_s16", VERIFY_NEON_REF(ref_vqdmulhq_s16), lib_vqdmulhq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vqdmulhq_s32", VERIFY_NEON_REF(ref_vqdmulhq_s32), lib_vqdmulhq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qdmulh" label with VERIFY_BUILD appended; its
   result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qdmulh " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
