/* Saturating negations against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qneg.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Saturating negation of lane 0: -128 becomes 127 instead of wrapping to -128, 127 becomes -127,
   and 0 stays 0. */
static void ref_vqnegb_s8(VERIFY_ARGS) { out->i8[0] = vqnegb_s8(in[0].i8[0]); }
static void ref_vqnegh_s16(VERIFY_ARGS) { out->i16[0] = vqnegh_s16(in[0].i16[0]); }
static void ref_vqnegs_s32(VERIFY_ARGS) { out->i32[0] = vqnegs_s32(in[0].i32[0]); }
/* At 64 bits INT64_MIN becomes INT64_MAX, the only input whose negation does not fit. */
static void ref_vqnegd_s64(VERIFY_ARGS) { out->i64[0] = vqnegd_s64(in[0].i64[0]); }
/* Vector forms negate lane by lane: {-128, 1, 0, 127, ...} becomes {127, -1, 0, -127, ...}. */
static void ref_vqneg_s8(VERIFY_ARGS) { vst1_s8(out->i8, vqneg_s8(vld1_s8(in[0].i8))); }
static void ref_vqneg_s16(VERIFY_ARGS) { vst1_s16(out->i16, vqneg_s16(vld1_s16(in[0].i16))); }
static void ref_vqneg_s32(VERIFY_ARGS) { vst1_s32(out->i32, vqneg_s32(vld1_s32(in[0].i32))); }
/* The 64-bit d form holds a single lane, the same shape as the vqnegd_s64 scalar row but loaded
   and stored as a vector. */
static void ref_vqneg_s64(VERIFY_ARGS) { vst1_s64(out->i64, vqneg_s64(vld1_s64(in[0].i64))); }
/* The q forms cover sixteen bytes, twice the lanes of the matching d form. */
static void ref_vqnegq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vqnegq_s8(vld1q_s8(in[0].i8))); }
static void ref_vqnegq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vqnegq_s16(vld1q_s16(in[0].i16))); }
static void ref_vqnegq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vqnegq_s32(vld1q_s32(in[0].i32))); }
static void ref_vqnegq_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vqnegq_s64(vld1q_s64(in[0].i64))); }
#endif

/* The lib_ scalar twins use the same lane 0 of operand 0 and of the output as their ref_ twins. */
static void lib_vqnegb_s8(VERIFY_ARGS) {
  out->i8[0] = quarn_vqnegb_s8(in[0].i8[0]);
}
static void lib_vqnegh_s16(VERIFY_ARGS) {
  out->i16[0] = quarn_vqnegh_s16(in[0].i16[0]);
}
static void lib_vqnegs_s32(VERIFY_ARGS) {
  out->i32[0] = quarn_vqnegs_s32(in[0].i32[0]);
}
static void lib_vqnegd_s64(VERIFY_ARGS) {
  out->i64[0] = quarn_vqnegd_s64(in[0].i64[0]);
}
/* Vector lib_ twins keep the ref_ load and store widths, so lane counts agree with the table. */
static void lib_vqneg_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vqneg_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vqneg_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vqneg_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vqneg_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vqneg_s32(quarn_vld1_s32(in[0].i32)));
}
static void lib_vqneg_s64(VERIFY_ARGS) {
  quarn_vst1_s64(out->i64, quarn_vqneg_s64(quarn_vld1_s64(in[0].i64)));
}
/* Here the lib_ side, like its ref_ twin, processes sixteen int8 lanes. */
static void lib_vqnegq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vqnegq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vqnegq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vqnegq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vqnegq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vqnegq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vqnegq_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vqnegq_s64(quarn_vld1q_s64(in[0].i64)));
}

/* Negation keeps the width, so input and output types and counts are equal in each row, and each
   count matches the wrapper's load. */
static const verify_case cases[] = {
  { "vqnegb_s8", VERIFY_NEON_REF(ref_vqnegb_s8), lib_vqnegb_s8, { VERIFY_IN(a, I8, 1) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vqnegh_s16", VERIFY_NEON_REF(ref_vqnegh_s16), lib_vqnegh_s16, { VERIFY_IN(a, I16, 1) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vqnegs_s32", VERIFY_NEON_REF(ref_vqnegs_s32), lib_vqnegs_s32, { VERIFY_IN(a, I32, 1) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vqnegd_s64", VERIFY_NEON_REF(ref_vqnegd_s64), lib_vqnegd_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vqneg_s8", VERIFY_NEON_REF(ref_vqneg_s8), lib_vqneg_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vqneg_s16", VERIFY_NEON_REF(ref_vqneg_s16), lib_vqneg_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vqneg_s32", VERIFY_NEON_REF(ref_vqneg_s32), lib_vqneg_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vqneg_s64", VERIFY_NEON_REF(ref_vqneg_s64), lib_vqneg_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vqnegq_s8", VERIFY_NEON_REF(ref_vqnegq_s8), lib_vqnegq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vqnegq_s16", VERIFY_NEON_REF(ref_vqnegq_s16), lib_vqnegq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vqnegq_s32", VERIFY_NEON_REF(ref_vqnegq_s32), lib_vqnegq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vqnegq_s64", VERIFY_NEON_REF(ref_vqnegq_s64), lib_vqnegq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qneg" label with VERIFY_BUILD appended; its
   result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qneg " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
