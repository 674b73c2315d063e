/* Masks to lanes (movm) against the real instructions, with masks over
 * the whole mask type (bits above the lane count set too); then there and
 * back, movepi*_mask of movm, which must give the mask cut to the lane
 * count. */
#include <immintrin.h>

#include "quarn/x86/avx512/mov_mask.h"
#include "quarn/x86/avx512/movm.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* The first group of pairs turns a mask into lanes, storing a vector whose lanes are all ones
   where the mask bit is set and zero otherwise. The second group feeds that vector straight into
   the sign-bit mask of the same lane width and writes the mask into out, with no store between the
   two steps. Every case reads a single mask slot, filled by the helper of the mask type's full
   width, and compares ref_ against lib_. main runs the cases table through verify_main. */
static void fill_mask8(verify_lanes *dst) { dst->u8[0] = (uint8_t) gen_mask(8); }
static void fill_mask16(verify_lanes *dst) { dst->u16[0] = (uint16_t) gen_mask(16); }
/* Thirty-two-bit masks feed the 256-bit byte forms and the 512-bit word forms, each of which has
   32 lanes. */
static void fill_mask32(verify_lanes *dst) { dst->u32[0] = (uint32_t) gen_mask(32); }
/* Only the 512-bit byte cases take a 64-bit mask, one bit for each of their 64 lanes. */
static void fill_mask64(verify_lanes *dst) { dst->u64[0] = (uint64_t) gen_mask(64); }

/* Here in is used directly as slot 0, and the 16 byte lanes read its first u16. Lane i becomes
   0xFF where bit i is set and 0 otherwise, so k = 0x0003 gives -1 in bytes 0 and 1 and zero in the
   rest. */
static void ref_mm_movm_epi8(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_movm_epi8(in->u16[0])); }
static void lib_mm_movm_epi8(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_movm_epi8(in->u16[0])); }
/* Eight 16-bit lanes use the whole byte: k = 0x81 sets lanes 0 and 7 to 0xFFFF. */
static void ref_mm_movm_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_movm_epi16(in->u8[0])); }
static void lib_mm_movm_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_movm_epi16(in->u8[0])); }
/* Four 32-bit lanes read bits 0..3 only. With k = 0xF9, lanes 0 and 3 become -1 and lanes 1 and 2
   stay 0, and set bits 4..7 have no effect. */
static void ref_mm_movm_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_movm_epi32(in->u8[0])); }
static void lib_mm_movm_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_movm_epi32(in->u8[0])); }
/* Two 64-bit lanes read only bits 0 and 1 of the byte, so six set high bits must leave the vector
   unchanged. */
static void ref_mm_movm_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_movm_epi64(in->u8[0])); }
static void lib_mm_movm_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_movm_epi64(in->u8[0])); }
/* Thirty-two byte lanes in a 256-bit vector take every bit of the u32. */
static void ref_mm256_movm_epi8(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_movm_epi8(in->u32[0])); }
static void lib_mm256_movm_epi8(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_movm_epi8(in->u32[0])); }
static void ref_mm256_movm_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_movm_epi16(in->u16[0])); }
static void lib_mm256_movm_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_movm_epi16(in->u16[0])); }
/* Eight 32-bit lanes use the whole byte at 256 bits. */
static void ref_mm256_movm_epi32(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_movm_epi32(in->u8[0])); }
static void lib_mm256_movm_epi32(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_movm_epi32(in->u8[0])); }
/* Four 64-bit lanes leave bits 4..7 of the byte unused. */
static void ref_mm256_movm_epi64(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_movm_epi64(in->u8[0])); }
static void lib_mm256_movm_epi64(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_movm_epi64(in->u8[0])); }
/* The 512-bit byte form takes the u64 mask, and bit 63 controls the last byte of out. */
static void ref_mm512_movm_epi8(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_movm_epi8(in->u64[0])); }
static void lib_mm512_movm_epi8(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_movm_epi8(in->u64[0])); }
static void ref_mm512_movm_epi16(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_movm_epi16(in->u32[0])); }
static void lib_mm512_movm_epi16(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_movm_epi16(in->u32[0])); }
static void ref_mm512_movm_epi32(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_movm_epi32(in->u16[0])); }
static void lib_mm512_movm_epi32(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_movm_epi32(in->u16[0])); }
/* Eight 64-bit lanes take the full byte. */
static void ref_mm512_movm_epi64(VERIFY_ARGS) { _mm512_storeu_si512(out, _mm512_movm_epi64(in->u8[0])); }
static void lib_mm512_movm_epi64(VERIFY_ARGS) { quarn_mm512_storeu_si512(out, quarn_mm512_movm_epi64(in->u8[0])); }

