/* Compares of a == 0 against the real instructions: the masks must match
 * bit for bit, NaN and signed zeros included. */
#include "quarn/arm/neon/ceqz.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Float lanes compare by value, so both +0.0 and -0.0 give an all-ones 32-bit lane (0xFFFFFFFF),
   while NaN and any non-zero value give 0. */
static void ref_vceqz_f32(VERIFY_ARGS) { vst1_u32(out->u32, vceqz_f32(vld1_f32(in[0].f32))); }
/* The 64-bit vector holds one double, so the mask is a single uint64 lane. */
static void ref_vceqz_f64(VERIFY_ARGS) { vst1_u64(out->u64, vceqz_f64(vld1_f64(in[0].f64))); }
/* Integer forms test the raw lane value and yield an unsigned lane of the same width: 0xFF for 0
   and 0x00 for any other byte, -128 included. */
static void ref_vceqz_s8(VERIFY_ARGS) { vst1_u8(out->u8, vceqz_s8(vld1_s8(in[0].i8))); }
static void ref_vceqz_s16(VERIFY_ARGS) { vst1_u16(out->u16, vceqz_s16(vld1_s16(in[0].i16))); }
static void ref_vceqz_s32(VERIFY_ARGS) { vst1_u32(out->u32, vceqz_s32(vld1_s32(in[0].i32))); }
/* The 64-bit s64 and u64 forms have a single lane each. */
static void ref_vceqz_s64(VERIFY_ARGS) { vst1_u64(out->u64, vceqz_s64(vld1_s64(in[0].i64))); }
/* For the same bit patterns the unsigned forms give the same masks as the signed ones, since
   equality with 0 does not depend on sign; only the load type differs. */
static void ref_vceqz_u8(VERIFY_ARGS) { vst1_u8(out->u8, vceqz_u8(vld1_u8(in[0].u8))); }
static void ref_vceqz_u16(VERIFY_ARGS) { vst1_u16(out->u16, vceqz_u16(vld1_u16(in[0].u16))); }
static void ref_vceqz_u32(VERIFY_ARGS) { vst1_u32(out->u32, vceqz_u32(vld1_u32(in[0].u32))); }
static void ref_vceqz_u64(VERIFY_ARGS) { vst1_u64(out->u64, vceqz_u64(vld1_u64(in[0].u64))); }
/* The q forms use 128-bit vectors, doubling each lane count: 4 floats, 2 doubles, 16 bytes, 8
   halfwords, 4 words or 2 doublewords. */
static void ref_vceqzq_f32(VERIFY_ARGS) { vst1q_u32(out->u32, vceqzq_f32(vld1q_f32(in[0].f32))); }
static void ref_vceqzq_f64(VERIFY_ARGS) { vst1q_u64(out->u64, vceqzq_f64(vld1q_f64(in[0].f64))); }
static void ref_vceqzq_s8(VERIFY_ARGS) { vst1q_u8(out->u8, vceqzq_s8(vld1q_s8(in[0].i8))); }
static void ref_vceqzq_s16(VERIFY_ARGS) { vst1q_u16(out->u16, vceqzq_s16(vld1q_s16(in[0].i16))); }
static void ref_vceqzq_s32(VERIFY_ARGS) { vst1q_u32(out->u32, vceqzq_s32(vld1q_s32(in[0].i32))); }
static void ref_vceqzq_s64(VERIFY_ARGS) { vst1q_u64(out->u64, vceqzq_s64(vld1q_s64(in[0].i64))); }
static void ref_vceqzq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vceqzq_u8(vld1q_u8(in[0].u8))); }
static void ref_vceqzq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vceqzq_u16(vld1q_u16(in[0].u16))); }
static void ref_vceqzq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vceqzq_u32(vld1q_u32(in[0].u32))); }
static void ref_vceqzq_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vceqzq_u64(vld1q_u64(in[0].u64))); }
#endif

/* Each library wrapper loads with the library's load, compares with 0 and stores the mask with the
   library's store, matching the reference's sequence lane for lane. */
static void lib_vceqz_f32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vceqz_f32(quarn_vld1_f32(in[0].f32)));
}
/* A double lane whose bits are only the sign bit (0x8000000000000000) is -0.0 and must give all
   ones here, while the same bits in the s64 or u64 forms give 0. */
