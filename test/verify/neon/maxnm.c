/* Maximum-number operations against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/maxnm.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

static void ref_vmaxnm_f32(VERIFY_ARGS) { vst1_f32(out->f32, vmaxnm_f32(vld1_f32(in[0].f32), vld1_f32(in[1].f32))); }
static void ref_vmaxnm_f64(VERIFY_ARGS) { vst1_f64(out->f64, vmaxnm_f64(vld1_f64(in[0].f64), vld1_f64(in[1].f64))); }
static void ref_vmaxnmq_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vmaxnmq_f32(vld1q_f32(in[0].f32), vld1q_f32(in[1].f32))); }
static void ref_vmaxnmq_f64(VERIFY_ARGS) { vst1q_f64(out->f64, vmaxnmq_f64(vld1q_f64(in[0].f64), vld1q_f64(in[1].f64))); }
#endif

/* Where the library's rule differs from the instruction on purpose: equal
 * operands of opposite sign give `a` (the native q forms `b`) where the
 * instruction orders -0 below +0, and every NaN counts as quiet, where the
 * instruction returns NaN for a signalling one.  Accepted only when every
 * differing lane is such a case. */
/* read as bits, before any float compare of the same lane: an x87 load
 * quiets a signalling NaN, and gcc may reuse the loaded value here */
static int nm_is_snan32(const float *x) { uint32_t b; memcpy(&b, x, 4); return (b & UINT32_C(0x7FC00000)) == UINT32_C(0x7F800000) && (b & UINT32_C(0x003FFFFF)); }
static int nm_is_snan64(const double *x) { uint64_t b; memcpy(&b, x, 8); return (b & UINT64_C(0x7FF8000000000000)) == UINT64_C(0x7FF0000000000000) && (b & UINT64_C(0x0007FFFFFFFFFFFF)); }
static const char *nm_reason_ = "-0 against +0 gives an operand; a signalling NaN counts as quiet";
#define NM_ACCEPT_(name, f, N, snan)                                                      \
  static const char *name(const verify_lanes *in, const verify_lanes *ref,                \
                          const verify_lanes *lib) {                                      \
    for (int i = 0; i < N; i++) {                                                         \
      if (!memcmp(&ref->f[i], &lib->f[i], sizeof(ref->f[i]))) continue;                   \
      if (ref->f[i] != ref->f[i] && lib->f[i] != lib->f[i]) continue;                    \
      if (snan(&in[0].f[i]) || snan(&in[1].f[i])) continue;                               \
      if (in[0].f[i] == 0 && in[1].f[i] == 0) continue;                                   \
      return NULL;                                                                        \
    }                                                                                     \
    return nm_reason_;                                                                    \
  }
NM_ACCEPT_(nm_accept_f32x2, f32, 2, nm_is_snan32)
NM_ACCEPT_(nm_accept_f64x1, f64, 1, nm_is_snan64)
NM_ACCEPT_(nm_accept_f32x4, f32, 4, nm_is_snan32)
NM_ACCEPT_(nm_accept_f64x2, f64, 2, nm_is_snan64)
#undef NM_ACCEPT_

static void lib_vmaxnm_f32(VERIFY_ARGS) {
  quarn_vst1_f32(out->f32, quarn_vmaxnm_f32(quarn_vld1_f32(in[0].f32), quarn_vld1_f32(in[1].f32)));
}
static void lib_vmaxnm_f64(VERIFY_ARGS) {
  quarn_vst1_f64(out->f64, quarn_vmaxnm_f64(quarn_vld1_f64(in[0].f64), quarn_vld1_f64(in[1].f64)));
}
static void lib_vmaxnmq_f32(VERIFY_ARGS) {
  quarn_vst1q_f32(out->f32, quarn_vmaxnmq_f32(quarn_vld1q_f32(in[0].f32), quarn_vld1q_f32(in[1].f32)));
}
static void lib_vmaxnmq_f64(VERIFY_ARGS) {
  quarn_vst1q_f64(out->f64, quarn_vmaxnmq_f64(quarn_vld1q_f64(in[0].f64), quarn_vld1q_f64(in[1].f64)));
}

static const verify_case cases[] = {
  { "vmaxnm_f32", VERIFY_NEON_REF(ref_vmaxnm_f32), lib_vmaxnm_f32, { VERIFY_IN(a, F32, 2), VERIFY_IN(b, F32, 2) }, VERIFY_OUT(F32, 2), NULL, nm_accept_f32x2 },
  { "vmaxnm_f64", VERIFY_NEON_REF(ref_vmaxnm_f64), lib_vmaxnm_f64, { VERIFY_IN(a, F64, 1), VERIFY_IN(b, F64, 1) }, VERIFY_OUT(F64, 1), NULL, nm_accept_f64x1 },
  { "vmaxnmq_f32", VERIFY_NEON_REF(ref_vmaxnmq_f32), lib_vmaxnmq_f32, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), NULL, nm_accept_f32x4 },
  { "vmaxnmq_f64", VERIFY_NEON_REF(ref_vmaxnmq_f64), lib_vmaxnmq_f64, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), NULL, nm_accept_f64x2 },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/maxnm " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
