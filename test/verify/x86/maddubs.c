/* Byte multiply-add (a unsigned, b signed, saturating pair sums) against
 * the real instructions at every width, plain and masked. */
#include <immintrin.h>

#include "quarn/x86/avx512/maddubs.h"
#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* Each fill writes a single mask value into the first lane. Its width matches the mask type of the
   vector it serves: 8 bits for the eight 16-bit results of a 128-bit vector, 16 bits for 256-bit
   and 32 bits for 512-bit. */
static void fill_mask8(verify_lanes *dst) { dst->u8[0] = (uint8_t) gen_mask(8); }
static void fill_mask16(verify_lanes *dst) { dst->u16[0] = (uint16_t) gen_mask(16); }
static void fill_mask32(verify_lanes *dst) { dst->u32[0] = (uint32_t) gen_mask(32); }

/* Each output 16-bit lane i is a[2i]*b[2i] + a[2i+1]*b[2i+1], with a read as unsigned bytes and b
   as signed bytes, saturated to int16. For example, a = 255,255 and b = 127,127 give 32385 + 32385
   = 64770, which saturates to 32767. With b = -128,-128 the sum is -65280, which saturates to
   -32768. The lib side loads with quarn_mm_loadu_epi8; the loaded bytes are the same as with
   si128. */
static void ref_mm_maddubs_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maddubs_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_maddubs_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maddubs_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
static void ref_mm256_maddubs_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_maddubs_epi16(_mm256_loadu_si256((const __m256i *) &in[0]), _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_maddubs_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_maddubs_epi16(quarn_mm256_loadu_epi8(&in[0]), quarn_mm256_loadu_epi8(&in[1]))); }
/* At 512 bits both sides load with loadu_si512, and the lib side uses the quarn equivalent instead
   of an epi8 load. */
static void ref_mm512_maddubs_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maddubs_epi16(_mm512_loadu_si512(&in[0]), _mm512_loadu_si512(&in[1]))); }
static void lib_mm512_maddubs_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maddubs_epi16(quarn_mm512_loadu_si512(&in[0]), quarn_mm512_loadu_si512(&in[1]))); }
/* Masked form operands: in[0] is src, in[1] holds the mask in its first byte, and in[2] and in[3]
   are a and b. Lanes whose mask bit is clear keep src. With mask 0x05, only lanes 0 and 2 get the
   multiply-add result. */
static void ref_mm_mask_maddubs_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mask_maddubs_epi16(_mm_loadu_si128((const __m128i *) &in[0]), in[1].u8[0], _mm_loadu_si128((const __m128i *) &in[2]), _mm_loadu_si128((const __m128i *) &in[3]))); }
static void lib_mm_mask_maddubs_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mask_maddubs_epi16(quarn_mm_loadu_epi8(&in[0]), in[1].u8[0], quarn_mm_loadu_epi8(&in[2]), quarn_mm_loadu_epi8(&in[3]))); }
/* The zero-masking form has no src, so every index shifts down by one: the mask is in[0] and a and
   b are in[1] and in[2]. Lanes whose mask bit is clear become 0. */
static void ref_mm_maskz_maddubs_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_maskz_maddubs_epi16(in[0].u8[0], _mm_loadu_si128((const __m128i *) &in[1]), _mm_loadu_si128((const __m128i *) &in[2]))); }
static void lib_mm_maskz_maddubs_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_maskz_maddubs_epi16(in[0].u8[0], quarn_mm_loadu_epi8(&in[1]), quarn_mm_loadu_epi8(&in[2]))); }
/* The 256-bit masked forms read the mask as u16[0], matching fill_mask16 and the 16 result lanes. */
static void ref_mm256_mask_maddubs_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_mask_maddubs_epi16(_mm256_loadu_si256((const __m256i *) &in[0]), in[1].u16[0], _mm256_loadu_si256((const __m256i *) &in[2]), _mm256_loadu_si256((const __m256i *) &in[3]))); }
static void lib_mm256_mask_maddubs_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_mask_maddubs_epi16(quarn_mm256_loadu_epi8(&in[0]), in[1].u16[0], quarn_mm256_loadu_epi8(&in[2]), quarn_mm256_loadu_epi8(&in[3]))); }
static void ref_mm256_maskz_maddubs_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_maskz_maddubs_epi16(in[0].u16[0], _mm256_loadu_si256((const __m256i *) &in[1]), _mm256_loadu_si256((const __m256i *) &in[2]))); }
static void lib_mm256_maskz_maddubs_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_maskz_maddubs_epi16(in[0].u16[0], quarn_mm256_loadu_epi8(&in[1]), quarn_mm256_loadu_epi8(&in[2]))); }
/* The 512-bit masked forms read the mask as u32[0], matching fill_mask32 and the 32 result lanes. */
static void ref_mm512_mask_maddubs_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_mask_maddubs_epi16(_mm512_loadu_si512(&in[0]), in[1].u32[0], _mm512_loadu_si512(&in[2]), _mm512_loadu_si512(&in[3]))); }
static void lib_mm512_mask_maddubs_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_mask_maddubs_epi16(quarn_mm512_loadu_si512(&in[0]), in[1].u32[0], quarn_mm512_loadu_si512(&in[2]), quarn_mm512_loadu_si512(&in[3]))); }
static void ref_mm512_maskz_maddubs_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_maskz_maddubs_epi16(in[0].u32[0], _mm512_loadu_si512(&in[1]), _mm512_loadu_si512(&in[2]))); }
static void lib_mm512_maskz_maddubs_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_maskz_maddubs_epi16(in[0].u32[0], quarn_mm512_loadu_si512(&in[1]), quarn_mm512_loadu_si512(&in[2]))); }

