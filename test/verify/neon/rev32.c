/* Lane order reversed inside every 32-bit group against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/rev32.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference wrappers, built only with VERIFY_NEON_REFERENCE. Each loads in[0], reverses and stores
   into out. With bytes, each group of four is turned round: 0,1,2,3,4,5,6,7 becomes
   3,2,1,0,7,6,5,4. */
static void ref_vrev32_s8(VERIFY_ARGS) { vst1_s8(out->i8, vrev32_s8(vld1_s8(in[0].i8))); }
/* With 16-bit lanes a 32-bit group holds two lanes, so a,b,c,d becomes b,a,d,c. */
static void ref_vrev32_s16(VERIFY_ARGS) { vst1_s16(out->i16, vrev32_s16(vld1_s16(in[0].i16))); }
static void ref_vrev32_u8(VERIFY_ARGS) { vst1_u8(out->u8, vrev32_u8(vld1_u8(in[0].u8))); }
static void ref_vrev32_u16(VERIFY_ARGS) { vst1_u16(out->u16, vrev32_u16(vld1_u16(in[0].u16))); }
static void ref_vrev32q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vrev32q_s8(vld1q_s8(in[0].i8))); }
static void ref_vrev32q_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vrev32q_s16(vld1q_s16(in[0].i16))); }
static void ref_vrev32q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vrev32q_u8(vld1q_u8(in[0].u8))); }
static void ref_vrev32q_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vrev32q_u16(vld1q_u16(in[0].u16))); }
#endif

/* Library wrappers repeat the reference chain exactly with quarn_ load, reverse and store, so a
   row compares one instruction against one library call. */
static void lib_vrev32_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vrev32_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vrev32_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vrev32_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vrev32_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vrev32_u8(quarn_vld1_u8(in[0].u8)));
}
static void lib_vrev32_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vrev32_u16(quarn_vld1_u16(in[0].u16)));
}
static void lib_vrev32q_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vrev32q_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vrev32q_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vrev32q_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vrev32q_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vrev32q_u8(quarn_vld1q_u8(in[0].u8)));
}
static void lib_vrev32q_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vrev32q_u16(quarn_vld1q_u16(in[0].u16)));
}

/* Lane counts follow the register size. A 64-bit vector holds 8 bytes or 4 halfwords, and a q
   vector holds twice that. Input and output of a row always share type and count, since the
   reversal keeps the lane type. */
static const verify_case cases[] = {
  { "vrev32_s8", VERIFY_NEON_REF(ref_vrev32_s8), lib_vrev32_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vrev32_s16", VERIFY_NEON_REF(ref_vrev32_s16), lib_vrev32_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vrev32_u8", VERIFY_NEON_REF(ref_vrev32_u8), lib_vrev32_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vrev32_u16", VERIFY_NEON_REF(ref_vrev32_u16), lib_vrev32_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vrev32q_s8", VERIFY_NEON_REF(ref_vrev32q_s8), lib_vrev32q_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vrev32q_s16", VERIFY_NEON_REF(ref_vrev32q_s16), lib_vrev32q_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vrev32q_u8", VERIFY_NEON_REF(ref_vrev32q_u8), lib_vrev32q_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vrev32q_u16", VERIFY_NEON_REF(ref_vrev32q_u16), lib_vrev32q_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The label joins the family name with VERIFY_BUILD, and the whole table with its length is
     handed to verify_main. Its return value becomes the exit status. */
  return verify_main(argc, argv, "neon/rev32 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