/* Each lane made from the mask is all ones or all zeros, so its sign bit equals the mask bit that
   made it. The round trip therefore returns the mask bits up to the lane count. With 16 byte
   lanes, the whole u16 comes back. */
static void ref_mm_movepi8_mask_movm(VERIFY_ARGS) { out->u16[0] = _mm_movepi8_mask(_mm_movm_epi8(in->u16[0])); }
static void lib_mm_movepi8_mask_movm(VERIFY_ARGS) { out->u16[0] = quarn_mm_movepi8_mask(quarn_mm_movm_epi8(in->u16[0])); }
static void ref_mm_movepi16_mask_movm(VERIFY_ARGS) { out->u8[0] = _mm_movepi16_mask(_mm_movm_epi16(in->u8[0])); }
static void lib_mm_movepi16_mask_movm(VERIFY_ARGS) { out->u8[0] = quarn_mm_movepi16_mask(quarn_mm_movm_epi16(in->u8[0])); }
/* With four lanes only bits 0..3 survive: k = 0xF5 returns 0x05. The byte written to out holds
   that cut value, so a library that passed bits 4..7 through would differ here. */
static void ref_mm_movepi32_mask_movm(VERIFY_ARGS) { out->u8[0] = _mm_movepi32_mask(_mm_movm_epi32(in->u8[0])); }
static void lib_mm_movepi32_mask_movm(VERIFY_ARGS) { out->u8[0] = quarn_mm_movepi32_mask(quarn_mm_movm_epi32(in->u8[0])); }
/* Two lanes keep bits 0 and 1 only, so k = 0xF5 returns 0x01. */
static void ref_mm_movepi64_mask_movm(VERIFY_ARGS) { out->u8[0] = _mm_movepi64_mask(_mm_movm_epi64(in->u8[0])); }
static void lib_mm_movepi64_mask_movm(VERIFY_ARGS) { out->u8[0] = quarn_mm_movepi64_mask(quarn_mm_movm_epi64(in->u8[0])); }
/* Thirty-two byte lanes bring every bit of the u32 back. */
static void ref_mm256_movepi8_mask_movm(VERIFY_ARGS) { out->u32[0] = _mm256_movepi8_mask(_mm256_movm_epi8(in->u32[0])); }
static void lib_mm256_movepi8_mask_movm(VERIFY_ARGS) { out->u32[0] = quarn_mm256_movepi8_mask(quarn_mm256_movm_epi8(in->u32[0])); }
static void ref_mm256_movepi16_mask_movm(VERIFY_ARGS) { out->u16[0] = _mm256_movepi16_mask(_mm256_movm_epi16(in->u16[0])); }
static void lib_mm256_movepi16_mask_movm(VERIFY_ARGS) { out->u16[0] = quarn_mm256_movepi16_mask(quarn_mm256_movm_epi16(in->u16[0])); }
/* Eight lanes keep the whole byte, so the mask returns unchanged. */
static void ref_mm256_movepi32_mask_movm(VERIFY_ARGS) { out->u8[0] = _mm256_movepi32_mask(_mm256_movm_epi32(in->u8[0])); }
static void lib_mm256_movepi32_mask_movm(VERIFY_ARGS) { out->u8[0] = quarn_mm256_movepi32_mask(quarn_mm256_movm_epi32(in->u8[0])); }
/* With four lanes, set bits 4 and 5 of k = 0x3C are dropped and the result is 0x0C. */
static void ref_mm256_movepi64_mask_movm(VERIFY_ARGS) { out->u8[0] = _mm256_movepi64_mask(_mm256_movm_epi64(in->u8[0])); }
static void lib_mm256_movepi64_mask_movm(VERIFY_ARGS) { out->u8[0] = quarn_mm256_movepi64_mask(quarn_mm256_movm_epi64(in->u8[0])); }
/* The 64-bit mask returns unchanged, one bit for each of the 64 byte lanes. */
static void ref_mm512_movepi8_mask_movm(VERIFY_ARGS) { out->u64[0] = _mm512_movepi8_mask(_mm512_movm_epi8(in->u64[0])); }
static void lib_mm512_movepi8_mask_movm(VERIFY_ARGS) { out->u64[0] = quarn_mm512_movepi8_mask(quarn_mm512_movm_epi8(in->u64[0])); }
static void ref_mm512_movepi16_mask_movm(VERIFY_ARGS) { out->u32[0] = _mm512_movepi16_mask(_mm512_movm_epi16(in->u32[0])); }
static void lib_mm512_movepi16_mask_movm(VERIFY_ARGS) { out->u32[0] = quarn_mm512_movepi16_mask(quarn_mm512_movm_epi16(in->u32[0])); }
static void ref_mm512_movepi32_mask_movm(VERIFY_ARGS) { out->u16[0] = _mm512_movepi32_mask(_mm512_movm_epi32(in->u16[0])); }
static void lib_mm512_movepi32_mask_movm(VERIFY_ARGS) { out->u16[0] = quarn_mm512_movepi32_mask(quarn_mm512_movm_epi32(in->u16[0])); }
/* Eight 64-bit lanes return the whole byte. */
static void ref_mm512_movepi64_mask_movm(VERIFY_ARGS) { out->u8[0] = _mm512_movepi64_mask(_mm512_movm_epi64(in->u8[0])); }
static void lib_mm512_movepi64_mask_movm(VERIFY_ARGS) { out->u8[0] = quarn_mm512_movepi64_mask(quarn_mm512_movm_epi64(in->u8[0])); }

