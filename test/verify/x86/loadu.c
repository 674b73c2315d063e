/* Loads (loadu and load families) against the real instructions: every
 * load's result is stored and compared byte for byte with the instruction's
 * (float results are compared as bits: a load moves NaN payloads and
 * signed zeros unchanged).  The unaligned loads read from
 * one byte past an aligned address. */
#include <immintrin.h>

#include "quarn/x86/avx512/load.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* The operand's first bytes, copied to an address 1 byte past a 64-byte
 * boundary. */
static const void *
misaligned(const verify_lanes *in) {
  /* The buffer is 64 bytes larger than the payload, so one byte of offset plus a full
     VERIFY_BUFFER_BYTES copy still fits. Because it is static, the returned pointer stays valid
     after the call. Each call overwrites the bytes copied by the previous one. The ref and lib
     functions of a case each call misaligned themselves, so each reads the same input bytes from
     the same address. */
  static unsigned char buf[VERIFY_BUFFER_BYTES + 64] __attribute__((__aligned__(64)));
  /* The whole input buffer is copied, not just the operand's width. A 16-, 32- or 64-byte load
     from the result therefore reads only bytes taken from the input. */
  memcpy(buf + 1, in->u8, VERIFY_BUFFER_BYTES);
  /* buf is 64-byte aligned, so buf + 1 is 1 modulo 64. It is misaligned for every vector width
     tested here, for example 1 modulo 16 for the 128-bit loads. */
  return buf + 1;
}

/* Each ref/lib pair has the same shape. The ref function uses the compiler intrinsic and the lib
   function uses the quarn equivalent. Both store the loaded vector into out with an unaligned
   store, so out is written identically whatever its alignment and the comparison sees only the
   load's result. */
static void ref_mm_loadu_epi8(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_loadu_epi8(misaligned(in))); }
static void lib_mm_loadu_epi8(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_loadu_epi8(misaligned(in))); }
static void ref_mm_loadu_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_loadu_epi16(misaligned(in))); }
static void lib_mm_loadu_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_loadu_epi16(misaligned(in))); }
static void ref_mm_loadu_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_loadu_epi32(misaligned(in))); }
static void lib_mm_loadu_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_loadu_epi32(misaligned(in))); }
static void ref_mm_loadu_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_loadu_epi64(misaligned(in))); }
static void lib_mm_loadu_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_loadu_epi64(misaligned(in))); }
/* The float loads take a typed pointer, so the misaligned copy is cast to const float here and to
   quarn_float32 in the lib function. The result is written through out->f32, and the case table
   declares the output as U32 lanes. */
static void ref_mm_loadu_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_loadu_ps((const float *) misaligned(in))); }
static void lib_mm_loadu_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_loadu_ps((const quarn_float32 *) misaligned(in))); }
/* Same pattern for doubles: the result goes through out->f64 and is declared as U64 lanes in the
   table. */
static void ref_mm_loadu_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_loadu_pd((const double *) misaligned(in))); }
static void lib_mm_loadu_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_loadu_pd((const quarn_float64 *) misaligned(in))); }
/* The aligned loads read straight from in instead of the misaligned copy. _mm_load_si128 requires
   a 16-byte aligned address, so in must be at least that aligned for these two functions. The lib
   function casts through const void * to reach the quarn vector pointer type. */
static void ref_mm_load_si128(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_load_si128((const __m128i *) in)); }
static void lib_mm_load_si128(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_load_si128((const quarn__m128i *) (const void *) in)); }

/* The 256-bit group repeats the 128-bit pattern with 32-byte stores. It has no ps or pd entries. */
static void ref_mm256_loadu_epi8(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_loadu_epi8(misaligned(in))); }
static void lib_mm256_loadu_epi8(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_loadu_epi8(misaligned(in))); }
static void ref_mm256_loadu_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_loadu_epi16(misaligned(in))); }
static void lib_mm256_loadu_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_loadu_epi16(misaligned(in))); }
static void ref_mm256_loadu_epi32(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_loadu_epi32(misaligned(in))); }
static void lib_mm256_loadu_epi32(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_loadu_epi32(misaligned(in))); }
static void ref_mm256_loadu_epi64(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_loadu_epi64(misaligned(in))); }
static void lib_mm256_loadu_epi64(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_loadu_epi64(misaligned(in))); }
/* _mm256_load_si256 requires 32-byte alignment, so in must be 32-byte aligned here. */
static void ref_mm256_load_si256(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_load_si256((const __m256i *) in)); }
static void lib_mm256_load_si256(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_load_si256((const quarn__m256i *) (const void *) in)); }

/* The 512-bit load and store intrinsics take void pointers, so this group passes misaligned(in)
   and out without casts. */
static void ref_mm512_loadu_si512(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_loadu_si512(misaligned(in))); }
static void lib_mm512_loadu_si512(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_loadu_si512(misaligned(in))); }
static void ref_mm512_loadu_epi8(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_loadu_epi8(misaligned(in))); }
static void lib_mm512_loadu_epi8(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_loadu_epi8(misaligned(in))); }
static void ref_mm512_loadu_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_loadu_epi16(misaligned(in))); }
static void lib_mm512_loadu_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_loadu_epi16(misaligned(in))); }
static void ref_mm512_loadu_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_loadu_epi32(misaligned(in))); }
static void lib_mm512_loadu_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_loadu_epi32(misaligned(in))); }
static void ref_mm512_loadu_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_loadu_epi64(misaligned(in))); }
static void lib_mm512_loadu_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_loadu_epi64(misaligned(in))); }
/* Stores go through out directly, and the table declares the output as U32 lanes so the float bits
   are compared unchanged. */
