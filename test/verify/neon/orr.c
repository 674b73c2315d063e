/* Or against the real instructions, every integer vector type: the
 * bits must match exactly. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/orr.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Each reference loads in[0] and in[1], ORs them lane by lane and stores the result with the same
   lane type. Or is commutative, so unlike or-not the input order does not change the answer. */
static void ref_vorr_s8(VERIFY_ARGS) { vst1_s8(out->i8, vorr_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8))); }
/* Signed lanes use the same bits, and -1 in any lane forces that lane to -1 whatever the other
   input holds. */
static void ref_vorr_s16(VERIFY_ARGS) { vst1_s16(out->i16, vorr_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
static void ref_vorr_s32(VERIFY_ARGS) { vst1_s32(out->i32, vorr_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
/* With 64-bit lanes the vector holds a single lane, and an all-zero b returns a unchanged. */
static void ref_vorr_s64(VERIFY_ARGS) { vst1_s64(out->i64, vorr_s64(vld1_s64(in[0].i64), vld1_s64(in[1].i64))); }
/* For u8 lanes 0x0C | 0x0A gives 0x0E, since a bit is set if it is set in either input. */
static void ref_vorr_u8(VERIFY_ARGS) { vst1_u8(out->u8, vorr_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vorr_u16(VERIFY_ARGS) { vst1_u16(out->u16, vorr_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vorr_u32(VERIFY_ARGS) { vst1_u32(out->u32, vorr_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
static void ref_vorr_u64(VERIFY_ARGS) { vst1_u64(out->u64, vorr_u64(vld1_u64(in[0].u64), vld1_u64(in[1].u64))); }
/* The q forms span 128 bits, twice the lanes of the matching 64-bit forms. */
static void ref_vorrq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vorrq_s8(vld1q_s8(in[0].i8), vld1q_s8(in[1].i8))); }
static void ref_vorrq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vorrq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16))); }
static void ref_vorrq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vorrq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32))); }
static void ref_vorrq_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vorrq_s64(vld1q_s64(in[0].i64), vld1q_s64(in[1].i64))); }
static void ref_vorrq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vorrq_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8))); }
static void ref_vorrq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vorrq_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16))); }
static void ref_vorrq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vorrq_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32))); }
/* Or of a value with itself returns that value, so equal inputs come back unchanged. */
static void ref_vorrq_u64(VERIFY_ARGS) { vst1q_u64(out->u64, vorrq_u64(vld1q_u64(in[0].u64), vld1q_u64(in[1].u64))); }
#endif

/* The library wrappers repeat the reference's loads, operation and store with quarn types, so a
   mismatch could come from quarn_vld1, quarn_vorr or quarn_vst1. */
static void lib_vorr_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vorr_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8)));
}
static void lib_vorr_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vorr_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16)));
}
static void lib_vorr_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vorr_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32)));
}
/* quarn_vld1_s64 reads a single int64 from each input buffer. */
static void lib_vorr_s64(VERIFY_ARGS) {
  quarn_vst1_s64(out->i64, quarn_vorr_s64(quarn_vld1_s64(in[0].i64), quarn_vld1_s64(in[1].i64)));
}
/* Unsigned byte lanes give the same bits as s8. Both types are checked so that every quarn vector
   type's version is run. */
static void lib_vorr_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vorr_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vorr_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vorr_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16)));
}
static void lib_vorr_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vorr_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32)));
}
static void lib_vorr_u64(VERIFY_ARGS) {
  quarn_vst1_u64(out->u64, quarn_vorr_u64(quarn_vld1_u64(in[0].u64), quarn_vld1_u64(in[1].u64)));
}
/* The 128-bit wrappers read 16 bytes from each input and write 16 bytes to out. */
static void lib_vorrq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vorrq_s8(quarn_vld1q_s8(in[0].i8), quarn_vld1q_s8(in[1].i8)));
}
static void lib_vorrq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vorrq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16)));
}
/* For example, s32 lanes 0x0F0F0F0F and 0x70F0F0F0 give 0x7FFFFFFF. */
static void lib_vorrq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vorrq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32)));
}
static void lib_vorrq_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vorrq_s64(quarn_vld1q_s64(in[0].i64), quarn_vld1q_s64(in[1].i64)));
}
static void lib_vorrq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vorrq_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8)));
}
/* The u16 q form works on eight lanes; with 0x00FF and 0xFF00 each lane becomes 0xFFFF. */
static void lib_vorrq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vorrq_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vorrq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vorrq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32)));
}
static void lib_vorrq_u64(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vorrq_u64(quarn_vld1q_u64(in[0].u64), quarn_vld1q_u64(in[1].u64)));
}

/* Each row declares inputs a and b in the order of in[0] and in[1], and an output of the same type
   and count, because or keeps the lane width. The reference is named only through VERIFY_NEON_REF,
   since the ref functions are defined only when VERIFY_NEON_REFERENCE is set. */
static const verify_case cases[] = {
  { "vorr_s8", VERIFY_NEON_REF(ref_vorr_s8), lib_vorr_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vorr_s16", VERIFY_NEON_REF(ref_vorr_s16), lib_vorr_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vorr_s32", VERIFY_NEON_REF(ref_vorr_s32), lib_vorr_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vorr_s64", VERIFY_NEON_REF(ref_vorr_s64), lib_vorr_s64, { VERIFY_IN(a, I64, 1), VERIFY_IN(b, I64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vorr_u8", VERIFY_NEON_REF(ref_vorr_u8), lib_vorr_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vorr_u16", VERIFY_NEON_REF(ref_vorr_u16), lib_vorr_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vorr_u32", VERIFY_NEON_REF(ref_vorr_u32), lib_vorr_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vorr_u64", VERIFY_NEON_REF(ref_vorr_u64), lib_vorr_u64, { VERIFY_IN(a, U64, 1), VERIFY_IN(b, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vorrq_s8", VERIFY_NEON_REF(ref_vorrq_s8), lib_vorrq_s8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vorrq_s16", VERIFY_NEON_REF(ref_vorrq_s16), lib_vorrq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vorrq_s32", VERIFY_NEON_REF(ref_vorrq_s32), lib_vorrq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vorrq_s64", VERIFY_NEON_REF(ref_vorrq_s64), lib_vorrq_s64, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, I64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vorrq_u8", VERIFY_NEON_REF(ref_vorrq_u8), lib_vorrq_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vorrq_u16", VERIFY_NEON_REF(ref_vorrq_u16), lib_vorrq_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vorrq_u32", VERIFY_NEON_REF(ref_vorrq_u32), lib_vorrq_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vorrq_u64", VERIFY_NEON_REF(ref_vorrq_u64), lib_vorrq_u64, { VERIFY_IN(a, U64, 2), VERIFY_IN(b, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* The label is joined with VERIFY_BUILD at compile time, so VERIFY_BUILD must be a string literal. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/orr " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
