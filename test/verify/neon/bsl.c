/* Bitwise select against the real instructions, with masks that are
 * whole lanes and masks that select bit by bit. */
#include "quarn/arm/neon/bsl.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The mask, the first input, is loaded as unsigned lanes of the same width as the two value
   inputs. Each result bit comes from the second input where the mask bit is 1 and from the third
   where it is 0, so mask 0xF0, b 0xAA and c 0x55 give 0xA0 | 0x05 = 0xA5. */
static void ref_vbsl_s8(VERIFY_ARGS) { vst1_s8(out->i8, vbsl_s8(vld1_u8(in[0].u8), vld1_s8(in[1].i8), vld1_s8(in[2].i8))); }
static void ref_vbsl_s16(VERIFY_ARGS) { vst1_s16(out->i16, vbsl_s16(vld1_u16(in[0].u16), vld1_s16(in[1].i16), vld1_s16(in[2].i16))); }
static void ref_vbsl_s32(VERIFY_ARGS) { vst1_s32(out->i32, vbsl_s32(vld1_u32(in[0].u32), vld1_s32(in[1].i32), vld1_s32(in[2].i32))); }
static void ref_vbsl_u8(VERIFY_ARGS) { vst1_u8(out->u8, vbsl_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8), vld1_u8(in[2].u8))); }
static void ref_vbslq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vbslq_s8(vld1q_u8(in[0].u8), vld1q_s8(in[1].i8), vld1q_s8(in[2].i8))); }
static void ref_vbslq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vbslq_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8), vld1q_u8(in[2].u8))); }
#endif

/* Argument order carries the meaning: mask first, then the value used where mask bits are set,
   then the value used where they are clear; each library call keeps the reference's order. */
static void lib_vbsl_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vbsl_s8(quarn_vld1_u8(in[0].u8), quarn_vld1_s8(in[1].i8), quarn_vld1_s8(in[2].i8)));
}
static void lib_vbsl_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vbsl_s16(quarn_vld1_u16(in[0].u16), quarn_vld1_s16(in[1].i16), quarn_vld1_s16(in[2].i16)));
}
static void lib_vbsl_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vbsl_s32(quarn_vld1_u32(in[0].u32), quarn_vld1_s32(in[1].i32), quarn_vld1_s32(in[2].i32)));
}
static void lib_vbsl_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vbsl_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8), quarn_vld1_u8(in[2].u8)));
}
static void lib_vbslq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vbslq_s8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_s8(in[1].i8), quarn_vld1q_s8(in[2].i8)));
}
static void lib_vbslq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vbslq_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8), quarn_vld1q_u8(in[2].u8)));
}

/* Input a is the mask, declared U8, U16 or U32 to match the width of b and c; the output has b's
   element type and lane count. */
static const verify_case cases[] = {
  { "vbsl_s8", VERIFY_NEON_REF(ref_vbsl_s8), lib_vbsl_s8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, I8, 8), VERIFY_IN(c, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vbsl_s16", VERIFY_NEON_REF(ref_vbsl_s16), lib_vbsl_s16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, I16, 4), VERIFY_IN(c, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vbsl_s32", VERIFY_NEON_REF(ref_vbsl_s32), lib_vbsl_s32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, I32, 2), VERIFY_IN(c, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vbsl_u8", VERIFY_NEON_REF(ref_vbsl_u8), lib_vbsl_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8), VERIFY_IN(c, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vbslq_s8", VERIFY_NEON_REF(ref_vbslq_s8), lib_vbslq_s8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, I8, 16), VERIFY_IN(c, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vbslq_u8", VERIFY_NEON_REF(ref_vbslq_u8), lib_vbslq_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16), VERIFY_IN(c, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/bsl " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
