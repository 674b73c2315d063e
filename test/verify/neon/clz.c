/* Leading-zero counts against the real instructions (through them the
 * scalar helpers on every lane value: the 8-bit forms see all 256). */
#include "quarn/arm/neon/clz.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference wrappers exist only with VERIFY_NEON_REFERENCE; the signed forms store their counts as
   signed lanes, the unsigned forms as unsigned ones. */
static void ref_vclz_s8(VERIFY_ARGS) { vst1_s8(out->i8, vclz_s8(vld1_s8(in[0].i8))); }
static void ref_vclz_s16(VERIFY_ARGS) { vst1_s16(out->i16, vclz_s16(vld1_s16(in[0].i16))); }
static void ref_vclz_s32(VERIFY_ARGS) { vst1_s32(out->i32, vclz_s32(vld1_s32(in[0].i32))); }
static void ref_vclz_u8(VERIFY_ARGS) { vst1_u8(out->u8, vclz_u8(vld1_u8(in[0].u8))); }
static void ref_vclz_u16(VERIFY_ARGS) { vst1_u16(out->u16, vclz_u16(vld1_u16(in[0].u16))); }
static void ref_vclz_u32(VERIFY_ARGS) { vst1_u32(out->u32, vclz_u32(vld1_u32(in[0].u32))); }
static void ref_vclzq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vclzq_s8(vld1q_s8(in[0].i8))); }
static void ref_vclzq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vclzq_s16(vld1q_s16(in[0].i16))); }
static void ref_vclzq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vclzq_s32(vld1q_s32(in[0].i32))); }
static void ref_vclzq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vclzq_u8(vld1q_u8(in[0].u8))); }
static void ref_vclzq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vclzq_u16(vld1q_u16(in[0].u16))); }
static void ref_vclzq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vclzq_u32(vld1q_u32(in[0].u32))); }
#endif

/* Library wrappers call quarn's counts on the same in[0] data and store into the same out field as
   the matching reference. */
static void lib_vclz_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vclz_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vclz_s16(VERIFY_ARGS) {
  quarn_vst1_s16(out->i16, quarn_vclz_s16(quarn_vld1_s16(in[0].i16)));
}
static void lib_vclz_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vclz_s32(quarn_vld1_s32(in[0].i32)));
}
static void lib_vclz_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vclz_u8(quarn_vld1_u8(in[0].u8)));
}
static void lib_vclz_u16(VERIFY_ARGS) {
  quarn_vst1_u16(out->u16, quarn_vclz_u16(quarn_vld1_u16(in[0].u16)));
}
static void lib_vclz_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vclz_u32(quarn_vld1_u32(in[0].u32)));
}
static void lib_vclzq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vclzq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vclzq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vclzq_s16(quarn_vld1q_s16(in[0].i16)));
}
static void lib_vclzq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vclzq_s32(quarn_vld1q_s32(in[0].i32)));
}
static void lib_vclzq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vclzq_u8(quarn_vld1q_u8(in[0].u8)));
}
static void lib_vclzq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vclzq_u16(quarn_vld1q_u16(in[0].u16)));
}
static void lib_vclzq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vclzq_u32(quarn_vld1q_u32(in[0].u32)));
}

/* Signed and unsigned variants have identical lane counts; only the element type differs. */
static const verify_case cases[] = {
  { "vclz_s8", VERIFY_NEON_REF(ref_vclz_s8), lib_vclz_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vclz_s16", VERIFY_NEON_REF(ref_vclz_s16), lib_vclz_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 4), NULL, NULL },
  { "vclz_s32", VERIFY_NEON_REF(ref_vclz_s32), lib_vclz_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 2), NULL, NULL },
  { "vclz_u8", VERIFY_NEON_REF(ref_vclz_u8), lib_vclz_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vclz_u16", VERIFY_NEON_REF(ref_vclz_u16), lib_vclz_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vclz_u32", VERIFY_NEON_REF(ref_vclz_u32), lib_vclz_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vclzq_s8", VERIFY_NEON_REF(ref_vclzq_s8), lib_vclzq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vclzq_s16", VERIFY_NEON_REF(ref_vclzq_s16), lib_vclzq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vclzq_s32", VERIFY_NEON_REF(ref_vclzq_s32), lib_vclzq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vclzq_u8", VERIFY_NEON_REF(ref_vclzq_u8), lib_vclzq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vclzq_u16", VERIFY_NEON_REF(ref_vclzq_u16), lib_vclzq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vclzq_u32", VERIFY_NEON_REF(ref_vclzq_u32), lib_vclzq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

/* The library's scalar helpers have no instruction of their own: every 8-
 * and 16-bit value, and 32-bit values around every power of two, against
 * a bit-by-bit count.  Returns the number of disagreements. */
static unsigned
model_clz(uint32_t v, unsigned bits) {
  /* n counts zero bits scanned downward from the top bit of the bits-wide value. */
  unsigned n = 0;
  /* i starts at bits-1 and stops at the first set bit or after bit 0. For example, v=0x10 with
     bits=8 skips bits 7, 6 and 5, then stops at bit 4, giving 3. v=0 runs through every bit and
     gives bits. */
  for (unsigned i = bits; i-- > 0 && !((v >> i) & 1);) n++;
  return n;
}

static int
check_helpers(void) {
  int bad = 0;
  /* v covers every 16-bit value; the same pass also covers the 8-bit helpers for v below 256. */
  for (uint32_t v = 0; v < 65536; v++) {
    /* Casting through uint8_t then int8_t feeds the signed helper the same bit pattern, so v=0x80
       becomes -128 and must count 0. Its result is cast back to uint8_t so it compares as an
       unsigned count. */
    if (v < 256 && (quarn_x_vclzb_u8((uint8_t) v) != model_clz(v, 8) ||
                    (uint8_t) quarn_x_vclzb_s8((int8_t) (uint8_t) v) != model_clz(v, 8)))
      bad++;
    /* The 16-bit pair is checked on every v. A value where both the unsigned and signed helpers
       disagree still adds only 1 to bad. */
    if (quarn_x_vclzh_u16((uint16_t) v) != model_clz(v, 16) ||
        (uint16_t) quarn_x_vclzh_s16((int16_t) (uint16_t) v) != model_clz(v, 16))
      bad++;
  }
  /* For each power of two 2^i, d picks 2^i-1, 2^i and 2^i+1. i=0 gives 0, 1, 2 and i=31 gives
     0x7FFFFFFF, 0x80000000 and 0x80000001, so 32*3 = 96 values in all. */
  for (unsigned i = 0; i < 32; i++) {
    for (int d = -1; d <= 1; d++) {
      uint32_t v = (UINT32_C(1) << i) + (uint32_t) d;
      if (quarn_x_vclzs_u32(v) != model_clz(v, 32) ||
          (uint32_t) quarn_x_vclzs_s32((int32_t) v) != model_clz(v, 32))
        bad++;
    }
  }
  /* The printed totals mirror the loops: 65536 16-bit checks, 256 8-bit checks and 96 32-bit
     checks. */
  fprintf(stdout, "clz helpers: 65536 + 256 + 96 values against the bit-by-bit model, %d differ\n", bad);
  return bad;
}

int
main(int argc, char **argv) {
  /* Any helper mismatch ends the program with 1 before the vector cases run. */
  if (check_helpers()) return 1;
  return verify_main(argc, argv, "neon/clz " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
