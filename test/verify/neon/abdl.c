/* Long absolute differences against the real instructions, bit for bit. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/abdl.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Long form: two 8-lane int8 operands give 8 int16 lanes, so the result is stored with vst1q into
   out->i16, at twice the input width. */
static void ref_vabdl_s8(VERIFY_ARGS) { vst1q_s16(out->i16, vabdl_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8))); }
static void ref_vabdl_s16(VERIFY_ARGS) { vst1q_s32(out->i32, vabdl_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16))); }
/* Differences here can need 33 bits: a = INT32_MIN, b = INT32_MAX gives 4294967295, which only the
   64-bit lanes hold. */
static void ref_vabdl_s32(VERIFY_ARGS) { vst1q_s64(out->i64, vabdl_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32))); }
static void ref_vabdl_u8(VERIFY_ARGS) { vst1q_u16(out->u16, vabdl_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vabdl_u16(VERIFY_ARGS) { vst1q_u32(out->u32, vabdl_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16))); }
static void ref_vabdl_u32(VERIFY_ARGS) { vst1q_u64(out->u64, vabdl_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32))); }
#endif

/* Same loads and store as ref_vabdl_s8, so both results fill the same 16 bytes of out. */
static void lib_vabdl_s8(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vabdl_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8))); }
static void lib_vabdl_s16(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vabdl_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16))); }
static void lib_vabdl_s32(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vabdl_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32))); }
static void lib_vabdl_u8(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vabdl_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8))); }
static void lib_vabdl_u16(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vabdl_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16))); }
static void lib_vabdl_u32(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vabdl_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32))); }

/* Each result keeps its operands' lane count at twice their width, for example I8 x 8 in and I16 x
   8 out, filling a 16-byte vector. */
static const verify_case cases[] = {
  { "vabdl_s8", VERIFY_NEON_REF(ref_vabdl_s8), lib_vabdl_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vabdl_s16", VERIFY_NEON_REF(ref_vabdl_s16), lib_vabdl_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vabdl_s32", VERIFY_NEON_REF(ref_vabdl_s32), lib_vabdl_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vabdl_u8", VERIFY_NEON_REF(ref_vabdl_u8), lib_vabdl_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vabdl_u16", VERIFY_NEON_REF(ref_vabdl_u16), lib_vabdl_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vabdl_u32", VERIFY_NEON_REF(ref_vabdl_u32), lib_vabdl_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The status comes straight from verify_main, so a mismatch in any of the six cases makes the
     program fail. */
  return verify_main(argc, argv, "neon/abdl " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
