/* Signed-to-unsigned saturating narrows against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qmovun.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* A signed source narrows to unsigned, so negatives clamp to 0 and large values to the unsigned
   maximum: -5 becomes 0, 300 becomes 255 and 200 stays 200; the input is read from the signed
   field and the result written to the unsigned one. */
static void ref_vqmovunh_s16(VERIFY_ARGS) { out->u8[0] = vqmovunh_s16(in[0].i16[0]); }
static void ref_vqmovuns_s32(VERIFY_ARGS) { out->u16[0] = vqmovuns_s32(in[0].i32[0]); }
static void ref_vqmovund_s64(VERIFY_ARGS) { out->u32[0] = vqmovund_s64(in[0].i64[0]); }
/* Vector forms load eight s16 lanes with vld1q and store eight u8 lanes with vst1. */
static void ref_vqmovun_s16(VERIFY_ARGS) { vst1_u8(out->u8, vqmovun_s16(vld1q_s16(in[0].i16))); }
static void ref_vqmovun_s32(VERIFY_ARGS) { vst1_u16(out->u16, vqmovun_s32(vld1q_s32(in[0].i32))); }
static void ref_vqmovun_s64(VERIFY_ARGS) { vst1_u32(out->u32, vqmovun_s64(vld1q_s64(in[0].i64))); }
#endif

/* The lib_ twins read and write the same signed and unsigned fields as their ref_ twins. */
static void lib_vqmovunh_s16(VERIFY_ARGS) {
  out->u8[0] = quarn_vqmovunh_s16(in[0].i16[0]);
}
static void lib_vqmovuns_s32(VERIFY_ARGS) {
  out->u16[0] = quarn_vqmovuns_s32(in[0].i32[0]);
}
static void lib_vqmovund_s64(VERIFY_ARGS) {
  out->u32[0] = quarn_vqmovund_s64(in[0].i64[0]);
}
static void lib_vqmovun_s16(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vqmovun_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vqmovun_s32(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vqmovun_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vqmovun_s64(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vqmovun_s64(quarn_vld1q_s64(in[0].i64)));
}

static const verify_case cases[] = {
  { "vqmovunh_s16", VERIFY_NEON_REF(ref_vqmovunh_s16), lib_vqmovunh_s16, { VERIFY_IN(a, I16, 1) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vqmovuns_s32", VERIFY_NEON_REF(ref_vqmovuns_s32), lib_vqmovuns_s32, { VERIFY_IN(a, I32, 1) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vqmovund_s64", VERIFY_NEON_REF(ref_vqmovund_s64), lib_vqmovund_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vqmovun_s16", VERIFY_NEON_REF(ref_vqmovun_s16), lib_vqmovun_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vqmovun_s32", VERIFY_NEON_REF(ref_vqmovun_s32), lib_vqmovun_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vqmovun_s64", VERIFY_NEON_REF(ref_vqmovun_s64), lib_vqmovun_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qmovun" label with VERIFY_BUILD appended; its
   result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qmovun " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