static void lib_vceqz_f64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vceqz_f64(quarn_vld1_f64(in[0].f64)));
}
static void lib_vceqz_s8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vceqz_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vceqz_s16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vceqz_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vceqz_s32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vceqz_s32(quarn_vld1_s32(in[0].i32)));
}
/* One int64 lane: 0 gives 0xFFFFFFFFFFFFFFFF, INT64_MIN gives 0. */
static void lib_vceqz_s64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vceqz_s64(quarn_vld1_s64(in[0].i64)));
}
static void lib_vceqz_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vceqz_u8(quarn_vld1_u8(in[0].u8)));
}
static void lib_vceqz_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vceqz_u16(quarn_vld1_u16(in[0].u16)));
}
static void lib_vceqz_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vceqz_u32(quarn_vld1_u32(in[0].u32)));
}
static void lib_vceqz_u64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vceqz_u64(quarn_vld1_u64(in[0].u64)));
}
/* Each of the four float lanes gets its own mask, so lanes {0, -0, NaN, 1} give {all ones, all
   ones, 0, 0}. */
static void lib_vceqzq_f32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vceqzq_f32(quarn_vld1q_f32(in[0].f32)));
}
static void lib_vceqzq_f64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vceqzq_f64(quarn_vld1q_f64(in[0].f64)));
}
static void lib_vceqzq_s8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vceqzq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vceqzq_s16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vceqzq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vceqzq_s32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vceqzq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vceqzq_s64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vceqzq_s64(quarn_vld1q_s64(in[0].i64)));
}
/* Sixteen byte lanes, each compared and masked independently. */
static void lib_vceqzq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vceqzq_u8(quarn_vld1q_u8(in[0].u8)));
}
static void lib_vceqzq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vceqzq_u16(quarn_vld1q_u16(in[0].u16)));
}
static void lib_vceqzq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vceqzq_u32(quarn_vld1q_u32(in[0].u32)));
}
static void lib_vceqzq_u64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vceqzq_u64(quarn_vld1q_u64(in[0].u64)));
}

/* Each entry pairs an input of N lanes with an output of N unsigned lanes of the same width: float
   lanes map to U32 or U64, byte lanes to U8, and so on. */
static const verify_case cases[] = {
  { "vceqz_f32", VERIFY_NEON_REF(ref_vceqz_f32), lib_vceqz_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vceqz_f64", VERIFY_NEON_REF(ref_vceqz_f64), lib_vceqz_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vceqz_s8", VERIFY_NEON_REF(ref_vceqz_s8), lib_vceqz_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vceqz_s16", VERIFY_NEON_REF(ref_vceqz_s16), lib_vceqz_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vceqz_s32", VERIFY_NEON_REF(ref_vceqz_s32), lib_vceqz_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vceqz_s64", VERIFY_NEON_REF(ref_vceqz_s64), lib_vceqz_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vceqz_u8", VERIFY_NEON_REF(ref_vceqz_u8), lib_vceqz_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vceqz_u16", VERIFY_NEON_REF(ref_vceqz_u16), lib_vceqz_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vceqz_u32", VERIFY_NEON_REF(ref_vceqz_u32), lib_vceqz_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vceqz_u64", VERIFY_NEON_REF(ref_vceqz_u64), lib_vceqz_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vceqzq_f32", VERIFY_NEON_REF(ref_vceqzq_f32), lib_vceqzq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vceqzq_f64", VERIFY_NEON_REF(ref_vceqzq_f64), lib_vceqzq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vceqzq_s8", VERIFY_NEON_REF(ref_vceqzq_s8), lib_vceqzq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vceqzq_s16", VERIFY_NEON_REF(ref_vceqzq_s16), lib_vceqzq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vceqzq_s32", VERIFY_NEON_REF(ref_vceqzq_s32), lib_vceqzq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vceqzq_s64", VERIFY_NEON_REF(ref_vceqzq_s64), lib_vceqzq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vceqzq_u8", VERIFY_NEON_REF(ref_vceqzq_u8), lib_vceqzq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vceqzq_u16", VERIFY_NEON_REF(ref_vceqzq_u16), lib_vceqzq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vceqzq_u32", VERIFY_NEON_REF(ref_vceqzq_u32), lib_vceqzq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vceqzq_u64", VERIFY_NEON_REF(ref_vceqzq_u64), lib_vceqzq_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/ceqz " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
