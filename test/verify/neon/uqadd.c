/* Signed accumulates of unsigned values against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/uqadd.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference adapters are built only on AArch64 with NEON. Elsewhere VERIFY_NEON_REF turns each
   table entry's ref into NULL, and the check replays a record instead. The scalar forms saturate a
   + b to the signed range: vuqaddb_s8(100, 200) gives 127 rather than wrapping to 44, and (-100,
   50) gives -50. */
static void ref_vuqaddb_s8(VERIFY_ARGS) { out->i8[0] = vuqaddb_s8(in[0].i8[0], in[1].u8[0]); }
static void ref_vuqaddh_s16(VERIFY_ARGS) { out->i16[0] = vuqaddh_s16(in[0].i16[0], in[1].u16[0]); }
static void ref_vuqadds_s32(VERIFY_ARGS) { out->i32[0] = vuqadds_s32(in[0].i32[0], in[1].u32[0]); }
/* At 64 bits the unsigned operand alone can exceed the result's range: 0 plus 2^64-1 still
   saturates to INT64_MAX. */
static void ref_vuqaddd_s64(VERIFY_ARGS) { out->i64[0] = vuqaddd_s64(in[0].i64[0], in[1].u64[0]); }
/* Vector forms load a from in[0] as signed lanes and b from in[1] viewed as unsigned lanes of the
   same width, then store every lane to out. The store must write exactly the lane count the table
   gives, because bytes past it are compared against the 0xA5 fill. */
static void ref_vuqadd_s8(VERIFY_ARGS) { vst1_s8(out->i8, vuqadd_s8(vld1_s8(in[0].i8), vld1_u8(in[1].u8))); }
static void ref_vuqadd_s16(VERIFY_ARGS) { vst1_s16(out->i16, vuqadd_s16(vld1_s16(in[0].i16), vld1_u16(in[1].u16))); }
static void ref_vuqadd_s32(VERIFY_ARGS) { vst1_s32(out->i32, vuqadd_s32(vld1_s32(in[0].i32), vld1_u32(in[1].u32))); }
/* A 64-bit vector holds one int64_t lane, so this computes what vuqaddd_s64 does, but through the
   vector load, add and store path. */
static void ref_vuqadd_s64(VERIFY_ARGS) { vst1_s64(out->i64, vuqadd_s64(vld1_s64(in[0].i64), vld1_u64(in[1].u64))); }
static void ref_vuqaddq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vuqaddq_s8(vld1q_s8(in[0].i8), vld1q_u8(in[1].u8))); }
static void ref_vuqaddq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vuqaddq_s16(vld1q_s16(in[0].i16), vld1q_u16(in[1].u16))); }
static void ref_vuqaddq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vuqaddq_s32(vld1q_s32(in[0].i32), vld1q_u32(in[1].u32))); }
static void ref_vuqaddq_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vuqaddq_s64(vld1q_s64(in[0].i64), vld1q_u64(in[1].u64))); }
#endif

/* Library adapters mirror the reference ones operand for operand. A scalar adapter writes only
   lane 0 of out and leaves the rest of the 0xA5 fill for the past-the-result comparison. */
static void lib_vuqaddb_s8(VERIFY_ARGS) {
  out->i8[0] = quarn_vuqaddb_s8(in[0].i8[0], in[1].u8[0]);
}
static void lib_vuqaddh_s16(VERIFY_ARGS) {
  out->i16[0] = quarn_vuqaddh_s16(in[0].i16[0], in[1].u16[0]);
}
static void lib_vuqadds_s32(VERIFY_ARGS) {
  out->i32[0] = quarn_vuqadds_s32(in[0].i32[0], in[1].u32[0]);
}
static void lib_vuqaddd_s64(VERIFY_ARGS) {
  out->i64[0] = quarn_vuqaddd_s64(in[0].i64[0], in[1].u64[0]);
}
/* Loads and stores go through the library's own vld1/vst1 as well, so a fault in those shows up
   here as a mismatch too. */
static void lib_vuqadd_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vuqadd_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vuqadd_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vuqadd_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_u16(in[1].u16)));
}
static void lib_vuqadd_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vuqadd_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_u32(in[1].u32)));
}
static void lib_vuqadd_s64(VERIFY_ARGS) {
  quarn_vst1_s64(out->i64, quarn_vuqadd_s64(quarn_vld1_s64(in[0].i64), quarn_vld1_u64(in[1].u64)));
}
static void lib_vuqaddq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vuqaddq_s8(quarn_vld1q_s8(in[0].i8), quarn_vld1q_u8(in[1].u8)));
}
static void lib_vuqaddq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vuqaddq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vuqaddq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vuqaddq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_u32(in[1].u32)));
}
static void lib_vuqaddq_s64(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vuqaddq_s64(quarn_vld1q_s64(in[0].i64), quarn_vld1q_u64(in[1].u64)));
}

/* Operand a is signed and b unsigned, and both use their kind's default edges. The edge phase
   therefore runs E*E inputs, pairing every edge of a with every edge of b, before the random
   inputs. With features and accepted NULL, no extra CPU feature is asked for and every difference
   counts as a mismatch. */
static const verify_case cases[] = {
  { "vuqaddb_s8", VERIFY_NEON_REF(ref_vuqaddb_s8), lib_vuqaddb_s8, { VERIFY_IN(a, I8, 1), VERIFY_IN(b, U8, 1) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vuqaddh_s16", VERIFY_NEON_REF(ref_vuqaddh_s16), lib_vuqaddh_s16, { VERIFY_IN(a, I16, 1), VERIFY_IN(b, U16, 1) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vuqadds_s32", VERIFY_NEON_REF(ref_vuqadds_s32), lib_vuqadds_s32, { VERIFY_IN(a, I32, 1), VERIFY_IN(b, U32, 1) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vuqaddd_s64", VERIFY_NEON_REF(ref_vuqaddd_s64), lib_vuqaddd_s64, { VERIFY_IN(a, I64, 1), VERIFY_IN(b, U64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vuqadd_s8", VERIFY_NEON_REF(ref_vuqadd_s8), lib_vuqadd_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vuqadd_s16", VERIFY_NEON_REF(ref_vuqadd_s16), lib_vuqadd_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vuqadd_s32", VERIFY_NEON_REF(ref_vuqadd_s32), lib_vuqadd_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vuqadd_s64", VERIFY_NEON_REF(ref_vuqadd_s64), lib_vuqadd_s64, { VERIFY_IN(a, I64, 1), VERIFY_IN(b, U64, 1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vuqaddq_s8", VERIFY_NEON_REF(ref_vuqaddq_s8), lib_vuqaddq_s8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vuqaddq_s16", VERIFY_NEON_REF(ref_vuqaddq_s16), lib_vuqaddq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vuqaddq_s32", VERIFY_NEON_REF(ref_vuqaddq_s32), lib_vuqaddq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vuqaddq_s64", VERIFY_NEON_REF(ref_vuqaddq_s64), lib_vuqaddq_s64, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, U64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The label carries the build, native or emul. The table's name strings are what --only, --skip
     and a record's case lines match, so renaming one makes an existing record miss that entry. */
  return verify_main(argc, argv, "neon/uqadd " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
