/* Element-wise construction against the real set: operand e holds the
 * elements, e[0] first (passed last); the result is compared bit for bit,
 * so float elements must arrive unchanged (NaN payloads, -0.0). */
#include <immintrin.h>

#include "quarn/x86/avx512/set.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* The real set takes the highest element first, so e[63] is passed first and e[0] last. That lands
   e[i] in byte i of the stored result, which is what lets out be compared lane for lane with e. */
static void ref_mm512_set_epi8(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_set_epi8(in->i8[63], in->i8[62], in->i8[61], in->i8[60], in->i8[59], in->i8[58], in->i8[57], in->i8[56], in->i8[55], in->i8[54], in->i8[53], in->i8[52], in->i8[51], in->i8[50], in->i8[49], in->i8[48], in->i8[47], in->i8[46], in->i8[45], in->i8[44], in->i8[43], in->i8[42], in->i8[41], in->i8[40], in->i8[39], in->i8[38], in->i8[37], in->i8[36], in->i8[35], in->i8[34], in->i8[33], in->i8[32], in->i8[31], in->i8[30], in->i8[29], in->i8[28], in->i8[27], in->i8[26], in->i8[25], in->i8[24], in->i8[23], in->i8[22], in->i8[21], in->i8[20], in->i8[19], in->i8[18], in->i8[17], in->i8[16], in->i8[15], in->i8[14], in->i8[13], in->i8[12], in->i8[11], in->i8[10], in->i8[9], in->i8[8], in->i8[7], in->i8[6], in->i8[5], in->i8[4], in->i8[3], in->i8[2], in->i8[1], in->i8[0])); }
/* Passes the same 64 arguments in the same order as the reference, so a lib that put its first
   argument in element 0 would come out reversed and fail on any e that is not a palindrome. */
static void lib_mm512_set_epi8(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_set_epi8(in->i8[63], in->i8[62], in->i8[61], in->i8[60], in->i8[59], in->i8[58], in->i8[57], in->i8[56], in->i8[55], in->i8[54], in->i8[53], in->i8[52], in->i8[51], in->i8[50], in->i8[49], in->i8[48], in->i8[47], in->i8[46], in->i8[45], in->i8[44], in->i8[43], in->i8[42], in->i8[41], in->i8[40], in->i8[39], in->i8[38], in->i8[37], in->i8[36], in->i8[35], in->i8[34], in->i8[33], in->i8[32], in->i8[31], in->i8[30], in->i8[29], in->i8[28], in->i8[27], in->i8[26], in->i8[25], in->i8[24], in->i8[23], in->i8[22], in->i8[21], in->i8[20], in->i8[19], in->i8[18], in->i8[17], in->i8[16], in->i8[15], in->i8[14], in->i8[13], in->i8[12], in->i8[11], in->i8[10], in->i8[9], in->i8[8], in->i8[7], in->i8[6], in->i8[5], in->i8[4], in->i8[3], in->i8[2], in->i8[1], in->i8[0])); }
/* Same high-to-low order over 32 words: e[31] goes first and e[0] last, so element 0 of the result
   is e[0]. */
static void ref_mm512_set_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_set_epi16(in->i16[31], in->i16[30], in->i16[29], in->i16[28], in->i16[27], in->i16[26], in->i16[25], in->i16[24], in->i16[23], in->i16[22], in->i16[21], in->i16[20], in->i16[19], in->i16[18], in->i16[17], in->i16[16], in->i16[15], in->i16[14], in->i16[13], in->i16[12], in->i16[11], in->i16[10], in->i16[9], in->i16[8], in->i16[7], in->i16[6], in->i16[5], in->i16[4], in->i16[3], in->i16[2], in->i16[1], in->i16[0])); }
static void lib_mm512_set_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_set_epi16(in->i16[31], in->i16[30], in->i16[29], in->i16[28], in->i16[27], in->i16[26], in->i16[25], in->i16[24], in->i16[23], in->i16[22], in->i16[21], in->i16[20], in->i16[19], in->i16[18], in->i16[17], in->i16[16], in->i16[15], in->i16[14], in->i16[13], in->i16[12], in->i16[11], in->i16[10], in->i16[9], in->i16[8], in->i16[7], in->i16[6], in->i16[5], in->i16[4], in->i16[3], in->i16[2], in->i16[1], in->i16[0])); }
static void ref_mm512_set_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_set_epi32(in->i32[15], in->i32[14], in->i32[13], in->i32[12], in->i32[11], in->i32[10], in->i32[9], in->i32[8], in->i32[7], in->i32[6], in->i32[5], in->i32[4], in->i32[3], in->i32[2], in->i32[1], in->i32[0])); }
static void lib_mm512_set_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_set_epi32(in->i32[15], in->i32[14], in->i32[13], in->i32[12], in->i32[11], in->i32[10], in->i32[9], in->i32[8], in->i32[7], in->i32[6], in->i32[5], in->i32[4], in->i32[3], in->i32[2], in->i32[1], in->i32[0])); }
/* Eight 64-bit elements with e[7] first; given e = {1, 2, ..., 8}, the stored lanes read 1 through
   8. */
