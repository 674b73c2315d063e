/* Absolute difference and accumulate against the real instructions, bit
 * for bit. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/aba.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference adapter, built only with VERIFY_NEON_REFERENCE: loads operands a, b and c from in[0],
   in[1] and in[2], runs the instruction and stores its 8 lanes into out; every ref_ function here
   has this shape and differs only in lane type and width. */
static void ref_vaba_s8(VERIFY_ARGS) { vst1_s8(out->i8, vaba_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8), vld1_s8(in[2].i8))); }
static void ref_vaba_s16(VERIFY_ARGS) { vst1_s16(out->i16, vaba_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16), vld1_s16(in[2].i16))); }
/* Each lane is a + |b - c| taken modulo the lane width: with a = 250, b = 3, c = 10 the difference
   is 7 and the sum 257 wraps to 1. */
static void ref_vaba_u8(VERIFY_ARGS) { vst1_u8(out->u8, vaba_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8), vld1_u8(in[2].u8))); }
static void ref_vaba_u16(VERIFY_ARGS) { vst1_u16(out->u16, vaba_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16), vld1_u16(in[2].u16))); }
static void ref_vaba_u32(VERIFY_ARGS) { vst1_u32(out->u32, vaba_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32), vld1_u32(in[2].u32))); }
/* q form, 16 lanes from 16-byte loads; for s8 the difference can reach 255, beyond int8_t: a =
   127, b = -128, c = 127 gives 127 + 255 = 382, which wraps to 126. */
static void ref_vabaq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vabaq_s8(vld1q_s8(in[0].i8), vld1q_s8(in[1].i8), vld1q_s8(in[2].i8))); }
static void ref_vabaq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vabaq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16), vld1q_s16(in[2].i16))); }
static void ref_vabaq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vabaq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32), vld1q_s32(in[2].i32))); }
static void ref_vabaq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vabaq_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8), vld1q_u8(in[2].u8))); }
static void ref_vabaq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vabaq_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16), vld1q_u16(in[2].u16))); }
static void ref_vabaq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vabaq_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32), vld1q_u32(in[2].u32))); }
#endif

/* Library adapter with the same loads and store as ref_vaba_s8, so the two write the same lanes of
   out and can be compared bit for bit. */
static void lib_vaba_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vaba_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8), quarn_vld1_s8(in[2].i8))); }
static void lib_vaba_s16(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vaba_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16), quarn_vld1_s16(in[2].i16))); }
static void lib_vaba_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vaba_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8), quarn_vld1_u8(in[2].u8))); }
static void lib_vaba_u16(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vaba_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16), quarn_vld1_u16(in[2].u16))); }
static void lib_vaba_u32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vaba_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32), quarn_vld1_u32(in[2].u32))); }
static void lib_vabaq_s8(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vabaq_s8(quarn_vld1q_s8(in[0].i8), quarn_vld1q_s8(in[1].i8), quarn_vld1q_s8(in[2].i8))); }
static void lib_vabaq_s16(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vabaq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16), quarn_vld1q_s16(in[2].i16))); }
static void lib_vabaq_s32(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vabaq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32), quarn_vld1q_s32(in[2].i32))); }
static void lib_vabaq_u8(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vabaq_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8), quarn_vld1q_u8(in[2].u8))); }
static void lib_vabaq_u16(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vabaq_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16), quarn_vld1q_u16(in[2].u16))); }
static void lib_vabaq_u32(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vabaq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32), quarn_vld1q_u32(in[2].u32))); }

/* Each case gives its operands a, b and c the lane type and count of its vector form, and declares
   the result the same, so 64-bit forms compare 8, 4 or 2 lanes and q forms 16, 8 or 4; the ref_
   functions exist only under VERIFY_NEON_REFERENCE, so VERIFY_NEON_REF cannot name them elsewhere. */
static const verify_case cases[] = {
  { "vaba_s8", VERIFY_NEON_REF(ref_vaba_s8), lib_vaba_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8), VERIFY_IN(c, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vaba_s16", VERIFY_NEON_REF(ref_vaba_s16), lib_vaba_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4), VERIFY_IN(c, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vaba_u8", VERIFY_NEON_REF(ref_vaba_u8), lib_vaba_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8), VERIFY_IN(c, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vaba_u16", VERIFY_NEON_REF(ref_vaba_u16), lib_vaba_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4), VERIFY_IN(c, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vaba_u32", VERIFY_NEON_REF(ref_vaba_u32), lib_vaba_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2), VERIFY_IN(c, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vabaq_s8", VERIFY_NEON_REF(ref_vabaq_s8), lib_vabaq_s8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16), VERIFY_IN(c, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vabaq_s16", VERIFY_NEON_REF(ref_vabaq_s16), lib_vabaq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8), VERIFY_IN(c, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vabaq_s32", VERIFY_NEON_REF(ref_vabaq_s32), lib_vabaq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4), VERIFY_IN(c, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vabaq_u8", VERIFY_NEON_REF(ref_vabaq_u8), lib_vabaq_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16), VERIFY_IN(c, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vabaq_u16", VERIFY_NEON_REF(ref_vabaq_u16), lib_vabaq_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8), VERIFY_IN(c, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vabaq_u32", VERIFY_NEON_REF(ref_vabaq_u32), lib_vabaq_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4), VERIFY_IN(c, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* Passes the command line to verify_main, which reads options such as --inputs, and returns its
     status: 0 when every case agrees, 1 on a mismatch or overrun, VERIFY_SKIP_STATUS when nothing
     could be checked; the label is joined with VERIFY_BUILD, so VERIFY_BUILD has to be a string
     literal. */
  return verify_main(argc, argv, "neon/aba " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
