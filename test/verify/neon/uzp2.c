/* Unzip: the odd-numbered lanes of a, then of b, against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/uzp2.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference adapters exist only where VERIFY_NEON_REFERENCE is set. UZP2 keeps the odd-numbered
   lanes of a followed by those of b, so two-lane vectors give {a[1], b[1]}. */
static void ref_vuzp2_f32(VERIFY_ARGS) { vst1_f32(out->f32, vuzp2_f32(vld1_f32(in[0].f32), vld1_f32(in[1].f32))); }
static void ref_vuzp2_s8(VERIFY_ARGS) { vst1_s8(out->i8, vuzp2_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8))); }
/* With four lanes, a = {a0, a1, a2, a3} and b = {b0, b1, b2, b3} give {a1, a3, b1, b3}. */
static void ref_vuzp2_s16(VERIFY_ARGS) { vst1_s16(out->i16, vuzp2_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vuzp2_s32(VERIFY_ARGS) { vst1_s32(out->i32, vuzp2_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
/* The unsigned forms move the same bits as the signed ones. Each is still its own function with
   its own type, and its edge values and printed lanes follow the unsigned kind. */
static void ref_vuzp2_u8(VERIFY_ARGS) { vst1_u8(out->u8, vuzp2_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vuzp2_u16(VERIFY_ARGS) { vst1_u16(out->u16, vuzp2_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vuzp2_u32(VERIFY_ARGS) { vst1_u32(out->u32, vuzp2_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
/* Quad forms take the same odd lanes over more lanes: eight s16 lanes give {a1, a3, a5, a7, b1,
   b3, b5, b7}, and sixteen u8 lanes give the eight odd lanes of a, then those of b. */
static void ref_vuzp2q_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vuzp2q_f32(vld1q_f32(in[0].f32), vld1q_f32(in[1].f32))); }
/* For f32 and f64 results the comparison lets any NaN match any NaN. A moved NaN is therefore
   checked only for still being NaN, not for its exact bits, while every other value must match bit
   for bit. */
static void ref_vuzp2q_f64(VERIFY_ARGS) { vst1q_f64(out->f64, vuzp2q_f64(vld1q_f64(in[0].f64), vld1q_f64(in[1].f64))); }
static void ref_vuzp2q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vuzp2q_s8(vld1q_s8(in[0].i8), vld1q_s8(in[1].i8))); }
static void ref_vuzp2q_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vuzp2q_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16))); }
static void ref_vuzp2q_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vuzp2q_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32))); }
/* With two 64-bit lanes the result is {a[1], b[1]}, the second lane of each operand. */
static void ref_vuzp2q_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vuzp2q_s64(vld1q_s64(in[0].i64), vld1q_s64(in[1].i64))); }
static void ref_vuzp2q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vuzp2q_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8))); }
static void ref_vuzp2q_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vuzp2q_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16))); }
static void ref_vuzp2q_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vuzp2q_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32))); }
static void ref_vuzp2q_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vuzp2q_u64(vld1q_u64(in[0].u64), vld1q_u64(in[1].u64))); }
#endif

/* Library adapters load through quarn_vld1, permute, then store through quarn_vst1. A store of the
   wrong width shows as a difference past the result lanes, because both outputs start as the same
   0xA5 fill. */
static void lib_vuzp2_f32(VERIFY_ARGS) {
  quarn_vst1_f32(out->f32, quarn_vuzp2_f32(quarn_vld1_f32(in[0].f32), quarn_vld1_f32(in[1].f32)));
}
static void lib_vuzp2_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vuzp2_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8)));
}
static void lib_vuzp2_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vuzp2_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vuzp2_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vuzp2_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}
static void lib_vuzp2_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vuzp2_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vuzp2_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vuzp2_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16)));
}
static void lib_vuzp2_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vuzp2_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32)));
}
/* Float lanes are loaded and stored as floats, so the check also covers the library's float load
   and store for these widths. */