static void ref_mm512_set_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_set_epi64(in->i64[7], in->i64[6], in->i64[5], in->i64[4], in->i64[3], in->i64[2], in->i64[1], in->i64[0])); }
static void lib_mm512_set_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_set_epi64(in->i64[7], in->i64[6], in->i64[5], in->i64[4], in->i64[3], in->i64[2], in->i64[1], in->i64[0])); }
/* Float elements travel as function arguments, so the lib's argument handling must keep every bit.
   The case reads the output as U32 lanes, where -0.0 (0x80000000) differs from +0.0 and a NaN must
   match the exact pattern given. */
static void ref_mm512_set_ps(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_set_ps(in->f32[15], in->f32[14], in->f32[13], in->f32[12], in->f32[11], in->f32[10], in->f32[9], in->f32[8], in->f32[7], in->f32[6], in->f32[5], in->f32[4], in->f32[3], in->f32[2], in->f32[1], in->f32[0])); }
static void lib_mm512_set_ps(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn_mm512_set_ps(in->f32[15], in->f32[14], in->f32[13], in->f32[12], in->f32[11], in->f32[10], in->f32[9], in->f32[8], in->f32[7], in->f32[6], in->f32[5], in->f32[4], in->f32[3], in->f32[2], in->f32[1], in->f32[0])); }
/* Doubles likewise, checked as U64 lanes so that the sign of zero and the NaN payload both count. */
static void ref_mm512_set_pd(VERIFY_ARGS) { _mm512_storeu_pd(out, _mm512_set_pd(in->f64[7], in->f64[6], in->f64[5], in->f64[4], in->f64[3], in->f64[2], in->f64[1], in->f64[0])); }
static void lib_mm512_set_pd(VERIFY_ARGS) { quarn_mm512_storeu_pd(out, quarn_mm512_set_pd(in->f64[7], in->f64[6], in->f64[5], in->f64[4], in->f64[3], in->f64[2], in->f64[1], in->f64[0])); }

/* Each case's single operand e has as many elements as the result. Integer results compare as
   signed lanes of the same width. Float results compare as unsigned lanes of the same width, so
   the check is on bits rather than float equality, under which -0.0 equals +0.0 and a NaN equals
   nothing. */
static const verify_case cases[] = {
  { "mm512_set_epi8", ref_mm512_set_epi8, lib_mm512_set_epi8, { VERIFY_IN(e, I8, 64) }, VERIFY_OUT(I8, 64), "avx512f", NULL },
  { "mm512_set_epi16", ref_mm512_set_epi16, lib_mm512_set_epi16, { VERIFY_IN(e, I16, 32) }, VERIFY_OUT(I16, 32), "avx512f", NULL },
  { "mm512_set_epi32", ref_mm512_set_epi32, lib_mm512_set_epi32, { VERIFY_IN(e, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "mm512_set_epi64", ref_mm512_set_epi64, lib_mm512_set_epi64, { VERIFY_IN(e, I64, 8) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
  { "mm512_set_ps", ref_mm512_set_ps, lib_mm512_set_ps, { VERIFY_IN(e, F32, 16) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "mm512_set_pd", ref_mm512_set_pd, lib_mm512_set_pd, { VERIFY_IN(e, F64, 8) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  /* Passes the table and its length to verify_main, whose result becomes the exit status; the
     label joins this file's name with VERIFY_BUILD. */
  return verify_main(argc, argv, "x86/set " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
