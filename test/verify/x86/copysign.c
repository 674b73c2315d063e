/* Copysign has no instruction: a scalar model (the sign bit of src, the
 * other bits of dest) stands in for it.  Compared as bits, so NaN payloads,
 * infinities and signed zeros must come through exactly. */
#include "quarn/x86/avx512/copysign.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

static void
ref_x_mm512_copysign_ps(VERIFY_ARGS) {
  for (size_t i = 0; i < 16; i++)
    out->u32[i] = (in[1].u32[i] & UINT32_C(0x80000000)) | (in[0].u32[i] & UINT32_C(0x7FFFFFFF));
}

static void
ref_x_mm512_copysign_pd(VERIFY_ARGS) {
  for (size_t i = 0; i < 8; i++)
    out->u64[i] = (in[1].u64[i] & UINT64_C(0x8000000000000000)) | (in[0].u64[i] & UINT64_C(0x7FFFFFFFFFFFFFFF));
}

static void lib_x_mm512_copysign_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_x_mm512_copysign_ps(quarn_mm512_loadu_ps(in[0].f32), quarn_mm512_loadu_ps(in[1].f32))); }
static void lib_x_mm512_copysign_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_x_mm512_copysign_pd(quarn_mm512_loadu_pd(in[0].f64), quarn_mm512_loadu_pd(in[1].f64))); }

static const verify_case cases[] = {
  { "x_mm512_copysign_ps", ref_x_mm512_copysign_ps, lib_x_mm512_copysign_ps, { VERIFY_IN(dest, F32, 16), VERIFY_IN(src, F32, 16) }, VERIFY_OUT(U32, 16), NULL, NULL },
  { "x_mm512_copysign_pd", ref_x_mm512_copysign_pd, lib_x_mm512_copysign_pd, { VERIFY_IN(dest, F64, 8), VERIFY_IN(src, F64, 8) }, VERIFY_OUT(U64, 8), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/copysign " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
