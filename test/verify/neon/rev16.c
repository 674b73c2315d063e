/* Byte order reversed inside every 16-bit group against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/rev16.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference side, built only when VERIFY_NEON_REFERENCE is defined: load the lanes from in[0], run
   the hardware instruction and store the result into out. For bytes 0,1,2,3,4,5,6,7 the result is
   1,0,3,2,5,4,7,6. */
static void ref_vrev16_s8(VERIFY_ARGS) { vst1_s8(out->i8, vrev16_s8(vld1_s8(in[0].i8))); }
static void ref_vrev16_u8(VERIFY_ARGS) { vst1_u8(out->u8, vrev16_u8(vld1_u8(in[0].u8))); }
static void ref_vrev16q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vrev16q_s8(vld1q_s8(in[0].i8))); }
static void ref_vrev16q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vrev16q_u8(vld1q_u8(in[0].u8))); }
#endif

/* Library side repeats the reference call chain with the quarn_ load, reverse and store, so the
   two sides differ only in which implementation runs. */
static void lib_vrev16_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vrev16_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vrev16_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vrev16_u8(quarn_vld1_u8(in[0].u8)));
}
static void lib_vrev16q_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vrev16q_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vrev16q_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vrev16q_u8(quarn_vld1q_u8(in[0].u8)));
}

/* Each row has one input a and one output of the same type and lane count: 8 lanes for the 64-bit
   forms, 16 for the q forms. The table names ref_ functions only through VERIFY_NEON_REF, because
   they do not exist without VERIFY_NEON_REFERENCE. */
static const verify_case cases[] = {
  { "vrev16_s8", VERIFY_NEON_REF(ref_vrev16_s8), lib_vrev16_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vrev16_u8", VERIFY_NEON_REF(ref_vrev16_u8), lib_vrev16_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vrev16q_s8", VERIFY_NEON_REF(ref_vrev16q_s8), lib_vrev16q_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vrev16q_u8", VERIFY_NEON_REF(ref_vrev16q_u8), lib_vrev16q_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/rev16 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
