/* Pairwise adds long and accumulate against the real instructions, bit
 * for bit. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/padal.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The accumulator comes from in[0] at double width and the pairs from in[1] at single width.
   Result lane i is a[i] + b[2i] + b[2i+1], with the pair widened first: for example a = 100 with
   the pair 127, 127 gives 354 in an s16 lane. */
static void ref_vpadal_s8(VERIFY_ARGS) { vst1_s16(out->i16, vpadal_s8(vld1_s16(in[0].i16), vld1_s8(in[1].i8))); }
static void ref_vpadal_s16(VERIFY_ARGS) { vst1_s32(out->i32, vpadal_s16(vld1_s32(in[0].i32), vld1_s16(in[1].i16))); }
/* For s32 pairs the sum is formed in 64 bits, so 2147483647 + 2147483647 = 4294967294 is exact
   before a[0] is added. */
static void ref_vpadal_s32(VERIFY_ARGS) { vst1_s64(out->i64, vpadal_s32(vld1_s64(in[0].i64), vld1_s32(in[1].i32))); }
/* The pair sum itself cannot overflow, at most 255 + 255 = 510 for u8. Adding it to the
   accumulator wraps at the lane width, so 65535 + 2 gives 1 in a u16 lane. */
static void ref_vpadal_u8(VERIFY_ARGS) { vst1_u16(out->u16, vpadal_u8(vld1_u16(in[0].u16), vld1_u8(in[1].u8))); }
static void ref_vpadal_u16(VERIFY_ARGS) { vst1_u32(out->u32, vpadal_u16(vld1_u32(in[0].u32), vld1_u16(in[1].u16))); }
static void ref_vpadal_u32(VERIFY_ARGS) { vst1_u64(out->u64, vpadal_u32(vld1_u64(in[0].u64), vld1_u32(in[1].u32))); }
/* The q forms take a 128-bit accumulator with half as many lanes as the 128-bit input, for example
   8 s16 lanes fed by 16 s8 lanes. */
static void ref_vpadalq_s8(VERIFY_ARGS) { vst1q_s16(out->i16, vpadalq_s8(vld1q_s16(in[0].i16), vld1q_s8(in[1].i8))); }
static void ref_vpadalq_s16(VERIFY_ARGS) { vst1q_s32(out->i32, vpadalq_s16(vld1q_s32(in[0].i32), vld1q_s16(in[1].i16))); }
static void ref_vpadalq_s32(VERIFY_ARGS) { vst1q_s64(out->i64, vpadalq_s32(vld1q_s64(in[0].i64), vld1q_s32(in[1].i32))); }
static void ref_vpadalq_u8(VERIFY_ARGS) { vst1q_u16(out->u16, vpadalq_u8(vld1q_u16(in[0].u16), vld1q_u8(in[1].u8))); }
static void ref_vpadalq_u16(VERIFY_ARGS) { vst1q_u32(out->u32, vpadalq_u16(vld1q_u32(in[0].u32), vld1q_u16(in[1].u16))); }
static void ref_vpadalq_u32(VERIFY_ARGS) { vst1q_u64(out->u64, vpadalq_u32(vld1q_u64(in[0].u64), vld1q_u32(in[1].u32))); }
#endif

/* The library wrappers load the accumulator from in[0] and the pairs from in[1], as the references
   do. The two loads use different widths, so the buffers are not interchangeable. */
static void lib_vpadal_s8(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vpadal_s8(quarn_vld1_s16(in[0].i16), quarn_vld1_s8(in[1].i8))); }
static void lib_vpadal_s16(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vpadal_s16(quarn_vld1_s32(in[0].i32), quarn_vld1_s16(in[1].i16))); }
/* Here the single int64 accumulator lane absorbs both int32 lanes of in[1]. */
static void lib_vpadal_s32(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vpadal_s32(quarn_vld1_s64(in[0].i64), quarn_vld1_s32(in[1].i32))); }
static void lib_vpadal_u8(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vpadal_u8(quarn_vld1_u16(in[0].u16), quarn_vld1_u8(in[1].u8))); }
static void lib_vpadal_u16(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vpadal_u16(quarn_vld1_u32(in[0].u32), quarn_vld1_u16(in[1].u16))); }
static void lib_vpadal_u32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vpadal_u32(quarn_vld1_u64(in[0].u64), quarn_vld1_u32(in[1].u32))); }
/* The 128-bit wrappers read 16 bytes from each input, which holds different lane counts on each
   side. */
static void lib_vpadalq_s8(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vpadalq_s8(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s8(in[1].i8))); }
static void lib_vpadalq_s16(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vpadalq_s16(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s16(in[1].i16))); }
static void lib_vpadalq_s32(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vpadalq_s32(quarn_vld1q_s64(in[0].i64), quarn_vld1q_s32(in[1].i32))); }
static void lib_vpadalq_u8(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vpadalq_u8(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u8(in[1].u8))); }
static void lib_vpadalq_u16(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vpadalq_u16(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u16(in[1].u16))); }
/* In the u32 q form, each of the 2 u64 accumulator lanes takes one pair of the 4 u32 lanes. */
static void lib_vpadalq_u32(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vpadalq_u32(quarn_vld1q_u64(in[0].u64), quarn_vld1q_u32(in[1].u32))); }

/* In each row, a has half as many lanes as b at twice the width, so both fill the same 64- or
   128-bit register. The output matches a because the result replaces the accumulator. */
static const verify_case cases[] = {
  { "vpadal_s8", VERIFY_NEON_REF(ref_vpadal_s8), lib_vpadal_s8, { VERIFY_IN(a, I16, 4), VERIFY_IN(b, I8, 8) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vpadal_s16", VERIFY_NEON_REF(ref_vpadal_s16), lib_vpadal_s16, { VERIFY_IN(a, I32, 2), VERIFY_IN(b, I16, 4) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vpadal_s32", VERIFY_NEON_REF(ref_vpadal_s32), lib_vpadal_s32, { VERIFY_IN(a, I64, 1), VERIFY_IN(b, I32, 2) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vpadal_u8", VERIFY_NEON_REF(ref_vpadal_u8), lib_vpadal_u8, { VERIFY_IN(a, U16, 4), VERIFY_IN(b, U8, 8) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vpadal_u16", VERIFY_NEON_REF(ref_vpadal_u16), lib_vpadal_u16, { VERIFY_IN(a, U32, 2), VERIFY_IN(b, U16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vpadal_u32", VERIFY_NEON_REF(ref_vpadal_u32), lib_vpadal_u32, { VERIFY_IN(a, U64, 1), VERIFY_IN(b, U32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vpadalq_s8", VERIFY_NEON_REF(ref_vpadalq_s8), lib_vpadalq_s8, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vpadalq_s16", VERIFY_NEON_REF(ref_vpadalq_s16), lib_vpadalq_s16, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vpadalq_s32", VERIFY_NEON_REF(ref_vpadalq_s32), lib_vpadalq_s32, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "vpadalq_u8", VERIFY_NEON_REF(ref_vpadalq_u8), lib_vpadalq_u8, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vpadalq_u16", VERIFY_NEON_REF(ref_vpadalq_u16), lib_vpadalq_u16, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vpadalq_u32", VERIFY_NEON_REF(ref_vpadalq_u32), lib_vpadalq_u32, { VERIFY_IN(a, U64, 2), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* The label joins the group name with VERIFY_BUILD by literal concatenation. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/padal " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
