/* Sign-bit negation has no instruction: a scalar model (the sign bit
 * flipped) stands in for it.  Compared as bits, so signed zeros,
 * infinities and NaN payloads must come through exactly. */
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/negate.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

static void
ref_x_mm512_negate_ps(VERIFY_ARGS) {
  for (size_t i = 0; i < 16; i++) out->u32[i] = in->u32[i] ^ UINT32_C(0x80000000);
}

static void
ref_x_mm512_negate_pd(VERIFY_ARGS) {
  for (size_t i = 0; i < 8; i++) out->u64[i] = in->u64[i] ^ UINT64_C(0x8000000000000000);
}

static void lib_x_mm512_negate_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_x_mm512_negate_ps(quarn_mm512_loadu_ps(in->f32))); }
static void lib_x_mm512_negate_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_x_mm512_negate_pd(quarn_mm512_loadu_pd(in->f64))); }

static const verify_case cases[] = {
  { "x_mm512_negate_ps", ref_x_mm512_negate_ps, lib_x_mm512_negate_ps, { VERIFY_IN(a, F32, 16) }, VERIFY_OUT(U32, 16), NULL, NULL },
  { "x_mm512_negate_pd", ref_x_mm512_negate_pd, lib_x_mm512_negate_pd, { VERIFY_IN(a, F64, 8) }, VERIFY_OUT(U64, 8), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/negate " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
