/* Byte population counts against the real instructions. */
#include "quarn/arm/neon/cnt.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Reference wrappers exist only with VERIFY_NEON_REFERENCE; each byte lane becomes its own count
   of set bits, from 0 to 8. */
static void ref_vcnt_s8(VERIFY_ARGS) { vst1_s8(out->i8, vcnt_s8(vld1_s8(in[0].i8))); }
static void ref_vcnt_u8(VERIFY_ARGS) { vst1_u8(out->u8, vcnt_u8(vld1_u8(in[0].u8))); }
static void ref_vcntq_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vcntq_s8(vld1q_s8(in[0].i8))); }
static void ref_vcntq_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vcntq_u8(vld1q_u8(in[0].u8))); }
#endif

/* Library wrappers repeat the same load, count and store with quarn's functions. */
static void lib_vcnt_s8(VERIFY_ARGS) {
  quarn_vst1_s8(out->i8, quarn_vcnt_s8(quarn_vld1_s8(in[0].i8)));
}
static void lib_vcnt_u8(VERIFY_ARGS) {
  quarn_vst1_u8(out->u8, quarn_vcnt_u8(quarn_vld1_u8(in[0].u8)));
}
static void lib_vcntq_s8(VERIFY_ARGS) {
  quarn_vst1q_s8(out->i8, quarn_vcntq_s8(quarn_vld1q_s8(in[0].i8)));
}
static void lib_vcntq_u8(VERIFY_ARGS) {
  quarn_vst1q_u8(out->u8, quarn_vcntq_u8(quarn_vld1q_u8(in[0].u8)));
}

/* Only 8-bit lanes exist here: 8 for a 64-bit vector and 16 for a 128-bit one. */
static const verify_case cases[] = {
  { "vcnt_s8", VERIFY_NEON_REF(ref_vcnt_s8), lib_vcnt_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vcnt_u8", VERIFY_NEON_REF(ref_vcnt_u8), lib_vcnt_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vcntq_s8", VERIFY_NEON_REF(ref_vcntq_s8), lib_vcntq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vcntq_u8", VERIFY_NEON_REF(ref_vcntq_u8), lib_vcntq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
};

/* The byte helper has no instruction of its own: all 256 values against a
 * bit-by-bit count. */
static int
check_helper(void) {
  /* bad counts byte values whose helper result differs from the loop count. */
  int bad = 0;
  for (unsigned v = 0; v < 256; v++) {
    unsigned n = 0;
    /* The inner loop adds each of the 8 bits. For example, 0xB5 (10110101) sums to 5. */
    for (unsigned i = 0; i < 8; i++) n += (v >> i) & 1;
    if (quarn_x_arm_neon_cntb((uint8_t) v) != n) bad++;
  }
  fprintf(stdout, "cnt helper: 256 values against the bit-by-bit count, %d differ\n", bad);
  return bad;
}

int
main(int argc, char **argv) {
  /* Any helper mismatch returns 1 before verify_main runs. */
  if (check_helper()) return 1;
  return verify_main(argc, argv, "neon/cnt " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