/* Declaring a as U8 and b as I8 makes each operand's lanes unsigned and signed bytes, the way the
   instruction reads them. Each output has half as many I16 lanes as there are input bytes. The
   unmasked forms need ssse3, avx2 or avx512bw by width. The masked 128- and 256-bit forms also
   need avx512vl. */
static const verify_case cases[] = {
  { "mm_maddubs_epi16", ref_mm_maddubs_epi16, lib_mm_maddubs_epi16,
    { VERIFY_IN(a, U8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I16, 8), "ssse3", NULL },
  { "mm256_maddubs_epi16", ref_mm256_maddubs_epi16, lib_mm256_maddubs_epi16,
    { VERIFY_IN(a, U8, 32), VERIFY_IN(b, I8, 32) }, VERIFY_OUT(I16, 16), "avx2", NULL },
  { "mm512_maddubs_epi16", ref_mm512_maddubs_epi16, lib_mm512_maddubs_epi16,
    { VERIFY_IN(a, U8, 64), VERIFY_IN(b, I8, 64) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm_mask_maddubs_epi16", ref_mm_mask_maddubs_epi16, lib_mm_mask_maddubs_epi16,
    { VERIFY_IN(src, I16, 8), VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, U8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I16, 8), "avx512bw avx512vl", NULL },
  { "mm_maskz_maddubs_epi16", ref_mm_maskz_maddubs_epi16, lib_mm_maskz_maddubs_epi16,
    { VERIFY_IN_FILL(k, U8, 1, fill_mask8), VERIFY_IN(a, U8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I16, 8), "avx512bw avx512vl", NULL },
  { "mm256_mask_maddubs_epi16", ref_mm256_mask_maddubs_epi16, lib_mm256_mask_maddubs_epi16,
    { VERIFY_IN(src, I16, 16), VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, U8, 32), VERIFY_IN(b, I8, 32) }, VERIFY_OUT(I16, 16), "avx512bw avx512vl", NULL },
  { "mm256_maskz_maddubs_epi16", ref_mm256_maskz_maddubs_epi16, lib_mm256_maskz_maddubs_epi16,
    { VERIFY_IN_FILL(k, U16, 1, fill_mask16), VERIFY_IN(a, U8, 32), VERIFY_IN(b, I8, 32) }, VERIFY_OUT(I16, 16), "avx512bw avx512vl", NULL },
  { "mm512_mask_maddubs_epi16", ref_mm512_mask_maddubs_epi16, lib_mm512_mask_maddubs_epi16,
    { VERIFY_IN(src, I16, 32), VERIFY_IN_FILL(k, U32, 1, fill_mask32), VERIFY_IN(a, U8, 64), VERIFY_IN(b, I8, 64) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_maskz_maddubs_epi16", ref_mm512_maskz_maddubs_epi16, lib_mm512_maskz_maddubs_epi16,
    { VERIFY_IN_FILL(k, U32, 1, fill_mask32), VERIFY_IN(a, U8, 64), VERIFY_IN(b, I8, 64) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
};

/* As in the load test, main does nothing but run the table. */
int
main(int argc, char **argv) {
  /* The label is "x86/maddubs " joined with VERIFY_BUILD. The count comes from the cases array. */
  return verify_main(argc, argv, "x86/maddubs " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
