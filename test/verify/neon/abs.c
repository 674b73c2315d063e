/* Absolute values of wide signed lanes against the real instructions: the
 * lane minimum stays itself. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/abs.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Loads the eight int16 lanes of the only input, takes the instruction's absolute value and stores
   all eight lanes, so every lane is compared; the result lane is the same width as the input, so
   -32768 (0x8000) has no positive counterpart to become. */
static void ref_vabsq_s16(VERIFY_ARGS) { vst1q_s16(out->i16, vabsq_s16(vld1q_s16(in[0].i16))); }
static void ref_vabsq_s32(VERIFY_ARGS) { vst1q_s32(out->i32, vabsq_s32(vld1q_s32(in[0].i32))); }
static void ref_vabsq_s64(VERIFY_ARGS) { vst1q_s64(out->i64, vabsq_s64(vld1q_s64(in[0].i64))); }
#endif

/* Same load, absolute value and store sequence as the reference but through the library's
   functions, so both sides fill the output lanes in the same layout. */
static void lib_vabsq_s16(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vabsq_s16(quarn_vld1q_s16(in[0].i16))); }
static void lib_vabsq_s32(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vabsq_s32(quarn_vld1q_s32(in[0].i32))); }
static void lib_vabsq_s64(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vabsq_s64(quarn_vld1q_s64(in[0].i64))); }

/* Each entry fills one 128-bit vector (8 × 16, 4 × 32 or 2 × 64 bits), and its output has the same
   element type and lane count as its input. */
static const verify_case cases[] = {
  { "vabsq_s16", VERIFY_NEON_REF(ref_vabsq_s16), lib_vabsq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "vabsq_s32", VERIFY_NEON_REF(ref_vabsq_s32), lib_vabsq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vabsq_s64", VERIFY_NEON_REF(ref_vabsq_s64), lib_vabsq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The suite name and the build string are joined by string-literal concatenation, and
     GEN_ARRAY_LEN passes the number of table entries. */
  return verify_main(argc, argv, "neon/abs " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
