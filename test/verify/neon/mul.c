/* Lane-wise 128-bit multiplies against the real instructions; the 64-bit-lane
 * products, which have no instruction, against a scalar model. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/mul.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The 128-bit multiplies keep the low bits of each product: for s32, 65536 * 65536 = 2^32 gives 0. */
static void ref_vmulq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vmulq_s16(vld1q_s16(in[0].i16), vld1q_s16(in[1].i16))); }
static void ref_vmulq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vmulq_s32(vld1q_s32(in[0].i32), vld1q_s32(in[1].i32))); }
static void ref_vmulq_u16(VERIFY_ARGS) { vst1q_u16(out->u16, vmulq_u16(vld1q_u16(in[0].u16), vld1q_u16(in[1].u16))); }
static void ref_vmulq_u32(VERIFY_ARGS) { vst1q_u32(out->u32, vmulq_u32(vld1q_u32(in[0].u32), vld1q_u32(in[1].u32))); }
#endif

static void lib_vmulq_s16(VERIFY_ARGS) {
  quarn_vst1q_s16(out->i16, quarn_vmulq_s16(quarn_vld1q_s16(in[0].i16), quarn_vld1q_s16(in[1].i16)));
}
static void lib_vmulq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vmulq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s32(in[1].i32)));
}
static void lib_vmulq_u16(VERIFY_ARGS) {
  quarn_vst1q_u16(out->u16, quarn_vmulq_u16(quarn_vld1q_u16(in[0].u16), quarn_vld1q_u16(in[1].u16)));
}
static void lib_vmulq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vmulq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u32(in[1].u32)));
}

static const verify_case cases[] = {
  { "vmulq_s16", VERIFY_NEON_REF(ref_vmulq_s16), lib_vmulq_s16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vmulq_s32", VERIFY_NEON_REF(ref_vmulq_s32), lib_vmulq_s32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vmulq_u16", VERIFY_NEON_REF(ref_vmulq_u16), lib_vmulq_u16, { VERIFY_IN(a, U16, 8), VERIFY_IN(b, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vmulq_u32", VERIFY_NEON_REF(ref_vmulq_u32), lib_vmulq_u32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

/* quarn_x_vmulq_s64 / _u64 keep the low 64 bits of each product: the model
 * multiplies in uint64_t, which wraps by definition. */
static int
check_x_vmulq_64(void) {
  /* Seeds the generator with 1 before drawing, so the 4000 draws start from the same seed on every
     run; both operands come from the u64 generator. */
  gen_seed(1);
  for (int n = 0; n < 4000; n++) {
    uint64_t a[2], b[2], r[2], s[2];
    int64_t sa[2], sb[2], sr[2];
    gen_fill(GEN_U64, a, 2);
    gen_fill(GEN_U64, b, 2);
    /* The signed operands get the same bits as the unsigned ones. The low 64 bits of a
       two's-complement product equal those of the unsigned product, so both results can be checked
       against one uint64_t model with no signed overflow in C. */
    memcpy(sa, a, sizeof(a));
    memcpy(sb, b, sizeof(b));
    quarn_vst1q_u64(r, quarn_x_vmulq_u64(quarn_vld1q_u64(a), quarn_vld1q_u64(b)));
    quarn_vst1q_s64(sr, quarn_x_vmulq_s64(quarn_vld1q_s64(sa), quarn_vld1q_s64(sb)));
    /* Copying the signed result back into uint64_t lets it be compared with the same wrapped
       product. */
    memcpy(s, sr, sizeof(s));
    for (int i = 0; i < 2; i++) {
      /* Example: a = b = 2^32 + 1 gives 2^64 + 2^33 + 1, which wraps to 2^33 + 1; the check stops
         at the first lane that fails. */
      if (r[i] != a[i] * b[i] || s[i] != a[i] * b[i]) {
        printf("  FAIL x_vmulq_64 lane %d: %" PRIu64 " * %" PRIu64 "\n", i, a[i], b[i]);
        return 1;
      }
    }
  }
  printf("  ok x_vmulq_s64, x_vmulq_u64 (4000 inputs against the scalar model)\n");
  return 0;
}

int
main(int argc, char **argv) {
  /* A failure here ends the program with status 1 before any table row runs. */
  if (check_x_vmulq_64()) return 1;
  return verify_main(argc, argv, "neon/mul " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
