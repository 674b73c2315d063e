/* Lane order reversed inside every 64-bit group against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/rev64.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference wrappers, built only with VERIFY_NEON_REFERENCE. Each reverses lane order inside each
   64-bit group. For a 64-bit vector that is the whole register, so bytes 0..7 become
   7,6,5,4,3,2,1,0. */
static void ref_vrev64_s8(VERIFY_ARGS) { vst1_s8(out->i8, vrev64_s8(vld1_s8(in[0].i8))); }
/* Four 16-bit lanes a,b,c,d fill one 64-bit group and come out d,c,b,a. */
static void ref_vrev64_s16(VERIFY_ARGS) { vst1_s16(out->i16, vrev64_s16(vld1_s16(in[0].i16))); }
/* Two 32-bit lanes make one group, so the pair is swapped: x,y becomes y,x. */
static void ref_vrev64_s32(VERIFY_ARGS) { vst1_s32(out->i32, vrev64_s32(vld1_s32(in[0].i32))); }
static void ref_vrev64_u8(VERIFY_ARGS) { vst1_u8(out->u8, vrev64_u8(vld1_u8(in[0].u8))); }
static void ref_vrev64_u16(VERIFY_ARGS) { vst1_u16(out->u16, vrev64_u16(vld1_u16(in[0].u16))); }
static void ref_vrev64_u32(VERIFY_ARGS) { vst1_u32(out->u32, vrev64_u32(vld1_u32(in[0].u32))); }
/* The float form only moves lanes and does no arithmetic, so the stored bits should match the
   reference exactly. */
static void ref_vrev64_f32(VERIFY_ARGS) { vst1_f32(out->f32, vrev64_f32(vld1_f32(in[0].f32))); }
/* In the q forms each 64-bit half is reversed on its own. Bytes 0..15 become 7..0 followed by
   15..8, not 15..0. */
static void ref_vrev64q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vrev64q_s8(vld1q_s8(in[0].i8))); }
static void ref_vrev64q_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vrev64q_s16(vld1q_s16(in[0].i16))); }
/* Four 32-bit lanes a,b,c,d form two groups and come out b,a,d,c. */
static void ref_vrev64q_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vrev64q_s32(vld1q_s32(in[0].i32))); }
static void ref_vrev64q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vrev64q_u8(vld1q_u8(in[0].u8))); }
static void ref_vrev64q_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vrev64q_u16(vld1q_u16(in[0].u16))); }
static void ref_vrev64q_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vrev64q_u32(vld1q_u32(in[0].u32))); }
/* Same pairing for floats: lanes a,b,c,d give b,a,d,c, with each value's bits carried unchanged. */
static void ref_vrev64q_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vrev64q_f32(vld1q_f32(in[0].f32))); }
#endif

/* Library wrappers repeat the reference chain with the quarn_ load, reverse and store for the same
   type and width, so a row compares one intrinsic only. */
static void lib_vrev64_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vrev64_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vrev64_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vrev64_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vrev64_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vrev64_s32(quarn_vld1_s32(in[0].i32)));
}
static void lib_vrev64_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vrev64_u8(quarn_vld1_u8(in[0].u8)));
}
static void lib_vrev64_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vrev64_u16(quarn_vld1_u16(in[0].u16)));
}
static void lib_vrev64_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vrev64_u32(quarn_vld1_u32(in[0].u32)));
}
/* 64-bit float form, loaded and stored as f32 lanes through out->f32 just like the reference. */
static void lib_vrev64_f32(VERIFY_ARGS) {
  quarn_vst1_f32(out->f32, quarn_vrev64_f32(quarn_vld1_f32(in[0].f32)));
}
static void lib_vrev64q_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vrev64q_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vrev64q_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vrev64q_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vrev64q_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vrev64q_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vrev64q_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vrev64q_u8(quarn_vld1q_u8(in[0].u8)));
}
static void lib_vrev64q_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vrev64q_u16(quarn_vld1q_u16(in[0].u16)));
}
static void lib_vrev64q_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vrev64q_u32(quarn_vld1q_u32(in[0].u32)));
}
static void lib_vrev64q_f32(VERIFY_ARGS) {
  quarn_vst1q_f32(out->f32, quarn_vrev64q_f32(quarn_vld1q_f32(in[0].f32)));
}

/* Rows cover 8-, 16- and 32-bit lane types, signed, unsigned and f32, in 64-bit and q widths. Lane
   counts are 64 or 128 bits divided by the lane size, for example 2 for vrev64_s32 and 16 for
   vrev64q_u8. Each row's input and output share type and count. */
static const verify_case cases[] = {
  { "vrev64_s8", VERIFY_NEON_REF(ref_vrev64_s8), lib_vrev64_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vrev64_s16", VERIFY_NEON_REF(ref_vrev64_s16), lib_vrev64_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vrev64_s32", VERIFY_NEON_REF(ref_vrev64_s32), lib_vrev64_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vrev64_u8", VERIFY_NEON_REF(ref_vrev64_u8), lib_vrev64_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vrev64_u16", VERIFY_NEON_REF(ref_vrev64_u16), lib_vrev64_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vrev64_u32", VERIFY_NEON_REF(ref_vrev64_u32), lib_vrev64_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vrev64_f32", VERIFY_NEON_REF(ref_vrev64_f32), lib_vrev64_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(F32, 2), NULL, NULL },
  { "vrev64q_s8", VERIFY_NEON_REF(ref_vrev64q_s8), lib_vrev64q_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vrev64q_s16", VERIFY_NEON_REF(ref_vrev64q_s16), lib_vrev64q_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vrev64q_s32", VERIFY_NEON_REF(ref_vrev64q_s32), lib_vrev64q_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vrev64q_u8", VERIFY_NEON_REF(ref_vrev64q_u8), lib_vrev64q_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vrev64q_u16", VERIFY_NEON_REF(ref_vrev64q_u16), lib_vrev64q_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vrev64q_u32", VERIFY_NEON_REF(ref_vrev64q_u32), lib_vrev64q_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vrev64q_f32", VERIFY_NEON_REF(ref_vrev64q_f32), lib_vrev64q_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The label joins the family name with VERIFY_BUILD, and the table of fourteen rows goes to
     verify_main, whose result becomes the exit status. */
  return verify_main(argc, argv, "neon/rev64 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
