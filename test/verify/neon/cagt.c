/* Absolute greater-than compares against the real instructions: the
 * masks must match bit for bit, NaN and signed zeros included. */
#include "quarn/arm/neon/cagt.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The scalar forms pass lane 0 of each input directly, with no vector load, and yield all ones
   when |a| > |b| and 0 otherwise: a = -3, b = 2 gives 0xFFFFFFFF, a = 2, b = -3 gives 0, and -0
   against +0 gives 0 because the magnitudes are equal. A NaN in either input gives 0. */
static void ref_vcagts_f32(VERIFY_ARGS) { out->u32[0] = vcagts_f32(in[0].f32[0], in[1].f32[0]); }
static void ref_vcagtd_f64(VERIFY_ARGS) { out->u64[0] = vcagtd_f64(in[0].f64[0], in[1].f64[0]); }
/* Vector forms store the whole mask vector; vcagt_f64 loads a one-lane 64-bit vector, so it checks
   the same single compare as vcagtd_f64 but through the vector load and store. */
static void ref_vcagt_f32(VERIFY_ARGS) { vst1_u32(out->u32, vcagt_f32(vld1_f32(in[0].f32), vld1_f32(in[1].f32))); }
static void ref_vcagt_f64(VERIFY_ARGS) { vst1_u64(out->u64, vcagt_f64(vld1_f64(in[0].f64), vld1_f64(in[1].f64))); }
static void ref_vcagtq_f32(VERIFY_ARGS) { vst1q_u32(out->u32, vcagtq_f32(vld1q_f32(in[0].f32), vld1q_f32(in[1].f32))); }
static void ref_vcagtq_f64(VERIFY_ARGS) { vst1q_u64(out->u64, vcagtq_f64(vld1q_f64(in[0].f64), vld1q_f64(in[1].f64))); }
#endif

/* Library scalar wrappers pass plain float and double values and store the returned mask into
   output lane 0. */
static void lib_vcagts_f32(VERIFY_ARGS) {
  out->u32[0] = quarn_vcagts_f32(in[0].f32[0], in[1].f32[0]);
}
static void lib_vcagtd_f64(VERIFY_ARGS) {
  out->u64[0] = quarn_vcagtd_f64(in[0].f64[0], in[1].f64[0]);
}
static void lib_vcagt_f32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vcagt_f32(quarn_vld1_f32(in[0].f32), quarn_vld1_f32(in[1].f32)));
}
static void lib_vcagt_f64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vcagt_f64(quarn_vld1_f64(in[0].f64), quarn_vld1_f64(in[1].f64)));
}
static void lib_vcagtq_f32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vcagtq_f32(quarn_vld1q_f32(in[0].f32), quarn_vld1q_f32(in[1].f32)));
}
static void lib_vcagtq_f64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vcagtq_f64(quarn_vld1q_f64(in[0].f64), quarn_vld1q_f64(in[1].f64)));
}

/* Outputs are unsigned lanes of the input width with the input's lane count; the d scalar entry
   and the 64-bit vector f64 entry both use one lane. */
static const verify_case cases[] = {
  { "vcagts_f32", VERIFY_NEON_REF(ref_vcagts_f32), lib_vcagts_f32, { VERIFY_IN(a, F32, 1), VERIFY_IN(b, F32, 1) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vcagtd_f64", VERIFY_NEON_REF(ref_vcagtd_f64), lib_vcagtd_f64, { VERIFY_IN(a, F64, 1), VERIFY_IN(b, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vcagt_f32", VERIFY_NEON_REF(ref_vcagt_f32), lib_vcagt_f32, { VERIFY_IN(a, F32, 2), VERIFY_IN(b, F32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vcagt_f64", VERIFY_NEON_REF(ref_vcagt_f64), lib_vcagt_f64, { VERIFY_IN(a, F64, 1), VERIFY_IN(b, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vcagtq_f32", VERIFY_NEON_REF(ref_vcagtq_f32), lib_vcagtq_f32, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vcagtq_f64", VERIFY_NEON_REF(ref_vcagtq_f64), lib_vcagtq_f64, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/cagt " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
