/* Bit tests against the real instructions, every integer vector type. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/tst.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* vtst sets a result lane to all ones when a and b share any set bit, and to zero otherwise: 0x0C
   with 0x04 gives 0xFF, and 0x0C with 0x03 gives 0x00. The result is an unsigned mask even for
   signed inputs, so it is stored through the u8 view. */
static void ref_vtst_s8(VERIFY_ARGS) { vst1_u8(out->u8, vtst_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8))); }
/* For signed lanes only the bits count, so -1 and 1 share bit 0 and the lane becomes 0xFFFF. */
static void ref_vtst_s16(VERIFY_ARGS) { vst1_u16(out->u16, vtst_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vtst_s32(VERIFY_ARGS) { vst1_u32(out->u32, vtst_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
/* With one 64-bit lane the mask is either all 64 bits set or zero, stored to out->u64[0]. */
static void ref_vtst_s64(VERIFY_ARGS) { vst1_u64(out->u64, vtst_s64(vld1_s64(in[0].i64), vld1_s64(in[1].i64))); }
static void ref_vtst_u8(VERIFY_ARGS) { vst1_u8(out->u8, vtst_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vtst_u16(VERIFY_ARGS) { vst1_u16(out->u16, vtst_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vtst_u32(VERIFY_ARGS) { vst1_u32(out->u32, vtst_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
static void ref_vtst_u64(VERIFY_ARGS) { vst1_u64(out->u64, vtst_u64(vld1_u64(in[0].u64), vld1_u64(in[1].u64))); }
/* The q forms test 128 bits, here sixteen byte lanes, each producing its own mask byte. */
static void ref_vtstq_s8(VERIFY_ARGS) { vst1q_u8(out->u8, vtstq_s8(vld1q_s8(in[0].i8), vld1q_s8(in[1].i8))); }
static void ref_vtstq_s16(VERIFY_ARGS) { vst1q_u16(out->u16, vtstq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16))); }
static void ref_vtstq_s32(VERIFY_ARGS) { vst1q_u32(out->u32, vtstq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32))); }
/* Two 64-bit lanes are tested independently, so one lane can be all ones while the other is zero. */
static void ref_vtstq_s64(VERIFY_ARGS) { vst1q_u64(out->u64, vtstq_s64(vld1q_s64(in[0].i64), vld1q_s64(in[1].i64))); }
static void ref_vtstq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vtstq_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8))); }
static void ref_vtstq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vtstq_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16))); }
static void ref_vtstq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vtstq_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32))); }
static void ref_vtstq_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vtstq_u64(vld1q_u64(in[0].u64), vld1q_u64(in[1].u64))); }
#endif

/* Library side with the same load, test and unsigned store; the harness compares this output with
   the reference. */
static void lib_vtst_s8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vtst_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8)));
}
static void lib_vtst_s16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vtst_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vtst_s32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vtst_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}
/* The 64-bit library test must produce all ones for any shared bit, including only the top bit,
   e.g. 0x8000000000000000 with itself. */
static void lib_vtst_s64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vtst_s64(quarn_vld1_s64(in[0].i64), quarn_vld1_s64(in[1].i64)));
}
static void lib_vtst_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vtst_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vtst_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vtst_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16)));
}
static void lib_vtst_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vtst_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32)));
}
static void lib_vtst_u64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vtst_u64(quarn_vld1_u64(in[0].u64), quarn_vld1_u64(in[1].u64)));
}
/* The 128-bit library form must match the reference on every one of the sixteen byte lanes. */
static void lib_vtstq_s8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vtstq_s8(quarn_vld1q_s8(in[0].i8), quarn_vld1q_s8(in[1].i8)));
}
static void lib_vtstq_s16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vtstq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16)));
}
static void lib_vtstq_s32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vtstq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32)));
}
static void lib_vtstq_s64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vtstq_s64(quarn_vld1q_s64(in[0].i64), quarn_vld1q_s64(in[1].i64)));
}
static void lib_vtstq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vtstq_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8)));
}
static void lib_vtstq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vtstq_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vtstq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vtstq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32)));
}
/* The last case uses two unsigned 64-bit lanes; a zero operand gives a zero mask whatever the
   other holds. */
static void lib_vtstq_u64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vtstq_u64(quarn_vld1q_u64(in[0].u64), quarn_vld1q_u64(in[1].u64)));
}

/* Inputs a and b share an element type and lane count. The output has the unsigned type of the
   same width with one element per lane and no extra elements, e.g. vtstq_s16 reads two sets of
   eight I16 lanes and writes eight U16 masks. */
static const verify_case cases[] = {
  { "vtst_s8", VERIFY_NEON_REF(ref_vtst_s8), lib_vtst_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vtst_s16", VERIFY_NEON_REF(ref_vtst_s16), lib_vtst_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vtst_s32", VERIFY_NEON_REF(ref_vtst_s32), lib_vtst_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vtst_s64", VERIFY_NEON_REF(ref_vtst_s64), lib_vtst_s64, { VERIFY_IN(a, I64, 1), VERIFY_IN(b, I64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vtst_u8", VERIFY_NEON_REF(ref_vtst_u8), lib_vtst_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vtst_u16", VERIFY_NEON_REF(ref_vtst_u16), lib_vtst_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vtst_u32", VERIFY_NEON_REF(ref_vtst_u32), lib_vtst_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vtst_u64", VERIFY_NEON_REF(ref_vtst_u64), lib_vtst_u64, { VERIFY_IN(a, U64, 1), VERIFY_IN(b, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vtstq_s8", VERIFY_NEON_REF(ref_vtstq_s8), lib_vtstq_s8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vtstq_s16", VERIFY_NEON_REF(ref_vtstq_s16), lib_vtstq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vtstq_s32", VERIFY_NEON_REF(ref_vtstq_s32), lib_vtstq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vtstq_s64", VERIFY_NEON_REF(ref_vtstq_s64), lib_vtstq_s64, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, I64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vtstq_u8", VERIFY_NEON_REF(ref_vtstq_u8), lib_vtstq_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vtstq_u16", VERIFY_NEON_REF(ref_vtstq_u16), lib_vtstq_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vtstq_u32", VERIFY_NEON_REF(ref_vtstq_u32), lib_vtstq_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vtstq_u64", VERIFY_NEON_REF(ref_vtstq_u64), lib_vtstq_u64, { VERIFY_IN(a, U64, 2), VERIFY_IN(b, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* Entry point: runs the table through verify_main and returns its result as the exit status. */
int
main(int argc, char **argv) {
  /* The suite label joins "neon/tst " with VERIFY_BUILD, and the table's length comes from
     GEN_ARRAY_LEN. */
  return verify_main(argc, argv, "neon/tst " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
