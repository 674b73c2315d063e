/* Reinterpretations as one u64 lane against the real instructions. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/reinterpret.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

static void ref_vreinterpret_u64_s8(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_s8(vld1_s8(in->i8))); }
static void ref_vreinterpret_u64_s16(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_s16(vld1_s16(in->i16))); }
static void ref_vreinterpret_u64_s32(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_s32(vld1_s32(in->i32))); }
static void ref_vreinterpret_u64_u8(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_u64_u16(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_u16(vld1_u16(in->u16))); }
static void ref_vreinterpret_u64_u32(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_u32(vld1_u32(in->u32))); }
static void ref_vreinterpret_u64_f32(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_f32(vld1_f32(in->f32))); }
#endif

static void lib_vreinterpret_u64_s8(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_u64_s16(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_u64_s32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_u64_u8(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_u64_u16(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_u64_u32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_u64_f32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_f32(quarn_vld1_f32(in->f32))); }

static const verify_case cases[] = {
  { "vreinterpret_u64_s8", VERIFY_NEON_REF(ref_vreinterpret_u64_s8), lib_vreinterpret_u64_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_s16", VERIFY_NEON_REF(ref_vreinterpret_u64_s16), lib_vreinterpret_u64_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_s32", VERIFY_NEON_REF(ref_vreinterpret_u64_s32), lib_vreinterpret_u64_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_u8", VERIFY_NEON_REF(ref_vreinterpret_u64_u8), lib_vreinterpret_u64_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_u16", VERIFY_NEON_REF(ref_vreinterpret_u64_u16), lib_vreinterpret_u64_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_u32", VERIFY_NEON_REF(ref_vreinterpret_u64_u32), lib_vreinterpret_u64_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_f32", VERIFY_NEON_REF(ref_vreinterpret_u64_f32), lib_vreinterpret_u64_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/reinterpret " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
