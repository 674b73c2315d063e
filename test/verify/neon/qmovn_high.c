/* Saturating narrows into the upper half against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qmovn_high.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Operand 0, loaded with vld1, becomes output lanes 0 to 7 unchanged; operand 1, loaded with
   vld1q, is narrowed with saturation into lanes 8 to 15, so an a lane of 300 lands in its slot as
   127. */
static void ref_vqmovn_high_s16(VERIFY_ARGS) { vst1q_s8(out->i8, vqmovn_high_s16(vld1_s8(in[0].i8), vld1q_s16(in[1].i16))); }
static void ref_vqmovn_high_s32(VERIFY_ARGS) { vst1q_s16(out->i16, vqmovn_high_s32(vld1_s16(in[0].i16), vld1q_s32(in[1].i32))); }
static void ref_vqmovn_high_s64(VERIFY_ARGS) { vst1q_s32(out->i32, vqmovn_high_s64(vld1_s32(in[0].i32), vld1q_s64(in[1].i64))); }
/* The unsigned forms clamp only from above: a u16 lane of 300 becomes 255 in the upper half. */
static void ref_vqmovn_high_u16(VERIFY_ARGS) { vst1q_u8(out->u8, vqmovn_high_u16(vld1_u8(in[0].u8), vld1q_u16(in[1].u16))); }
static void ref_vqmovn_high_u32(VERIFY_ARGS) { vst1q_u16(out->u16, vqmovn_high_u32(vld1_u16(in[0].u16), vld1q_u32(in[1].u32))); }
static void ref_vqmovn_high_u64(VERIFY_ARGS) { vst1q_u32(out->u32, vqmovn_high_u64(vld1_u32(in[0].u32), vld1q_u64(in[1].u64))); }
#endif

/* Each lib_ twin keeps the order r then a, matching both its ref_ twin and the table row; swapping
   them would narrow the wrong operand. */
static void lib_vqmovn_high_s16(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vqmovn_high_s16(quarn_vld1_s8(in[0].i8), quarn_vld1q_s16(in[1].i16)));
}
static void lib_vqmovn_high_s32(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vqmovn_high_s32(quarn_vld1_s16(in[0].i16), quarn_vld1q_s32(in[1].i32)));
}
static void lib_vqmovn_high_s64(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vqmovn_high_s64(quarn_vld1_s32(in[0].i32), quarn_vld1q_s64(in[1].i64)));
}
static void lib_vqmovn_high_u16(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vqmovn_high_u16(quarn_vld1_u8(in[0].u8), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vqmovn_high_u32(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vqmovn_high_u32(quarn_vld1_u16(in[0].u16), quarn_vld1q_u32(in[1].u32)));
}
static void lib_vqmovn_high_u64(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vqmovn_high_u64(quarn_vld1_u32(in[0].u32), quarn_vld1q_u64(in[1].u64)));
}

/* Here r is operand 0, with half the output lanes at the output width, and a is operand 1, with
   the other half at double width: for s16, 8 plus 8 makes 16 int8 lanes. */
static const verify_case cases[] = {
  { "vqmovn_high_s16", VERIFY_NEON_REF(ref_vqmovn_high_s16), lib_vqmovn_high_s16, { VERIFY_IN(r, I8, 8), VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vqmovn_high_s32", VERIFY_NEON_REF(ref_vqmovn_high_s32), lib_vqmovn_high_s32, { VERIFY_IN(r, I16, 4), VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vqmovn_high_s64", VERIFY_NEON_REF(ref_vqmovn_high_s64), lib_vqmovn_high_s64, { VERIFY_IN(r, I32, 2), VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vqmovn_high_u16", VERIFY_NEON_REF(ref_vqmovn_high_u16), lib_vqmovn_high_u16, { VERIFY_IN(r, U8, 8), VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vqmovn_high_u32", VERIFY_NEON_REF(ref_vqmovn_high_u32), lib_vqmovn_high_u32, { VERIFY_IN(r, U16, 4), VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vqmovn_high_u64", VERIFY_NEON_REF(ref_vqmovn_high_u64), lib_vqmovn_high_u64, { VERIFY_IN(r, U32, 2), VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qmovn_high" label with VERIFY_BUILD appended;
   its result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qmovn_high " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
