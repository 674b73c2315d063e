/* Saturating rounding doubling multiplies high by a scalar against the
 * real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qrdmulh_n.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Only lane 0 of operand 1 is read, and it multiplies every lane of operand 0; each lane is (2*a*b
   + 2^15) >> 16 with saturation, so a = 1 and b = 16384 give (32768 + 32768) >> 16 = 1, where the
   non-rounding multiply gives 0. */
static void ref_vqrdmulh_n_s16(VERIFY_ARGS) { vst1_s16(out->i16, vqrdmulh_n_s16(vld1_s16(in[0].i16), in[1].i16[0])); }
static void ref_vqrdmulh_n_s32(VERIFY_ARGS) { vst1_s32(out->i32, vqrdmulh_n_s32(vld1_s32(in[0].i32), in[1].i32[0])); }
/* The q forms apply the same scalar to eight s16 or four s32 lanes. */
static void ref_vqrdmulhq_n_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vqrdmulhq_n_s16(vld1q_s16(in[0].i16), in[1].i16[0])); }
static void ref_vqrdmulhq_n_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vqrdmulhq_n_s32(vld1q_s32(in[0].i32), in[1].i32[0])); }
#endif

/* The lib_ twins pass the same lane 0 of in[1] as a plain scalar, matching the ref_ call. */
static void lib_vqrdmulh_n_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vqrdmulh_n_s16(quarn_vld1_s16(in[0].i16), in[1].i16[0]));
}
static void lib_vqrdmulh_n_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vqrdmulh_n_s32(quarn_vld1_s32(in[0].i32), in[1].i32[0]));
}
static void lib_vqrdmulhq_n_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vqrdmulhq_n_s16(quarn_vld1q_s16(in[0].i16), in[1].i16[0]));
}
static void lib_vqrdmulhq_n_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vqrdmulhq_n_s32(quarn_vld1q_s32(in[0].i32), in[1].i32[0]));
}

/* Operand b has one lane because only lane 0 is read; a and the output share type and count. */
static const verify_case cases[] = {
  { "vqrdmulh_n_s16", VERIFY_NEON_REF(ref_vqrdmulh_n_s16), lib_vqrdmulh_n_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 1) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vqrdmulh_n_s32", VERIFY_NEON_REF(ref_vqrdmulh_n_s32), lib_vqrdmulh_n_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 1) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vqrdmulhq_n_s16", VERIFY_NEON_REF(ref_vqrdmulhq_n_s16), lib_vqrdmulhq_n_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 1) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vqrdmulhq_n_s32", VERIFY_NEON_REF(ref_vqrdmulhq_n_s32), lib_vqrdmulhq_n_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 1) }, VERIFY_OUT(I32, 4), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qrdmulh_n" label with VERIFY_BUILD appended;
   its result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qrdmulh_n " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
