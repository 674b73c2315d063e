/* Saturating absolute values against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qabs.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Scalar forms bypass vector loads: they read lane 0 of operand 0 and write lane 0 of the output;
   saturating abs sends the one value with no positive counterpart, -128, to 127 instead of
   wrapping back to -128, and leaves every other value at its plain magnitude. */
static void ref_vqabsb_s8(VERIFY_ARGS) { out->i8[0] = vqabsb_s8(in[0].i8[0]); }
static void ref_vqabsh_s16(VERIFY_ARGS) { out->i16[0] = vqabsh_s16(in[0].i16[0]); }
static void ref_vqabss_s32(VERIFY_ARGS) { out->i32[0] = vqabss_s32(in[0].i32[0]); }
/* At 64 bits the same rule sends INT64_MIN to INT64_MAX. */
static void ref_vqabsd_s64(VERIFY_ARGS) { out->i64[0] = vqabsd_s64(in[0].i64[0]); }
/* Vector forms apply the rule lane by lane: {-128, -1, 0, 5, ...} becomes {127, 1, 0, 5, ...}. */
static void ref_vqabs_s8(VERIFY_ARGS) { vst1_s8(out->i8, vqabs_s8(vld1_s8(in[0].i8))); }
static void ref_vqabs_s16(VERIFY_ARGS) { vst1_s16(out->i16, vqabs_s16(vld1_s16(in[0].i16))); }
static void ref_vqabs_s32(VERIFY_ARGS) { vst1_s32(out->i32, vqabs_s32(vld1_s32(in[0].i32))); }
/* The 64-bit d form holds a single lane, so its row has the same shape as the scalar vqabsd_s64
   row even though it goes through a vector load and store. */
static void ref_vqabs_s64(VERIFY_ARGS) { vst1_s64(out->i64, vqabs_s64(vld1_s64(in[0].i64))); }
/* The q forms cover sixteen bytes, twice the lanes of the matching d form. */
static void ref_vqabsq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vqabsq_s8(vld1q_s8(in[0].i8))); }
static void ref_vqabsq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vqabsq_s16(vld1q_s16(in[0].i16))); }
static void ref_vqabsq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vqabsq_s32(vld1q_s32(in[0].i32))); }
static void ref_vqabsq_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vqabsq_s64(vld1q_s64(in[0].i64))); }
#endif

/* The lib_ scalar twins read and write the same lane 0 as their ref_ counterparts, and their
   single lane is compared bit for bit. */
static void lib_vqabsb_s8(VERIFY_ARGS) {
  out->i8[0] = quarn_vqabsb_s8(in[0].i8[0]);
}
static void lib_vqabsh_s16(VERIFY_ARGS) {
  out->i16[0] = quarn_vqabsh_s16(in[0].i16[0]);
}
static void lib_vqabss_s32(VERIFY_ARGS) {
  out->i32[0] = quarn_vqabss_s32(in[0].i32[0]);
}
static void lib_vqabsd_s64(VERIFY_ARGS) {
  out->i64[0] = quarn_vqabsd_s64(in[0].i64[0]);
}
/* Vector lib_ twins keep the ref_ load, operation and store types, so both sides see identical
   lane counts. */
static void lib_vqabs_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vqabs_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vqabs_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vqabs_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vqabs_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vqabs_s32(quarn_vld1_s32(in[0].i32)));
}
/* Like its ref_ twin, this handles one 64-bit lane. */
static void lib_vqabs_s64(VERIFY_ARGS) {
  quarn_vst1_s64(out->i64, quarn_vqabs_s64(quarn_vld1_s64(in[0].i64)));
}
static void lib_vqabsq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vqabsq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vqabsq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vqabsq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vqabsq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vqabsq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vqabsq_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vqabsq_s64(quarn_vld1q_s64(in[0].i64)));
}

/* Absolute value keeps the lane width, so each row's input and output type and count match, and
   the count must equal what its wrapper loads: 1 for scalars, 8 for vld1_s8, 16 for vld1q_s8. */
static const verify_case cases[] = {
  { "vqabsb_s8", VERIFY_NEON_REF(ref_vqabsb_s8), lib_vqabsb_s8, { VERIFY_IN(a, I8, 1) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vqabsh_s16", VERIFY_NEON_REF(ref_vqabsh_s16), lib_vqabsh_s16, { VERIFY_IN(a, I16, 1) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vqabss_s32", VERIFY_NEON_REF(ref_vqabss_s32), lib_vqabss_s32, { VERIFY_IN(a, I32, 1) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vqabsd_s64", VERIFY_NEON_REF(ref_vqabsd_s64), lib_vqabsd_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vqabs_s8", VERIFY_NEON_REF(ref_vqabs_s8), lib_vqabs_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vqabs_s16", VERIFY_NEON_REF(ref_vqabs_s16), lib_vqabs_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vqabs_s32", VERIFY_NEON_REF(ref_vqabs_s32), lib_vqabs_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vqabs_s64", VERIFY_NEON_REF(ref_vqabs_s64), lib_vqabs_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vqabsq_s8", VERIFY_NEON_REF(ref_vqabsq_s8), lib_vqabsq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vqabsq_s16", VERIFY_NEON_REF(ref_vqabsq_s16), lib_vqabsq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vqabsq_s32", VERIFY_NEON_REF(ref_vqabsq_s32), lib_vqabsq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vqabsq_s64", VERIFY_NEON_REF(ref_vqabsq_s64), lib_vqabsq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qabs" label with VERIFY_BUILD appended; its
   result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qabs " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