static void lib_vuzp2q_f32(VERIFY_ARGS) {
  quarn_vst1q_f32(out->f32, quarn_vuzp2q_f32(quarn_vld1q_f32(in[0].f32), quarn_vld1q_f32(in[1].f32)));
}
static void lib_vuzp2q_f64(VERIFY_ARGS) {
  quarn_vst1q_f64(out->f64, quarn_vuzp2q_f64(quarn_vld1q_f64(in[0].f64), quarn_vld1q_f64(in[1].f64)));
}
static void lib_vuzp2q_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vuzp2q_s8(quarn_vld1q_s8(in[0].i8), quarn_vld1q_s8(in[1].i8)));
}
static void lib_vuzp2q_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vuzp2q_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16)));
}
static void lib_vuzp2q_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vuzp2q_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32)));
}
static void lib_vuzp2q_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vuzp2q_s64(quarn_vld1q_s64(in[0].i64), quarn_vld1q_s64(in[1].i64)));
}
static void lib_vuzp2q_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vuzp2q_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8)));
}
static void lib_vuzp2q_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vuzp2q_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vuzp2q_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vuzp2q_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32)));
}
static void lib_vuzp2q_u64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vuzp2q_u64(quarn_vld1q_u64(in[0].u64), quarn_vld1q_u64(in[1].u64)));
}

/* Each row gives a, b and the result the same kind and lane count, since a permute keeps lane type
   and number. Both operands use default edges, so the edge phase pairs every edge of a with every
   edge of b. Within an operand, lanes take edges shifted by the lane number, which lets a wrong
   lane choice show as a difference. No row asks for extra features or accepts any difference. */
static const verify_case cases[] = {
  { "vuzp2_f32", VERIFY_NEON_REF(ref_vuzp2_f32), lib_vuzp2_f32, { VERIFY_IN(a, F32, 2), VERIFY_IN(b, F32, 2) }, VERIFY_OUT(F32, 2), NULL, NULL },
  { "vuzp2_s8", VERIFY_NEON_REF(ref_vuzp2_s8), lib_vuzp2_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vuzp2_s16", VERIFY_NEON_REF(ref_vuzp2_s16), lib_vuzp2_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vuzp2_s32", VERIFY_NEON_REF(ref_vuzp2_s32), lib_vuzp2_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vuzp2_u8", VERIFY_NEON_REF(ref_vuzp2_u8), lib_vuzp2_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vuzp2_u16", VERIFY_NEON_REF(ref_vuzp2_u16), lib_vuzp2_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vuzp2_u32", VERIFY_NEON_REF(ref_vuzp2_u32), lib_vuzp2_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vuzp2q_f32", VERIFY_NEON_REF(ref_vuzp2q_f32), lib_vuzp2q_f32, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "vuzp2q_f64", VERIFY_NEON_REF(ref_vuzp2q_f64), lib_vuzp2q_f64, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), NULL, NULL },
  { "vuzp2q_s8", VERIFY_NEON_REF(ref_vuzp2q_s8), lib_vuzp2q_s8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vuzp2q_s16", VERIFY_NEON_REF(ref_vuzp2q_s16), lib_vuzp2q_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vuzp2q_s32", VERIFY_NEON_REF(ref_vuzp2q_s32), lib_vuzp2q_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vuzp2q_s64", VERIFY_NEON_REF(ref_vuzp2q_s64), lib_vuzp2q_s64, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, I64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vuzp2q_u8", VERIFY_NEON_REF(ref_vuzp2q_u8), lib_vuzp2q_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vuzp2q_u16", VERIFY_NEON_REF(ref_vuzp2q_u16), lib_vuzp2q_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vuzp2q_u32", VERIFY_NEON_REF(ref_vuzp2q_u32), lib_vuzp2q_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vuzp2q_u64", VERIFY_NEON_REF(ref_vuzp2q_u64), lib_vuzp2q_u64, { VERIFY_IN(a, U64, 2), VERIFY_IN(b, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* The exit status is 0 when every case agreed and 1 on any mismatch. It is 77 when nothing could
   be checked, for example off AArch64 without a --replay record, and 2 on bad arguments or an
   unwritable record. */
int
main(int argc, char **argv) {
  /* The row count comes from GEN_ARRAY_LEN, so adding a row to the table needs no change here. */
  return verify_main(argc, argv, "neon/uzp2 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
