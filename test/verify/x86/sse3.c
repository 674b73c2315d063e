/* SSE3 against the real instructions: alternating subtract/add and the
 * horizontal forms bit for bit (any NaN matching any NaN), the loads from
 * addresses that are not 16-byte aligned, the duplicating moves as bits.
 * The deinterleaves have no instruction: a scalar model stands in for it. */
#include <immintrin.h>

#include "quarn/x86/sse3.h"
#include "test/verify/verify.h"

/* REF_PD2 and REF_PS2 build only the reference side of a two-operand form. in[0] and in[1] supply
   two doubles or four floats each, and the result is stored unaligned to out. */
#define REF_PD2(name, insn) \
  static void ref_##name(VERIFY_ARGS) { _mm_storeu_pd(out->f64, insn(_mm_loadu_pd(in[0].f64), _mm_loadu_pd(in[1].f64))); }
#define REF_PS2(name, insn) \
  static void ref_##name(VERIFY_ARGS) { _mm_storeu_ps(out->f32, insn(_mm_loadu_ps(in[0].f32), _mm_loadu_ps(in[1].f32))); }
/* With a = (1, 2) and b = (10, 20): addsub_pd gives (1 - 10, 2 + 20) = (-9, 22), hadd_pd gives (3,
   30) and hsub_pd gives (-1, -10). The ps forms do the same over four lanes, with pairs from a
   filling the low half and pairs from b the high half. */
REF_PD2(mm_addsub_pd, _mm_addsub_pd)
REF_PS2(mm_addsub_ps, _mm_addsub_ps)
REF_PD2(mm_hadd_pd, _mm_hadd_pd)
REF_PS2(mm_hadd_ps, _mm_hadd_ps)
REF_PD2(mm_hsub_pd, _mm_hsub_pd)
REF_PS2(mm_hsub_ps, _mm_hsub_ps)
#undef REF_PD2
#undef REF_PS2

static void lib_mm_addsub_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_addsub_pd(quarn_mm_loadu_pd(in[0].f64), quarn_mm_loadu_pd(in[1].f64))); }
static void lib_mm_addsub_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_addsub_ps(quarn_mm_loadu_ps(in[0].f32), quarn_mm_loadu_ps(in[1].f32))); }
static void lib_mm_hadd_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_hadd_pd(quarn_mm_loadu_pd(in[0].f64), quarn_mm_loadu_pd(in[1].f64))); }
static void lib_mm_hadd_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_hadd_ps(quarn_mm_loadu_ps(in[0].f32), quarn_mm_loadu_ps(in[1].f32))); }
static void lib_mm_hsub_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_hsub_pd(quarn_mm_loadu_pd(in[0].f64), quarn_mm_loadu_pd(in[1].f64))); }
static void lib_mm_hsub_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_hsub_ps(quarn_mm_loadu_ps(in[0].f32), quarn_mm_loadu_ps(in[1].f32))); }

/* 17 bytes in, read from the second: an odd address. */
static void ref_mm_lddqu_si128(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_lddqu_si128((const __m128i *) (in->u8 + 1))); }
/* Both sides get the same in->u8 + 1 pointer, so each reads bytes 1 to 16 of the 17-byte input.
   The library's pointer passes through const void * to reach its vector pointer type. */
static void lib_mm_lddqu_si128(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_lddqu_si128((const quarn__m128i *) (const void *) (in->u8 + 1))); }
/* lane 1: 8 bytes past a 16-byte boundary */
static void ref_mm_loaddup_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_loaddup_pd(&in->f64[1])); }
/* Only the second double of the input is read and copied to both output lanes. Its bits are
   compared as U64, so a NaN payload must survive unchanged. */
static void lib_mm_loaddup_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_loaddup_pd(&in->f64[1])); }
/* movedup_pd copies lane 0 into both lanes, so (x, y) becomes (x, x). */
static void ref_mm_movedup_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_movedup_pd(_mm_loadu_pd(in->f64))); }
static void lib_mm_movedup_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_movedup_pd(quarn_mm_loadu_pd(in->f64))); }
/* movehdup_ps copies each odd lane down, so (w, x, y, z) becomes (x, x, z, z); moveldup_ps below
   copies each even lane up, giving (w, w, y, y). */
