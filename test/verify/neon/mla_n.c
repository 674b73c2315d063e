/* Multiply by a scalar and add against the real instructions (two
 * roundings in the float forms, as the instruction sequence has). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/mla_n.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The _n forms multiply every lane of in[1] by the one scalar in[2].f32[0] and add in[0]; only
   lane 0 of the third input is read, which is why its row declares one lane. For floats the
   product is rounded before the add, so a result can differ in the last bit from a fused a + b*c. */
static void ref_vmla_n_f32(VERIFY_ARGS) { vst1_f32(out->f32, vmla_n_f32(vld1_f32(in[0].f32), vld1_f32(in[1].f32), in[2].f32[0])); }
static void ref_vmla_n_s16(VERIFY_ARGS) { vst1_s16(out->i16, vmla_n_s16(vld1_s16(in[0].i16), vld1_s16(in[1].i16), in[2].i16[0])); }
static void ref_vmla_n_s32(VERIFY_ARGS) { vst1_s32(out->i32, vmla_n_s32(vld1_s32(in[0].i32), vld1_s32(in[1].i32), in[2].i32[0])); }
/* Unsigned lanes wrap: a = 65535, b = 2, c = 1 gives 65535 + 2 = 65537, stored as 1 in 16 bits. */
static void ref_vmla_n_u16(VERIFY_ARGS) { vst1_u16(out->u16, vmla_n_u16(vld1_u16(in[0].u16), vld1_u16(in[1].u16), in[2].u16[0])); }
static void ref_vmla_n_u32(VERIFY_ARGS) { vst1_u32(out->u32, vmla_n_u32(vld1_u32(in[0].u32), vld1_u32(in[1].u32), in[2].u32[0])); }
/* The q forms apply the same single scalar across four f32 lanes instead of two. */
static void ref_vmlaq_n_f32(VERIFY_ARGS) { vst1q_f32(out->f32, vmlaq_n_f32(vld1q_f32(in[0].f32), vld1q_f32(in[1].f32), in[2].f32[0])); }
/* Signed lanes wrap too: a = 0, b = c = 200 gives 40000, which becomes -25536 in an i16 lane. */
static void ref_vmlaq_n_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vmlaq_n_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16), in[2].i16[0])); }
static void ref_vmlaq_n_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vmlaq_n_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32), in[2].i32[0])); }
static void ref_vmlaq_n_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vmlaq_n_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16), in[2].u16[0])); }
static void ref_vmlaq_n_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vmlaq_n_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32), in[2].u32[0])); }
#endif

/* Each library wrapper passes the scalar by value from in[2], the same lane the reference reads,
   so both sides see identical operands. */
static void lib_vmla_n_f32(VERIFY_ARGS) {
  quarn_vst1_f32(out->f32, quarn_vmla_n_f32(quarn_vld1_f32(in[0].f32), quarn_vld1_f32(in[1].f32), in[2].f32[0]));
}
/* The scalar is read as the lane type, in[2].i16[0] for the s16 form, matching VERIFY_IN(c, I16,
   1) in its row. */
static void lib_vmla_n_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vmla_n_s16(quarn_vld1_s16(in[0].i16), quarn_vld1_s16(in[1].i16), in[2].i16[0]));
}
static void lib_vmla_n_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vmla_n_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s32(in[1].i32), in[2].i32[0]));
}
static void lib_vmla_n_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vmla_n_u16(quarn_vld1_u16(in[0].u16), quarn_vld1_u16(in[1].u16), in[2].u16[0]));
}
static void lib_vmla_n_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vmla_n_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u32(in[1].u32), in[2].u32[0]));
}
static void lib_vmlaq_n_f32(VERIFY_ARGS) {
  quarn_vst1q_f32(out->f32, quarn_vmlaq_n_f32(quarn_vld1q_f32(in[0].f32), quarn_vld1q_f32(in[1].f32), in[2].f32[0]));
}
static void lib_vmlaq_n_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vmlaq_n_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16), in[2].i16[0]));
}
static void lib_vmlaq_n_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vmlaq_n_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32), in[2].i32[0]));
}
static void lib_vmlaq_n_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vmlaq_n_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16), in[2].u16[0]));
}
static void lib_vmlaq_n_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vmlaq_n_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32), in[2].u32[0]));
}

/* Every row passes NULL in the acceptance slot, the float rows included; unlike maxnm.c, no
   function is given here to accept differing lanes, so float results are held to the reference's
   product-then-sum rounding. */
static const verify_case cases[] = {
  { "vmla_n_f32", VERIFY_NEON_REF(ref_vmla_n_f32), lib_vmla_n_f32, { VERIFY_IN(a, F32, 2), VERIFY_IN(b, F32, 2), VERIFY_IN(c, F32, 1) }, VERIFY_OUT(F32, 2), NULL, NULL },
  { "vmla_n_s16", VERIFY_NEON_REF(ref_vmla_n_s16), lib_vmla_n_s16, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I16, 4), VERIFY_IN(c, I16, 1) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vmla_n_s32", VERIFY_NEON_REF(ref_vmla_n_s32), lib_vmla_n_s32, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I32, 2), VERIFY_IN(c, I32, 1) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vmla_n_u16", VERIFY_NEON_REF(ref_vmla_n_u16), lib_vmla_n_u16, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U16, 4), VERIFY_IN(c, U16, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vmla_n_u32", VERIFY_NEON_REF(ref_vmla_n_u32), lib_vmla_n_u32, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U32, 2), VERIFY_IN(c, U32, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vmlaq_n_f32", VERIFY_NEON_REF(ref_vmlaq_n_f32), lib_vmlaq_n_f32, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4), VERIFY_IN(c, F32, 1) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "vmlaq_n_s16", VERIFY_NEON_REF(ref_vmlaq_n_s16), lib_vmlaq_n_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8), VERIFY_IN(c, I16, 1) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vmlaq_n_s32", VERIFY_NEON_REF(ref_vmlaq_n_s32), lib_vmlaq_n_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4), VERIFY_IN(c, I32, 1) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vmlaq_n_u16", VERIFY_NEON_REF(ref_vmlaq_n_u16), lib_vmlaq_n_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8), VERIFY_IN(c, U16, 1) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vmlaq_n_u32", VERIFY_NEON_REF(ref_vmlaq_n_u32), lib_vmlaq_n_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4), VERIFY_IN(c, U32, 1) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The exit status is verify_main's result over the ten rows counted by GEN_ARRAY_LEN. */
  return verify_main(argc, argv, "neon/mla_n " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
