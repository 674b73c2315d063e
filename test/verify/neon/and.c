/* Bitwise and against the real instructions. */
#include "quarn/arm/neon/and.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The two inputs are in[0] and in[1], in the order of the a and b entries in the table; the whole
   result vector is stored into the output. */
static void ref_vand_u8(VERIFY_ARGS) { vst1_u8(out->u8, vand_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8))); }
static void ref_vandq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vandq_u8(vld1q_u8(in[0].u8), vld1q_u8(in[1].u8))); }
#endif

/* Library mirror of the reference, with the same input order and full-vector store. */
static void lib_vand_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vand_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8)));
}
static void lib_vandq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vandq_u8(quarn_vld1q_u8(in[0].u8), quarn_vld1q_u8(in[1].u8)));
}

/* Both inputs and the output share element type and count: 8 bytes for the 64-bit form and 16 for
   the 128-bit form. */
static const verify_case cases[] = {
  { "vand_u8", VERIFY_NEON_REF(ref_vand_u8), lib_vand_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vandq_u8", VERIFY_NEON_REF(ref_vandq_u8), lib_vandq_u8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/and " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