static void ref_mm512_loadu_ps(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_loadu_ps(misaligned(in))); }
static void lib_mm512_loadu_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn_mm512_loadu_ps(misaligned(in))); }
static void ref_mm512_loadu_pd(VERIFY_ARGS) { _mm512_storeu_pd(out, _mm512_loadu_pd(misaligned(in))); }
static void lib_mm512_loadu_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out, quarn_mm512_loadu_pd(misaligned(in))); }
/* _mm512_load_si512 requires a 64-byte aligned address, and it reads in directly. */
static void ref_mm512_load_si512(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_load_si512(in)); }
static void lib_mm512_load_si512(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_load_si512(in)); }

/* Each entry lists the name, the ref and lib functions, one input operand named mem, the output
   layout, the required CPU features and a final NULL. The input's type and lane count always give
   the vector width in bytes: I8×16 and I64×2 are both 16 bytes. Entries with NULL features use
   instructions that need no listed extension. Float cases declare unsigned outputs so the results
   are compared bit for bit. */
static const verify_case cases[] = {
  { "mm_loadu_epi8", ref_mm_loadu_epi8, lib_mm_loadu_epi8, { VERIFY_IN(mem, I8, 16) }, VERIFY_OUT(I8, 16), "avx512bw avx512vl", NULL },
  { "mm_loadu_epi16", ref_mm_loadu_epi16, lib_mm_loadu_epi16, { VERIFY_IN(mem, I16, 8) }, VERIFY_OUT(I16, 8), "avx512bw avx512vl", NULL },
  { "mm_loadu_epi32", ref_mm_loadu_epi32, lib_mm_loadu_epi32, { VERIFY_IN(mem, I32, 4) }, VERIFY_OUT(I32, 4), "avx512f avx512vl", NULL },
  { "mm_loadu_epi64", ref_mm_loadu_epi64, lib_mm_loadu_epi64, { VERIFY_IN(mem, I64, 2) }, VERIFY_OUT(I64, 2), "avx512f avx512vl", NULL },
  { "mm_loadu_ps", ref_mm_loadu_ps, lib_mm_loadu_ps, { VERIFY_IN(mem, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "mm_loadu_pd", ref_mm_loadu_pd, lib_mm_loadu_pd, { VERIFY_IN(mem, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "mm_load_si128", ref_mm_load_si128, lib_mm_load_si128, { VERIFY_IN(mem, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "mm256_loadu_epi8", ref_mm256_loadu_epi8, lib_mm256_loadu_epi8, { VERIFY_IN(mem, I8, 32) }, VERIFY_OUT(I8, 32), "avx512bw avx512vl", NULL },
  { "mm256_loadu_epi16", ref_mm256_loadu_epi16, lib_mm256_loadu_epi16, { VERIFY_IN(mem, I16, 16) }, VERIFY_OUT(I16, 16), "avx512bw avx512vl", NULL },
  { "mm256_loadu_epi32", ref_mm256_loadu_epi32, lib_mm256_loadu_epi32, { VERIFY_IN(mem, I32, 8) }, VERIFY_OUT(I32, 8), "avx512f avx512vl", NULL },
  { "mm256_loadu_epi64", ref_mm256_loadu_epi64, lib_mm256_loadu_epi64, { VERIFY_IN(mem, I64, 4) }, VERIFY_OUT(I64, 4), "avx512f avx512vl", NULL },
  { "mm256_load_si256", ref_mm256_load_si256, lib_mm256_load_si256, { VERIFY_IN(mem, U64, 4) }, VERIFY_OUT(U64, 4), "avx", NULL },
  { "mm512_loadu_si512", ref_mm512_loadu_si512, lib_mm512_loadu_si512, { VERIFY_IN(mem, U32, 16) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_loadu_epi8", ref_mm512_loadu_epi8, lib_mm512_loadu_epi8, { VERIFY_IN(mem, I8, 64) }, VERIFY_OUT(I8, 64), "avx512bw", NULL },
  { "mm512_loadu_epi16", ref_mm512_loadu_epi16, lib_mm512_loadu_epi16, { VERIFY_IN(mem, I16, 32) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_loadu_epi32", ref_mm512_loadu_epi32, lib_mm512_loadu_epi32, { VERIFY_IN(mem, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_loadu_epi64", ref_mm512_loadu_epi64, lib_mm512_loadu_epi64, { VERIFY_IN(mem, I64, 8) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
  { "mm512_loadu_ps", ref_mm512_loadu_ps, lib_mm512_loadu_ps, { VERIFY_IN(mem, F32, 16) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_loadu_pd", ref_mm512_loadu_pd, lib_mm512_loadu_pd, { VERIFY_IN(mem, F64, 8) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
  { "mm512_load_si512", ref_mm512_load_si512, lib_mm512_load_si512, { VERIFY_IN(mem, I64, 8) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
};

/* The program's exit status is whatever verify_main returns for this table. */
int
main(int argc, char **argv) {
  /* The label joins "x86/loadu " with VERIFY_BUILD by string-literal concatenation. The case count
     is taken from the array itself, so adding an entry needs no other change. */
  return verify_main(argc, argv, "x86/loadu " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
