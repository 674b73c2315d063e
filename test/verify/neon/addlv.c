/* Widening sums across a vector against the real instructions, bit for
 * bit. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/addlv.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Sums the eight int8 lanes into one int16 stored in output lane 0; `in->` is `in[0]`, the only
   input. The widened type cannot overflow: eight lanes span -1024 (8 × -128) to 1016 (8 × 127). */
static void ref_vaddlv_s8(VERIFY_ARGS) { out->i16[0] = vaddlv_s8(vld1_s8(in->i8)); }
static void ref_vaddlv_s16(VERIFY_ARGS) { out->i32[0] = vaddlv_s16(vld1_s16(in->i16)); }
/* Two int32 lanes widen to int64, so two lanes of -2147483648 sum exactly to -4294967296 instead
   of wrapping. */
static void ref_vaddlv_s32(VERIFY_ARGS) { out->i64[0] = vaddlv_s32(vld1_s32(in->i32)); }
static void ref_vaddlv_u8(VERIFY_ARGS) { out->u16[0] = vaddlv_u8(vld1_u8(in->u8)); }
static void ref_vaddlv_u16(VERIFY_ARGS) { out->u32[0] = vaddlv_u16(vld1_u16(in->u16)); }
/* Two uint32 lanes of 4294967295 give 8589934590, which needs the uint64 result. */
static void ref_vaddlv_u32(VERIFY_ARGS) { out->u64[0] = vaddlv_u32(vld1_u32(in->u32)); }
/* The 128-bit forms sum twice as many lanes into the same widened type: sixteen int8 lanes stay
   within -2048 to 2032, still inside int16. */
static void ref_vaddlvq_s8(VERIFY_ARGS) { out->i16[0] = vaddlvq_s8(vld1q_s8(in->i8)); }
static void ref_vaddlvq_s16(VERIFY_ARGS) { out->i32[0] = vaddlvq_s16(vld1q_s16(in->i16)); }
static void ref_vaddlvq_s32(VERIFY_ARGS) { out->i64[0] = vaddlvq_s32(vld1q_s32(in->i32)); }
/* Sixteen uint8 lanes of 255 give 4080, within uint16. */
static void ref_vaddlvq_u8(VERIFY_ARGS) { out->u16[0] = vaddlvq_u8(vld1q_u8(in->u8)); }
static void ref_vaddlvq_u16(VERIFY_ARGS) { out->u32[0] = vaddlvq_u16(vld1q_u16(in->u16)); }
static void ref_vaddlvq_u32(VERIFY_ARGS) { out->u64[0] = vaddlvq_u32(vld1q_u32(in->u32)); }
#endif

/* Each library wrapper writes only lane 0 of the output, matching the single output lane each
   table entry declares. */
static void lib_vaddlv_s8(VERIFY_ARGS) { out->i16[0] = quarn_vaddlv_s8(quarn_vld1_s8(in->i8)); }
static void lib_vaddlv_s16(VERIFY_ARGS) { out->i32[0] = quarn_vaddlv_s16(quarn_vld1_s16(in->i16)); }
static void lib_vaddlv_s32(VERIFY_ARGS) { out->i64[0] = quarn_vaddlv_s32(quarn_vld1_s32(in->i32)); }
static void lib_vaddlv_u8(VERIFY_ARGS) { out->u16[0] = quarn_vaddlv_u8(quarn_vld1_u8(in->u8)); }
static void lib_vaddlv_u16(VERIFY_ARGS) { out->u32[0] = quarn_vaddlv_u16(quarn_vld1_u16(in->u16)); }
static void lib_vaddlv_u32(VERIFY_ARGS) { out->u64[0] = quarn_vaddlv_u32(quarn_vld1_u32(in->u32)); }
static void lib_vaddlvq_s8(VERIFY_ARGS) { out->i16[0] = quarn_vaddlvq_s8(quarn_vld1q_s8(in->i8)); }
static void lib_vaddlvq_s16(VERIFY_ARGS) { out->i32[0] = quarn_vaddlvq_s16(quarn_vld1q_s16(in->i16)); }
static void lib_vaddlvq_s32(VERIFY_ARGS) { out->i64[0] = quarn_vaddlvq_s32(quarn_vld1q_s32(in->i32)); }
static void lib_vaddlvq_u8(VERIFY_ARGS) { out->u16[0] = quarn_vaddlvq_u8(quarn_vld1q_u8(in->u8)); }
static void lib_vaddlvq_u16(VERIFY_ARGS) { out->u32[0] = quarn_vaddlvq_u16(quarn_vld1q_u16(in->u16)); }
static void lib_vaddlvq_u32(VERIFY_ARGS) { out->u64[0] = quarn_vaddlvq_u32(quarn_vld1q_u32(in->u32)); }

/* Input lane counts pick 64-bit vectors (8, 4, 2 lanes) for the plain forms and 128-bit vectors
   (16, 8, 4) for the q forms; each output is one lane of twice the input width, with the input's
   signedness. */
static const verify_case cases[] = {
  { "vaddlv_s8", VERIFY_NEON_REF(ref_vaddlv_s8), lib_vaddlv_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vaddlv_s16", VERIFY_NEON_REF(ref_vaddlv_s16), lib_vaddlv_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vaddlv_s32", VERIFY_NEON_REF(ref_vaddlv_s32), lib_vaddlv_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vaddlv_u8", VERIFY_NEON_REF(ref_vaddlv_u8), lib_vaddlv_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vaddlv_u16", VERIFY_NEON_REF(ref_vaddlv_u16), lib_vaddlv_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vaddlv_u32", VERIFY_NEON_REF(ref_vaddlv_u32), lib_vaddlv_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vaddlvq_s8", VERIFY_NEON_REF(ref_vaddlvq_s8), lib_vaddlvq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vaddlvq_s16", VERIFY_NEON_REF(ref_vaddlvq_s16), lib_vaddlvq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vaddlvq_s32", VERIFY_NEON_REF(ref_vaddlvq_s32), lib_vaddlvq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vaddlvq_u8", VERIFY_NEON_REF(ref_vaddlvq_u8), lib_vaddlvq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vaddlvq_u16", VERIFY_NEON_REF(ref_vaddlvq_u16), lib_vaddlvq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vaddlvq_u32", VERIFY_NEON_REF(ref_vaddlvq_u32), lib_vaddlvq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/addlv " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
