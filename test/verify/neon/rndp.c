/* Roundings toward plus infinity against the real instructions, bit for bit
 * (signed zeros included; any NaN matches any NaN). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/rndp.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference wrappers, built only with VERIFY_NEON_REFERENCE, round each lane toward plus infinity.
   For example 1.2 gives 2.0, -1.5 gives -1.0, and -0.5 gives -0.0, a negative zero the bit
   comparison must keep. */
static void ref_vrndp_f32(VERIFY_ARGS) { vst1_f32(out->f32, vrndp_f32(vld1_f32(in[0].f32))); }
/* The 64-bit f64 form holds a single lane, so the row below uses a count of 1. */
static void ref_vrndp_f64(VERIFY_ARGS) { vst1_f64(out->f64, vrndp_f64(vld1_f64(in[0].f64))); }
static void ref_vrndpq_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vrndpq_f32(vld1q_f32(in[0].f32))); }
static void ref_vrndpq_f64(VERIFY_ARGS) { vst1q_f64(out->f64, vrndpq_f64(vld1q_f64(in[0].f64))); }
#endif

/* Library wrappers run the same load, round and store chain with quarn_ calls. Both sides
   therefore write identical lane layouts into out. */
static void lib_vrndp_f32(VERIFY_ARGS) {
  quarn_vst1_f32(out->f32, quarn_vrndp_f32(quarn_vld1_f32(in[0].f32)));
}
static void lib_vrndp_f64(VERIFY_ARGS) {
  quarn_vst1_f64(out->f64, quarn_vrndp_f64(quarn_vld1_f64(in[0].f64)));
}
static void lib_vrndpq_f32(VERIFY_ARGS) {
  quarn_vst1q_f32(out->f32, quarn_vrndpq_f32(quarn_vld1q_f32(in[0].f32)));
}
static void lib_vrndpq_f64(VERIFY_ARGS) {
  quarn_vst1q_f64(out->f64, quarn_vrndpq_f64(quarn_vld1q_f64(in[0].f64)));
}

/* Lane counts are the register width divided by the element size: 2 or 1 for 64-bit, 4 or 2 for q. */
static const verify_case cases[] = {
  { "vrndp_f32", VERIFY_NEON_REF(ref_vrndp_f32), lib_vrndp_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(F32, 2), NULL, NULL },
  { "vrndp_f64", VERIFY_NEON_REF(ref_vrndp_f64), lib_vrndp_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(F64, 1), NULL, NULL },
  { "vrndpq_f32", VERIFY_NEON_REF(ref_vrndpq_f32), lib_vrndpq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "vrndpq_f64", VERIFY_NEON_REF(ref_vrndpq_f64), lib_vrndpq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(F64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/rndp " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
