/* Xorsign and the float AND and XOR it is built from.  AND and XOR run
 * against the real instructions, bit for bit; xorsign has no instruction,
 * so a scalar model (dest XOR the sign bit of src) stands in for it. */
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "quarn/x86/avx512/xorsign.h"
#include "test/verify/verify.h"

/* AND and XOR on float vectors act on raw bits. The outputs are compared as U32 or U64 lanes, so
   NaNs and signed zeros produced by masking are judged bit for bit. */
static void ref_mm512_and_ps(VERIFY_ARGS) { _mm512_storeu_ps(out->f32, _mm512_and_ps(_mm512_loadu_ps(in[0].f32), _mm512_loadu_ps(in[1].f32))); }
static void lib_mm512_and_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_mm512_and_ps(quarn_mm512_loadu_ps(in[0].f32), quarn_mm512_loadu_ps(in[1].f32))); }
static void ref_mm512_and_pd(VERIFY_ARGS) { _mm512_storeu_pd(out->f64, _mm512_and_pd(_mm512_loadu_pd(in[0].f64), _mm512_loadu_pd(in[1].f64))); }
static void lib_mm512_and_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_mm512_and_pd(quarn_mm512_loadu_pd(in[0].f64), quarn_mm512_loadu_pd(in[1].f64))); }
static void ref_mm512_xor_ps(VERIFY_ARGS) { _mm512_storeu_ps(out->f32, _mm512_xor_ps(_mm512_loadu_ps(in[0].f32), _mm512_loadu_ps(in[1].f32))); }
static void lib_mm512_xor_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_mm512_xor_ps(quarn_mm512_loadu_ps(in[0].f32), quarn_mm512_loadu_ps(in[1].f32))); }
static void ref_mm512_xor_pd(VERIFY_ARGS) { _mm512_storeu_pd(out->f64, _mm512_xor_pd(_mm512_loadu_pd(in[0].f64), _mm512_loadu_pd(in[1].f64))); }
static void lib_mm512_xor_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_mm512_xor_pd(quarn_mm512_loadu_pd(in[0].f64), quarn_mm512_loadu_pd(in[1].f64))); }

static void
ref_x_mm512_xorsign_ps(VERIFY_ARGS) {
  /* The model keeps every bit of dest and flips its sign bit exactly where src's sign bit is set.
     For example, dest 1.0f (0x3f800000) with src -2.0f gives 0xbf800000, which is -1.0f, and a src
     of -0.0f or a NaN with its sign bit set flips it just the same. */
  for (size_t i = 0; i < 16; i++) out->u32[i] = in[0].u32[i] ^ (in[1].u32[i] & UINT32_C(0x80000000));
}

static void
ref_x_mm512_xorsign_pd(VERIFY_ARGS) {
  /* The double model is the same with bit 63; for example, dest -3.0 with src -0.0 becomes 3.0. */
  for (size_t i = 0; i < 8; i++) out->u64[i] = in[0].u64[i] ^ (in[1].u64[i] & UINT64_C(0x8000000000000000));
}

/* The library side loads and stores with the ps and pd helpers, so its result is read back as the
   same bits the model writes. */
static void lib_x_mm512_xorsign_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out->f32, quarn_x_mm512_xorsign_ps(quarn_mm512_loadu_ps(in[0].f32), quarn_mm512_loadu_ps(in[1].f32))); }
static void lib_x_mm512_xorsign_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out->f64, quarn_x_mm512_xorsign_pd(quarn_mm512_loadu_pd(in[0].f64), quarn_mm512_loadu_pd(in[1].f64))); }

/* The AND and XOR cases name "avx512dq", the extension that holds the real 512-bit float AND and
   XOR. The xorsign cases name none because their reference is plain scalar code, and their inputs
   dest and src are in[0] and in[1]. */
static const verify_case cases[] = {
  { "mm512_and_ps", ref_mm512_and_ps, lib_mm512_and_ps, { VERIFY_IN(a, F32, 16), VERIFY_IN(b, F32, 16) }, VERIFY_OUT(U32, 16), "avx512dq", NULL },
  { "mm512_and_pd", ref_mm512_and_pd, lib_mm512_and_pd, { VERIFY_IN(a, F64, 8), VERIFY_IN(b, F64, 8) }, VERIFY_OUT(U64, 8), "avx512dq", NULL },
  { "mm512_xor_ps", ref_mm512_xor_ps, lib_mm512_xor_ps, { VERIFY_IN(a, F32, 16), VERIFY_IN(b, F32, 16) }, VERIFY_OUT(U32, 16), "avx512dq", NULL },
  { "mm512_xor_pd", ref_mm512_xor_pd, lib_mm512_xor_pd, { VERIFY_IN(a, F64, 8), VERIFY_IN(b, F64, 8) }, VERIFY_OUT(U64, 8), "avx512dq", NULL },
  { "x_mm512_xorsign_ps", ref_x_mm512_xorsign_ps, lib_x_mm512_xorsign_ps, { VERIFY_IN(dest, F32, 16), VERIFY_IN(src, F32, 16) }, VERIFY_OUT(U32, 16), NULL, NULL },
  { "x_mm512_xorsign_pd", ref_x_mm512_xorsign_pd, lib_x_mm512_xorsign_pd, { VERIFY_IN(dest, F64, 8), VERIFY_IN(src, F64, 8) }, VERIFY_OUT(U64, 8), NULL, NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/xorsign " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