static void ref_mm_movehdup_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_movehdup_ps(_mm_loadu_ps(in->f32))); }
static void lib_mm_movehdup_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_movehdup_ps(quarn_mm_loadu_ps(in->f32))); }
static void ref_mm_moveldup_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_moveldup_ps(_mm_loadu_ps(in->f32))); }
static void lib_mm_moveldup_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_moveldup_ps(quarn_mm_loadu_ps(in->f32))); }

/* The deinterleave model: lanes odd, odd + 2, ... of a, then those of b,
 * moved as bytes. */
static void
model_deinterleave(VERIFY_ARGS, size_t lanes, size_t size, size_t odd) {
  /* Each pass moves one lane of a into the low half of out and the same lane of b into the high
     half, with byte offsets of lane index times size. For 16-bit odd lanes (lanes 8, size 2, odd
     1), pass i = 2 copies a's lane 5 from byte 10 to byte 4 and b's lane 5 from byte 10 to byte
     12. */
  for (size_t i = 0; i < lanes / 2; i++) {
    memcpy(out->u8 + i * size, in[0].u8 + (2 * i + odd) * size, size);
    memcpy(out->u8 + (lanes / 2 + i) * size, in[1].u8 + (2 * i + odd) * size, size);
  }
}

/* The arguments are lanes per vector, bytes per lane, and 0 or 1 for even or odd. The 32-bit
   integer and float forms share (4, 4, ...) because the model moves bytes and never looks at
   types. For doubles, (2, 8, 0) yields (a0, b0) and (2, 8, 1) yields (a1, b1). */
static void ref_x_mm_deinterleaveeven_epi16(VERIFY_ARGS) { model_deinterleave(in, out, 8, 2, 0); }
static void ref_x_mm_deinterleaveodd_epi16(VERIFY_ARGS) { model_deinterleave(in, out, 8, 2, 1); }
static void ref_x_mm_deinterleaveeven_epi32(VERIFY_ARGS) { model_deinterleave(in, out, 4, 4, 0); }
static void ref_x_mm_deinterleaveodd_epi32(VERIFY_ARGS) { model_deinterleave(in, out, 4, 4, 1); }
static void ref_x_mm_deinterleaveeven_ps(VERIFY_ARGS) { model_deinterleave(in, out, 4, 4, 0); }
static void ref_x_mm_deinterleaveodd_ps(VERIFY_ARGS) { model_deinterleave(in, out, 4, 4, 1); }
static void ref_x_mm_deinterleaveeven_pd(VERIFY_ARGS) { model_deinterleave(in, out, 2, 8, 0); }
static void ref_x_mm_deinterleaveodd_pd(VERIFY_ARGS) { model_deinterleave(in, out, 2, 8, 1); }

/* The integer deinterleaves load with quarn_mm_loadu_epi16 or _epi32 to match the lane width, and
   they store the same 16 bytes the model writes. */
static void lib_x_mm_deinterleaveeven_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_x_mm_deinterleaveeven_epi16(quarn_mm_loadu_epi16(&in[0]), quarn_mm_loadu_epi16(&in[1]))); }
static void lib_x_mm_deinterleaveodd_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_x_mm_deinterleaveodd_epi16(quarn_mm_loadu_epi16(&in[0]), quarn_mm_loadu_epi16(&in[1]))); }
static void lib_x_mm_deinterleaveeven_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_x_mm_deinterleaveeven_epi32(quarn_mm_loadu_epi32(&in[0]), quarn_mm_loadu_epi32(&in[1]))); }
static void lib_x_mm_deinterleaveodd_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_x_mm_deinterleaveodd_epi32(quarn_mm_loadu_epi32(&in[0]), quarn_mm_loadu_epi32(&in[1]))); }
/* The float deinterleaves go through the library's float loads and stores, yet their rows compare
   U32 or U64 bits. Each lane, NaN or not, must therefore come out with the exact bits the model
   copied. */
