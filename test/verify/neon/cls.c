/* Leading-sign counts against the real instructions. */
#include "quarn/arm/neon/cls.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The reference wrappers below exist only when VERIFY_NEON_REFERENCE is defined; each loads in[0]
   with the intrinsic load, applies the leading-sign count and stores into out. Each lane counts
   how many bits after the sign bit equal it, so an int8 lane of 0 or -1 gives 7, 1 gives 6 and
   -128 gives 0. */
static void ref_vcls_s8(VERIFY_ARGS) { vst1_s8(out->i8, vcls_s8(vld1_s8(in[0].i8))); }
static void ref_vcls_s16(VERIFY_ARGS) { vst1_s16(out->i16, vcls_s16(vld1_s16(in[0].i16))); }
static void ref_vcls_s32(VERIFY_ARGS) { vst1_s32(out->i32, vcls_s32(vld1_s32(in[0].i32))); }
static void ref_vclsq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vclsq_s8(vld1q_s8(in[0].i8))); }
static void ref_vclsq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vclsq_s16(vld1q_s16(in[0].i16))); }
static void ref_vclsq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vclsq_s32(vld1q_s32(in[0].i32))); }
#endif

/* Each library wrapper mirrors its reference step for step with the quarn_ load, count and store,
   so both sides write the same lanes of out. */
static void lib_vcls_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vcls_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vcls_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vcls_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vcls_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vcls_s32(quarn_vld1_s32(in[0].i32)));
}
static void lib_vclsq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vclsq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vclsq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vclsq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vclsq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vclsq_s32(quarn_vld1q_s32(in[0].i32)));
}

/* Lane counts fill one 64-bit vector (8, 4, 2) or one 128-bit vector (16, 8, 4). Output type
   equals input type because the counts come back as signed lanes. */
static const verify_case cases[] = {
  { "vcls_s8", VERIFY_NEON_REF(ref_vcls_s8), lib_vcls_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vcls_s16", VERIFY_NEON_REF(ref_vcls_s16), lib_vcls_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vcls_s32", VERIFY_NEON_REF(ref_vcls_s32), lib_vcls_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vclsq_s8", VERIFY_NEON_REF(ref_vclsq_s8), lib_vclsq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vclsq_s16", VERIFY_NEON_REF(ref_vclsq_s16), lib_vclsq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vclsq_s32", VERIFY_NEON_REF(ref_vclsq_s32), lib_vclsq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
};

/* The tag passed with the table combines the family name with VERIFY_BUILD; the table length comes
   from GEN_ARRAY_LEN. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/cls " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
