/* Widening multiply-accumulates by a scalar against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/mlal_n.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Widening: the accumulator is a 128-bit load of in[0] at double width, while in[1] is a 64-bit
   load at half width, and each product is formed at the wide width before the add. For example, b
   = c = -32768 gives 1073741824, which fits an i32 lane but not an i16. */
static void ref_vmlal_n_s16(VERIFY_ARGS) { vst1q_s32(out->i32, vmlal_n_s16(vld1q_s32(in[0].i32), vld1_s16(in[1].i16), in[2].i16[0])); }
static void ref_vmlal_n_s32(VERIFY_ARGS) { vst1q_s64(out->i64, vmlal_n_s32(vld1q_s64(in[0].i64), vld1_s32(in[1].i32), in[2].i32[0])); }
static void ref_vmlal_n_u16(VERIFY_ARGS) { vst1q_u32(out->u32, vmlal_n_u16(vld1q_u32(in[0].u32), vld1_u16(in[1].u16), in[2].u16[0])); }
/* The unsigned 32-bit product always fits its 64-bit lane, since 0xFFFFFFFF squared is
   0xFFFFFFFE00000001; only the add to in[0] can wrap. */
static void ref_vmlal_n_u32(VERIFY_ARGS) { vst1q_u64(out->u64, vmlal_n_u32(vld1q_u64(in[0].u64), vld1_u32(in[1].u32), in[2].u32[0])); }
#endif

static void lib_vmlal_n_s16(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vmlal_n_s16(quarn_vld1q_s32(in[0].i32), quarn_vld1_s16(in[1].i16), in[2].i16[0]));
}
static void lib_vmlal_n_s32(VERIFY_ARGS) {
  quarn_vst1q_s64(out->i64, quarn_vmlal_n_s32(quarn_vld1q_s64(in[0].i64), quarn_vld1_s32(in[1].i32), in[2].i32[0]));
}
static void lib_vmlal_n_u16(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vmlal_n_u16(quarn_vld1q_u32(in[0].u32), quarn_vld1_u16(in[1].u16), in[2].u16[0]));
}
static void lib_vmlal_n_u32(VERIFY_ARGS) {
  quarn_vst1q_u64(out->u64, quarn_vmlal_n_u32(quarn_vld1q_u64(in[0].u64), quarn_vld1_u32(in[1].u32), in[2].u32[0]));
}

/* Rows give the wide type for a and the output and the narrow type for b and c, with lane counts
   matching the loads above. */
static const verify_case cases[] = {
  { "vmlal_n_s16", VERIFY_NEON_REF(ref_vmlal_n_s16), lib_vmlal_n_s16, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I16, 4), VERIFY_IN(c, I16, 1) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vmlal_n_s32", VERIFY_NEON_REF(ref_vmlal_n_s32), lib_vmlal_n_s32, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, I32, 2), VERIFY_IN(c, I32, 1) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vmlal_n_u16", VERIFY_NEON_REF(ref_vmlal_n_u16), lib_vmlal_n_u16, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U16, 4), VERIFY_IN(c, U16, 1) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vmlal_n_u32", VERIFY_NEON_REF(ref_vmlal_n_u32), lib_vmlal_n_u32, { VERIFY_IN(a, U64, 2), VERIFY_IN(b, U32, 2), VERIFY_IN(c, U32, 1) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/mlal_n " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