static void lib_x_mm_deinterleaveeven_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_x_mm_deinterleaveeven_ps(quarn_mm_loadu_ps(in[0].f32), quarn_mm_loadu_ps(in[1].f32))); }
static void lib_x_mm_deinterleaveodd_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_x_mm_deinterleaveodd_ps(quarn_mm_loadu_ps(in[0].f32), quarn_mm_loadu_ps(in[1].f32))); }
static void lib_x_mm_deinterleaveeven_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_x_mm_deinterleaveeven_pd(quarn_mm_loadu_pd(in[0].f64), quarn_mm_loadu_pd(in[1].f64))); }
static void lib_x_mm_deinterleaveodd_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_x_mm_deinterleaveodd_pd(quarn_mm_loadu_pd(in[0].f64), quarn_mm_loadu_pd(in[1].f64))); }

/* The x_ rows leave the feature field NULL because their reference is the scalar model rather than
   an instruction; every other row names sse3. mm_lddqu_si128 takes 17 input bytes so that the read
   at offset 1 stays inside the input. */
static const verify_case cases[] = {
  { "x_mm_deinterleaveeven_epi16", ref_x_mm_deinterleaveeven_epi16, lib_x_mm_deinterleaveeven_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "x_mm_deinterleaveodd_epi16", ref_x_mm_deinterleaveodd_epi16, lib_x_mm_deinterleaveodd_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "x_mm_deinterleaveeven_epi32", ref_x_mm_deinterleaveeven_epi32, lib_x_mm_deinterleaveeven_epi32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "x_mm_deinterleaveodd_epi32", ref_x_mm_deinterleaveodd_epi32, lib_x_mm_deinterleaveodd_epi32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "x_mm_deinterleaveeven_ps", ref_x_mm_deinterleaveeven_ps, lib_x_mm_deinterleaveeven_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "x_mm_deinterleaveodd_ps", ref_x_mm_deinterleaveodd_ps, lib_x_mm_deinterleaveodd_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "x_mm_deinterleaveeven_pd", ref_x_mm_deinterleaveeven_pd, lib_x_mm_deinterleaveeven_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "x_mm_deinterleaveodd_pd", ref_x_mm_deinterleaveodd_pd, lib_x_mm_deinterleaveodd_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "mm_addsub_pd", ref_mm_addsub_pd, lib_mm_addsub_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), "sse3", NULL },
  { "mm_addsub_ps", ref_mm_addsub_ps, lib_mm_addsub_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), "sse3", NULL },
  { "mm_hadd_pd", ref_mm_hadd_pd, lib_mm_hadd_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), "sse3", NULL },
  { "mm_hadd_ps", ref_mm_hadd_ps, lib_mm_hadd_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), "sse3", NULL },
  { "mm_hsub_pd", ref_mm_hsub_pd, lib_mm_hsub_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), "sse3", NULL },
  { "mm_hsub_ps", ref_mm_hsub_ps, lib_mm_hsub_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), "sse3", NULL },
  { "mm_lddqu_si128", ref_mm_lddqu_si128, lib_mm_lddqu_si128, { VERIFY_IN(a, I8, 17) }, VERIFY_OUT(I8, 16), "sse3", NULL },
  { "mm_loaddup_pd", ref_mm_loaddup_pd, lib_mm_loaddup_pd, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), "sse3", NULL },
  { "mm_movedup_pd", ref_mm_movedup_pd, lib_mm_movedup_pd, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), "sse3", NULL },
  { "mm_movehdup_ps", ref_mm_movehdup_ps, lib_mm_movehdup_ps, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), "sse3", NULL },
  { "mm_moveldup_ps", ref_mm_moveldup_ps, lib_mm_moveldup_ps, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), "sse3", NULL },
};

int
main(int argc, char **argv) {
  /* VERIFY_BUILD joins the suite name by string-literal concatenation. */
  return verify_main(argc, argv, "x86/sse3 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