/* The movm cases declare their output as signed lanes of the moved width, so each lane reads as -1
   or 0. The round-trip cases output one lane of the mask type. The feature strings name BW for 8-
   and 16-bit lanes and DQ for 32- and 64-bit lanes, with VL added below 512 bits. */
static const verify_case cases[] = {
  { "mm_movm_epi8", ref_mm_movm_epi8, lib_mm_movm_epi8, { VERIFY_IN_FILL(k, U16, 1, fill_mask16) }, VERIFY_OUT(I8, 16), "avx512bw avx512vl", NULL },
  { "mm_movm_epi16", ref_mm_movm_epi16, lib_mm_movm_epi16, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(I16, 8), "avx512bw avx512vl", NULL },
  { "mm_movm_epi32", ref_mm_movm_epi32, lib_mm_movm_epi32, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(I32, 4), "avx512dq avx512vl", NULL },
  { "mm_movm_epi64", ref_mm_movm_epi64, lib_mm_movm_epi64, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(I64, 2), "avx512dq avx512vl", NULL },
  { "mm256_movm_epi8", ref_mm256_movm_epi8, lib_mm256_movm_epi8, { VERIFY_IN_FILL(k, U32, 1, fill_mask32) }, VERIFY_OUT(I8, 32), "avx512bw avx512vl", NULL },
  { "mm256_movm_epi16", ref_mm256_movm_epi16, lib_mm256_movm_epi16, { VERIFY_IN_FILL(k, U16, 1, fill_mask16) }, VERIFY_OUT(I16, 16), "avx512bw avx512vl", NULL },
  { "mm256_movm_epi32", ref_mm256_movm_epi32, lib_mm256_movm_epi32, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(I32, 8), "avx512dq avx512vl", NULL },
  { "mm256_movm_epi64", ref_mm256_movm_epi64, lib_mm256_movm_epi64, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(I64, 4), "avx512dq avx512vl", NULL },
  { "mm512_movm_epi8", ref_mm512_movm_epi8, lib_mm512_movm_epi8, { VERIFY_IN_FILL(k, U64, 1, fill_mask64) }, VERIFY_OUT(I8, 64), "avx512bw", NULL },
  { "mm512_movm_epi16", ref_mm512_movm_epi16, lib_mm512_movm_epi16, { VERIFY_IN_FILL(k, U32, 1, fill_mask32) }, VERIFY_OUT(I16, 32), "avx512bw", NULL },
  { "mm512_movm_epi32", ref_mm512_movm_epi32, lib_mm512_movm_epi32, { VERIFY_IN_FILL(k, U16, 1, fill_mask16) }, VERIFY_OUT(I32, 16), "avx512dq", NULL },
  { "mm512_movm_epi64", ref_mm512_movm_epi64, lib_mm512_movm_epi64, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(I64, 8), "avx512dq", NULL },
  { "mm_movepi8_mask_movm", ref_mm_movepi8_mask_movm, lib_mm_movepi8_mask_movm, { VERIFY_IN_FILL(k, U16, 1, fill_mask16) }, VERIFY_OUT(U16, 1), "avx512bw avx512vl", NULL },
  { "mm_movepi16_mask_movm", ref_mm_movepi16_mask_movm, lib_mm_movepi16_mask_movm, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(U8, 1), "avx512bw avx512vl", NULL },
  { "mm_movepi32_mask_movm", ref_mm_movepi32_mask_movm, lib_mm_movepi32_mask_movm, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm_movepi64_mask_movm", ref_mm_movepi64_mask_movm, lib_mm_movepi64_mask_movm, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm256_movepi8_mask_movm", ref_mm256_movepi8_mask_movm, lib_mm256_movepi8_mask_movm, { VERIFY_IN_FILL(k, U32, 1, fill_mask32) }, VERIFY_OUT(U32, 1), "avx512bw avx512vl", NULL },
  { "mm256_movepi16_mask_movm", ref_mm256_movepi16_mask_movm, lib_mm256_movepi16_mask_movm, { VERIFY_IN_FILL(k, U16, 1, fill_mask16) }, VERIFY_OUT(U16, 1), "avx512bw avx512vl", NULL },
  { "mm256_movepi32_mask_movm", ref_mm256_movepi32_mask_movm, lib_mm256_movepi32_mask_movm, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm256_movepi64_mask_movm", ref_mm256_movepi64_mask_movm, lib_mm256_movepi64_mask_movm, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(U8, 1), "avx512dq avx512vl", NULL },
  { "mm512_movepi8_mask_movm", ref_mm512_movepi8_mask_movm, lib_mm512_movepi8_mask_movm, { VERIFY_IN_FILL(k, U64, 1, fill_mask64) }, VERIFY_OUT(U64, 1), "avx512bw", NULL },
  { "mm512_movepi16_mask_movm", ref_mm512_movepi16_mask_movm, lib_mm512_movepi16_mask_movm, { VERIFY_IN_FILL(k, U32, 1, fill_mask32) }, VERIFY_OUT(U32, 1), "avx512bw", NULL },
  { "mm512_movepi32_mask_movm", ref_mm512_movepi32_mask_movm, lib_mm512_movepi32_mask_movm, { VERIFY_IN_FILL(k, U16, 1, fill_mask16) }, VERIFY_OUT(U16, 1), "avx512dq", NULL },
  { "mm512_movepi64_mask_movm", ref_mm512_movepi64_mask_movm, lib_mm512_movepi64_mask_movm, { VERIFY_IN_FILL(k, U8, 1, fill_mask8) }, VERIFY_OUT(U8, 1), "avx512dq", NULL },
};

/* Runs both groups of cases through verify_main under the name x86/movm joined to VERIFY_BUILD,
   and returns its result as the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/movm " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
