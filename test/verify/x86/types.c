/* The private lane views and conversions against the real instructions:
 * a value taken to its private form and back keeps every byte (float
 * lanes as bits: NaN payloads, -0.0, denormals), and the narrower views
 * of a wide vector are its 128- and 256-bit parts in order, as the real
 * extract instructions take them. */
#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Round trips: the reference moves the bytes through a register. */
static void ref_m64(VERIFY_ARGS) { __m64 v; memcpy(&v, in, 8); memcpy(out, &v, 8); _mm_empty(); }
/* This round trip has no vector load in the way. The eight bytes are copied straight into a
   quarn__m64, sent through to_private and then from_private, and copied back, so any byte the pair
   changes shows up in the U32 output. */
static void lib_m64(VERIFY_ARGS) {
  quarn__m64 v;
  memcpy(&v, in, 8);
  v = quarn__m64_from_private(quarn__m64_to_private(v));
  memcpy(out, &v, 8);
}
/* Float round trips load and store through the library's own ps and pd functions and are compared
   as U32 or U64 lanes. A quiet change, such as an altered NaN payload or -0.0 becoming 0.0,
   therefore fails as a bit difference. */
static void ref_m128(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_loadu_ps(in->f32)); }
static void lib_m128(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn__m128_from_private(quarn__m128_to_private(quarn_mm_loadu_ps(in->f32)))); }
static void ref_m128d(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_loadu_pd(in->f64)); }
static void lib_m128d(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn__m128d_from_private(quarn__m128d_to_private(quarn_mm_loadu_pd(in->f64)))); }
static void ref_m128i(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_loadu_si128((const __m128i *) in)); }
/* The library's byte load and the reference's si128 load read the same 16 bytes, so the two
   outputs are comparable byte for byte. */
static void lib_m128i(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn__m128i_from_private(quarn__m128i_to_private(quarn_mm_loadu_epi8(in)))); }
static void ref_m256(VERIFY_ARGS) { _mm256_storeu_ps(out->f32, _mm256_loadu_ps(in->f32)); }
/* As in the 64-bit case, 256-bit float vectors are filled and emptied with memcpy, which leaves
   only the private-form conversion under test. */
static void lib_m256(VERIFY_ARGS) {
  quarn__m256 v;
  memcpy(&v, in, 32);
  v = quarn__m256_from_private(quarn__m256_to_private(v));
  memcpy(out, &v, 32);
}
static void ref_m256d(VERIFY_ARGS) { _mm256_storeu_pd(out->f64, _mm256_loadu_pd(in->f64)); }
/* The double form works the same way over 32 bytes and is compared as four 64-bit lanes. */
static void lib_m256d(VERIFY_ARGS) {
  quarn__m256d v;
  memcpy(&v, in, 32);
  v = quarn__m256d_from_private(quarn__m256d_to_private(v));
  memcpy(out, &v, 32);
}
/* The 512-bit round trips go through the library's unaligned loads and stores, so those must also
   be byte-exact for the case to pass. */
static void ref_m512(VERIFY_ARGS) { _mm512_storeu_ps(out, _mm512_loadu_ps(in)); }
static void lib_m512(VERIFY_ARGS) { quarn_mm512_storeu_ps(out, quarn__m512_from_private(quarn__m512_to_private(quarn_mm512_loadu_ps(in)))); }
static void ref_m512d(VERIFY_ARGS) { _mm512_storeu_pd(out, _mm512_loadu_pd(in)); }
static void lib_m512d(VERIFY_ARGS) { quarn_mm512_storeu_pd(out, quarn__m512d_from_private(quarn__m512d_to_private(quarn_mm512_loadu_pd(in)))); }

/* Narrower views: element k of m128i or m256i is the k-th part. */
static void ref_m256i_m128i(VERIFY_ARGS) {
  /* Extract index 0 is the low 128 bits and index 1 the high 128 bits. Storing them at offsets 0
     and 16 rebuilds the input in order, which the library view must match. */
  __m256i v = _mm256_loadu_si256((const __m256i *) in);
  _mm_storeu_si128((__m128i *) out->u8, _mm256_extracti128_si256(v, 0));
  _mm_storeu_si128((__m128i *) (out->u8 + 16), _mm256_extracti128_si256(v, 1));
}
static void lib_m256i_m128i(VERIFY_ARGS) {
  /* v_.m128i[k] must be the k-th 128-bit part, low part first. Storing it at 16*k makes a swapped
     or repeated part show up as moved bytes. */
  quarn__m256i_private v_ = quarn__m256i_to_private(quarn_mm256_loadu_epi8(in));
  quarn_mm_storeu_si128(out->u8, v_.m128i[0]);
  quarn_mm_storeu_si128(out->u8 + 16, v_.m128i[1]);
}
static void ref_m512i_m128i(VERIFY_ARGS) {
  __m512i v = _mm512_loadu_si512(in);
  /* Parts 0 to 3 go to offsets 0, 16, 32 and 48, so a correct set of views reproduces the input
     bytes unchanged. */
  _mm_storeu_si128((__m128i *) out->u8, _mm512_extracti32x4_epi32(v, 0));
  _mm_storeu_si128((__m128i *) (out->u8 + 16), _mm512_extracti32x4_epi32(v, 1));
  _mm_storeu_si128((__m128i *) (out->u8 + 32), _mm512_extracti32x4_epi32(v, 2));
  _mm_storeu_si128((__m128i *) (out->u8 + 48), _mm512_extracti32x4_epi32(v, 3));
}
static void lib_m512i_m128i(VERIFY_ARGS) {
  quarn__m512i_private v_ = quarn__m512i_to_private(quarn_mm512_loadu_si512(in));
  /* The same four parts come through the private view, stored at 16*k for k from 0 to 3. */
  for (int k = 0; k < 4; k++) quarn_mm_storeu_si128(out->u8 + 16 * k, v_.m128i[k]);
}
static void ref_m512i_m256i(VERIFY_ARGS) {
  __m512i v = _mm512_loadu_si512(in);
  /* The two 256-bit halves land at offsets 0 and 32, and the case compares them as eight 64-bit
     lanes. */
  _mm256_storeu_si256((__m256i *) out->u8, _mm512_extracti64x4_epi64(v, 0));
  _mm256_storeu_si256((__m256i *) (out->u8 + 32), _mm512_extracti64x4_epi64(v, 1));
}
static void lib_m512i_m256i(VERIFY_ARGS) {
  quarn__m512i_private v_ = quarn__m512i_to_private(quarn_mm512_loadu_si512(in));
  quarn_mm256_storeu_si256(out->u8, v_.m256i[0]);
  quarn_mm256_storeu_si256(out->u8 + 32, v_.m256i[1]);
}
/* 32-bit lane i of the private view is element i of the instruction. */
static void ref_m512i_i32(VERIFY_ARGS) {
  __m512i v = _mm512_loadu_si512(in);
  /* The reference reads only element 0, through cvtsi128_si32 of the low 128 bits, and then
     rotates the whole vector down by one 32-bit element with alignr of v against itself. On pass i
     the bottom therefore holds original element i; for example, pass 3 yields input element 3, and
     after 16 passes every element has been read once. */
  for (int i = 0; i < 16; i++) {
    out->i32[i] = _mm_cvtsi128_si32(_mm512_castsi512_si128(v));
    v = _mm512_alignr_epi32(v, v, 1); /* element i + 1 to the bottom */
  }
}
static void lib_m512i_i32(VERIFY_ARGS) {
  quarn__m512i_private v_ = quarn__m512i_to_private(quarn_mm512_loadu_si512(in));
  /* The library side reads lane i of the private view directly, so the lane order in that view
     must match the instruction's element order. */
  for (int i = 0; i < 16; i++) out->i32[i] = v_.i32[i];
}

/* The 256-bit view case names "avx2" because _mm256_extracti128_si256 is an AVX2 instruction,
   while the 256-bit float round trips name only "avx". */
static const verify_case cases[] = {
  { "m64_round_trip", ref_m64, lib_m64, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "m128_round_trip", ref_m128, lib_m128, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "m128d_round_trip", ref_m128d, lib_m128d, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "m128i_round_trip", ref_m128i, lib_m128i, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "m256_round_trip", ref_m256, lib_m256, { VERIFY_IN(a, F32, 8) }, VERIFY_OUT(U32, 8), "avx", NULL },
  { "m256d_round_trip", ref_m256d, lib_m256d, { VERIFY_IN(a, F64, 4) }, VERIFY_OUT(U64, 4), "avx", NULL },
  { "m512_round_trip", ref_m512, lib_m512, { VERIFY_IN(a, F32, 16) }, VERIFY_OUT(U32, 16), "avx512f", NULL },
  { "m512d_round_trip", ref_m512d, lib_m512d, { VERIFY_IN(a, F64, 8) }, VERIFY_OUT(U64, 8), "avx512f", NULL },
  { "m256i_view_m128i", ref_m256i_m128i, lib_m256i_m128i, { VERIFY_IN(a, I32, 8) }, VERIFY_OUT(I32, 8), "avx2", NULL },
  { "m512i_view_m128i", ref_m512i_m128i, lib_m512i_m128i, { VERIFY_IN(a, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
  { "m512i_view_m256i", ref_m512i_m256i, lib_m512i_m256i, { VERIFY_IN(a, I64, 8) }, VERIFY_OUT(I64, 8), "avx512f", NULL },
  { "m512i_view_i32", ref_m512i_i32, lib_m512i_i32, { VERIFY_IN(a, I32, 16) }, VERIFY_OUT(I32, 16), "avx512f", NULL },
};

int
main(int argc, char **argv) {
  /* The label and the case count reach verify_main the same way as in the other verify programs. */
  return verify_main(argc, argv, "x86/types " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
