/* The SSE, SSE2, SSSE3, SSE4.1, AVX and AVX2 layer functions that the
 * AVX-512 families build on and that have no test program of their own: the
 * reinterpretations, the sign-bit gathers (read from the bits, so -0.0 and
 * negative NaNs count as negative; the 256-bit byte gather fills bit 31),
 * the 16-bit multiplies (the rounded high one too), equality compares,
 * logical and arithmetic shifts (counts past the width included), the
 * saturating packs, the sum of absolute byte differences, float lane
 * arithmetic and square roots (bit for bit, any NaN matching any NaN) and
 * XOR (float lanes as bits). */
#include <immintrin.h>

#include "quarn/x86/avx2.h"
#include "quarn/x86/sse4.1.h"
#include "test/verify/verify.h"

/* The sign bits of the four floats go to bits 0..3. For example, lanes {-0.0f, 1.0f, -NaN, 2.0f}
   give 0b0101 = 5, since only the sign bit is read. */
static void ref_mm_movemask_ps(VERIFY_ARGS) { out->i32[0] = _mm_movemask_ps(_mm_loadu_ps(in->f32)); }
/* The library side reads the same 16 bytes through its own loadu_ps, so both sides see the same
   bit patterns. */
static void lib_mm_movemask_ps(VERIFY_ARGS) { out->i32[0] = quarn_mm_movemask_ps(quarn_mm_loadu_ps(in->f32)); }
/* Passing in itself reads the first 16 bytes of in[0]. A byte of 0x80 or more sets its bit, so
   byte 0 = 0xFF with byte 15 = 0x80 and every other byte below 0x80 gives 0x8001. */
static void ref_mm_movemask_epi8(VERIFY_ARGS) { out->i32[0] = _mm_movemask_epi8(_mm_loadu_si128((const __m128i *) in)); }
static void lib_mm_movemask_epi8(VERIFY_ARGS) { out->i32[0] = quarn_mm_movemask_epi8(quarn_mm_loadu_epi8(in)); }
/* Two doubles give bits 0 and 1 only; the other 30 bits of the int stay zero. */
static void ref_mm_movemask_pd(VERIFY_ARGS) { out->i32[0] = _mm_movemask_pd(_mm_loadu_pd(in->f64)); }
static void lib_mm_movemask_pd(VERIFY_ARGS) { out->i32[0] = quarn_mm_movemask_pd(quarn_mm_loadu_pd(in->f64)); }
/* 32 bytes fill all 32 bits, so a set sign in byte 31 makes the stored int32 negative; byte 31 =
   0x80 alone gives INT32_MIN. */
static void ref_mm256_movemask_epi8(VERIFY_ARGS) { out->i32[0] = _mm256_movemask_epi8(_mm256_loadu_si256((const __m256i *) in)); }
static void lib_mm256_movemask_epi8(VERIFY_ARGS) { out->i32[0] = quarn_mm256_movemask_epi8(quarn_mm256_loadu_epi8(in)); }
/* Keeps the low 16 bits of each signed product: 0x4000 * 4 = 0x10000 leaves 0, and -1 * -1 leaves
   1. */
static void ref_mm_mullo_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mullo_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_mullo_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mullo_epi16(quarn_mm_loadu_epi16(&in[0]), quarn_mm_loadu_epi16(&in[1]))); }

/* The 256-bit float vectors have no library load or store: bytes in and
 * out. */
static quarn__m256 load256_ps(const verify_lanes *p) { quarn__m256 v; memcpy(&v, p, sizeof(v)); return v; }
/* Used by the 256-bit double rows below. memcpy puts no alignment demand on the verify_lanes
   buffer. */
static quarn__m256d load256_pd(const verify_lanes *p) { quarn__m256d v; memcpy(&v, p, sizeof(v)); return v; }
/* Writes the 32 result bytes back unchanged, so NaN payloads reach the comparison as produced. */
static void store256_ps(verify_lanes *p, quarn__m256 v) { memcpy(p, &v, sizeof(v)); }
static void store256_pd(verify_lanes *p, quarn__m256d v) { memcpy(p, &v, sizeof(v)); }

/* A count vector: the low 64 bits a shift count (at and past the widths
 * too), the high 64 bits unrelated. */
static void fill_count(verify_lanes *dst) {
  /* The shifts read the whole low 64 bits as one count, so only a count below the lane width keeps
     any bits. For epi16, a count of 16 and a count of 2^32 both clear every lane in srl and give
     sign fill in sra. The bound passed to gen_count is 16 or 64, picked by gen_below(2). */
  dst->u64[0] = gen_count(gen_below(2) ? 16 : 64);
  /* These shifts ignore the upper 64 bits of the count operand, so random bits there make a
     library that reads them disagree with the reference. */
  dst->u64[1] = gen_u64();
}

/* A reinterpretation only: the bytes pass through unchanged. The case declares U32 lanes in and
   out, so any bit pattern counts, NaNs and denormals included. */
static void ref_mm_castsi128_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_castsi128_ps(_mm_loadu_si128((const __m128i *) in))); }
static void lib_mm_castsi128_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_castsi128_ps(quarn_mm_loadu_epi8(in))); }
/* Same for doubles, with U64 lanes in and out. */
static void ref_mm_castsi128_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_castsi128_pd(_mm_loadu_si128((const __m128i *) in))); }
static void lib_mm_castsi128_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_castsi128_pd(quarn_mm_loadu_epi8(in))); }
/* (&in[0])->f32 is in[0].f32. Each lane is one IEEE addition: 1e30f + 1e30f stays finite, while
   3e38f + 3e38f overflows to +inf. */
static void ref_mm_add_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_add_ps(_mm_loadu_ps((&in[0])->f32), _mm_loadu_ps((&in[1])->f32))); }
static void lib_mm_add_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_add_ps(quarn_mm_loadu_ps((&in[0])->f32), quarn_mm_loadu_ps((&in[1])->f32))); }
/* Subtracting equal finite values gives +0.0, and (+inf) - (+inf) gives a NaN. */
static void ref_mm_sub_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_sub_ps(_mm_loadu_ps((&in[0])->f32), _mm_loadu_ps((&in[1])->f32))); }
static void lib_mm_sub_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_sub_ps(quarn_mm_loadu_ps((&in[0])->f32), quarn_mm_loadu_ps((&in[1])->f32))); }
/* 0 * inf gives a NaN, and products too small for a float underflow to denormals or zero. */
static void ref_mm_mul_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_mul_ps(_mm_loadu_ps((&in[0])->f32), _mm_loadu_ps((&in[1])->f32))); }
static void lib_mm_mul_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_mul_ps(quarn_mm_loadu_ps((&in[0])->f32), quarn_mm_loadu_ps((&in[1])->f32))); }
/* Works on the float bits: XOR with -0.0f (0x80000000) flips only the sign, so a NaN stays a NaN
   with its payload. The case reads the output as U32. */
static void ref_mm_xor_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_xor_ps(_mm_loadu_ps((&in[0])->f32), _mm_loadu_ps((&in[1])->f32))); }
static void lib_mm_xor_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_xor_ps(quarn_mm_loadu_ps((&in[0])->f32), quarn_mm_loadu_ps((&in[1])->f32))); }
/* sqrt(-0.0f) is -0.0f, any other negative lane yields a NaN, and sqrt(+inf) is +inf. */
static void ref_mm_sqrt_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, _mm_sqrt_ps(_mm_loadu_ps(in->f32))); }
static void lib_mm_sqrt_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_sqrt_ps(quarn_mm_loadu_ps(in->f32))); }
/* The same rules over two double lanes. */
static void ref_mm_sqrt_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_sqrt_pd(_mm_loadu_pd(in->f64))); }
static void lib_mm_sqrt_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_sqrt_pd(quarn_mm_loadu_pd(in->f64))); }
/* Doubles round to nearest-even: 1.0 + 2^-53 lies exactly halfway and rounds back to 1.0. */
static void ref_mm_add_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_add_pd(_mm_loadu_pd((&in[0])->f64), _mm_loadu_pd((&in[1])->f64))); }
static void lib_mm_add_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_add_pd(quarn_mm_loadu_pd((&in[0])->f64), quarn_mm_loadu_pd((&in[1])->f64))); }
/* 0.0 - 0.0 is +0.0, while -0.0 - 0.0 is -0.0, so the sign of a zero result depends on the
   operands. */
static void ref_mm_sub_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_sub_pd(_mm_loadu_pd((&in[0])->f64), _mm_loadu_pd((&in[1])->f64))); }
static void lib_mm_sub_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_sub_pd(quarn_mm_loadu_pd((&in[0])->f64), quarn_mm_loadu_pd((&in[1])->f64))); }
/* Double products follow the same rules at 64 bits: a finite result above DBL_MAX becomes inf. */
static void ref_mm_mul_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_mul_pd(_mm_loadu_pd((&in[0])->f64), _mm_loadu_pd((&in[1])->f64))); }
static void lib_mm_mul_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_mul_pd(quarn_mm_loadu_pd((&in[0])->f64), quarn_mm_loadu_pd((&in[1])->f64))); }
/* XOR of a lane with itself gives +0.0 whatever it held, NaN included. */
static void ref_mm_xor_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, _mm_xor_pd(_mm_loadu_pd((&in[0])->f64), _mm_loadu_pd((&in[1])->f64))); }
static void lib_mm_xor_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_xor_pd(quarn_mm_loadu_pd((&in[0])->f64), quarn_mm_loadu_pd((&in[1])->f64))); }
/* Each byte becomes 0xFF where the two bytes are equal and 0x00 otherwise. */
static void ref_mm_cmpeq_epi8(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_cmpeq_epi8(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_cmpeq_epi8(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_cmpeq_epi8(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* The library loads take bytes for every lane width, so loadu_epi8 also serves the dword and qword
   compares. */
static void ref_mm_cmpeq_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_cmpeq_epi32(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_cmpeq_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_cmpeq_epi32(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* The qword compare is SSE4.1, which is why its case names sse4.1 rather than avx2. */
static void ref_mm_cmpeq_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_cmpeq_epi64(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_cmpeq_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_cmpeq_epi64(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Multiplies signed 16-bit pairs and adds neighbouring products into 32-bit lanes. The only
   overflow is all four inputs at -32768, where 2^30 + 2^30 wraps to INT32_MIN. */
static void ref_mm_madd_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_madd_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_madd_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_madd_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Keeps the high 16 bits of the signed 32-bit product: -1 * 1 = 0xFFFFFFFF gives 0xFFFF, and
   0x7FFF * 2 = 0xFFFE gives 0. */
static void ref_mm_mulhi_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mulhi_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_mulhi_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mulhi_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Saturates signed words to signed bytes, a's eight lanes first and then b's: 300 becomes 127 and
   -200 becomes -128. */
static void ref_mm_packs_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_packs_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_packs_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_packs_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Dwords to signed words: 40000 becomes 32767 and -40000 becomes -32768. */
static void ref_mm_packs_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_packs_epi32(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_packs_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_packs_epi32(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Signed words to unsigned bytes: -5 becomes 0 and 300 becomes 255, hence the U8 output. */
static void ref_mm_packus_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_packus_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_packus_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_packus_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Sums the absolute differences of each 8-byte half into the low 16 bits of its 64-bit lane, with
   the rest zero. The largest sum is 8 * 255 = 2040. */
static void ref_mm_sad_epu8(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_sad_epu8(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_sad_epu8(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_sad_epu8(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Computes (a*b + 0x4000) >> 15 and keeps 16 bits, so -32768 * -32768 gives 32768, which wraps to
   -32768. */
static void ref_mm_mulhrs_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_mulhrs_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_mulhrs_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_mulhrs_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Signed dwords to unsigned words: -1 becomes 0 and 70000 becomes 65535. */
static void ref_mm_packus_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_packus_epi32(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_packus_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_packus_epi32(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Each lane shifts by its own count from b. A count of 32 or more gives 0, where a C >> by that
   amount would be undefined. */
static void ref_mm_srlv_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_srlv_epi32(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_srlv_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_srlv_epi32(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Per-lane 64-bit shifts, zero for counts of 64 and above. */
static void ref_mm_srlv_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_srlv_epi64(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_srlv_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_srlv_epi64(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* The 256-bit byte compare gives 0xFF or 0x00 per byte across both 128-bit halves. */
static void ref_mm256_cmpeq_epi8(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i *) &in[0]), _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_cmpeq_epi8(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_cmpeq_epi8(quarn_mm256_loadu_epi8(&in[0]), quarn_mm256_loadu_epi8(&in[1]))); }
static void ref_mm256_cmpeq_epi32(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_cmpeq_epi32(_mm256_loadu_si256((const __m256i *) &in[0]), _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_cmpeq_epi32(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_cmpeq_epi32(quarn_mm256_loadu_epi8(&in[0]), quarn_mm256_loadu_epi8(&in[1]))); }
static void ref_mm256_cmpeq_epi64(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_cmpeq_epi64(_mm256_loadu_si256((const __m256i *) &in[0]), _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_cmpeq_epi64(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_cmpeq_epi64(quarn_mm256_loadu_epi8(&in[0]), quarn_mm256_loadu_epi8(&in[1]))); }
/* The same pairwise multiply-add over 16 words into 8 dwords, with the same INT32_MIN wrap. */
static void ref_mm256_madd_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_madd_epi16(_mm256_loadu_si256((const __m256i *) &in[0]), _mm256_loadu_si256((const __m256i *) &in[1]))); }
static void lib_mm256_madd_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_madd_epi16(quarn_mm256_loadu_epi8(&in[0]), quarn_mm256_loadu_epi8(&in[1]))); }
/* The reference calls the AVX intrinsics directly; the library side goes through load256_ps and
   store256_ps. */
static void ref_mm256_sub_ps(VERIFY_ARGS) { _mm256_storeu_ps(out->f32, _mm256_sub_ps(_mm256_loadu_ps((&in[0])->f32), _mm256_loadu_ps((&in[1])->f32))); }
static void lib_mm256_sub_ps(VERIFY_ARGS) { store256_ps(out, quarn_mm256_sub_ps(load256_ps(&in[0]), load256_ps(&in[1]))); }
static void ref_mm256_mul_ps(VERIFY_ARGS) { _mm256_storeu_ps(out->f32, _mm256_mul_ps(_mm256_loadu_ps((&in[0])->f32), _mm256_loadu_ps((&in[1])->f32))); }
static void lib_mm256_mul_ps(VERIFY_ARGS) { store256_ps(out, quarn_mm256_mul_ps(load256_ps(&in[0]), load256_ps(&in[1]))); }
/* Bitwise XOR across eight float lanes, read back as U32. */
static void ref_mm256_xor_ps(VERIFY_ARGS) { _mm256_storeu_ps(out->f32, _mm256_xor_ps(_mm256_loadu_ps((&in[0])->f32), _mm256_loadu_ps((&in[1])->f32))); }
static void lib_mm256_xor_ps(VERIFY_ARGS) { store256_ps(out, quarn_mm256_xor_ps(load256_ps(&in[0]), load256_ps(&in[1]))); }
/* Four double additions, each rounded once. */
static void ref_mm256_add_pd(VERIFY_ARGS) { _mm256_storeu_pd(out->f64, _mm256_add_pd(_mm256_loadu_pd((&in[0])->f64), _mm256_loadu_pd((&in[1])->f64))); }
static void lib_mm256_add_pd(VERIFY_ARGS) { store256_pd(out, quarn_mm256_add_pd(load256_pd(&in[0]), load256_pd(&in[1]))); }
static void ref_mm256_sub_pd(VERIFY_ARGS) { _mm256_storeu_pd(out->f64, _mm256_sub_pd(_mm256_loadu_pd((&in[0])->f64), _mm256_loadu_pd((&in[1])->f64))); }
static void lib_mm256_sub_pd(VERIFY_ARGS) { store256_pd(out, quarn_mm256_sub_pd(load256_pd(&in[0]), load256_pd(&in[1]))); }
static void ref_mm256_mul_pd(VERIFY_ARGS) { _mm256_storeu_pd(out->f64, _mm256_mul_pd(_mm256_loadu_pd((&in[0])->f64), _mm256_loadu_pd((&in[1])->f64))); }
static void lib_mm256_mul_pd(VERIFY_ARGS) { store256_pd(out, quarn_mm256_mul_pd(load256_pd(&in[0]), load256_pd(&in[1]))); }
/* Bitwise XOR on doubles, read back as U64. */
static void ref_mm256_xor_pd(VERIFY_ARGS) { _mm256_storeu_pd(out->f64, _mm256_xor_pd(_mm256_loadu_pd((&in[0])->f64), _mm256_loadu_pd((&in[1])->f64))); }
static void lib_mm256_xor_pd(VERIFY_ARGS) { store256_pd(out, quarn_mm256_xor_pd(load256_pd(&in[0]), load256_pd(&in[1]))); }
/* A logical shift of every word lane by the count in the low 64 bits of in[1]: 0x8000 shifted by
   15 gives 1, and by 16 gives 0. */
static void ref_mm_srl_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_srl_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_srl_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_srl_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Dword lanes become zero once the count reaches 32. */
static void ref_mm_srl_epi32(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_srl_epi32(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_srl_epi32(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_srl_epi32(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Qword lanes become zero once the count reaches 64. */
static void ref_mm_srl_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_srl_epi64(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_srl_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_srl_epi64(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Arithmetic shift: counts of 16 or more act as 15, so 0x8000 becomes 0xFFFF and 0x7FFF becomes 0. */
static void ref_mm_sra_epi16(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_sra_epi16(_mm_loadu_si128((const __m128i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm_sra_epi16(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_sra_epi16(quarn_mm_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* The count stays a 128-bit vector even for the 256-bit shifts. It is loaded from in[1] with a
   128-bit load on both sides and applies to every lane of both halves. */
static void ref_mm256_srl_epi16(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_srl_epi16(_mm256_loadu_si256((const __m256i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm256_srl_epi16(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_srl_epi16(quarn_mm256_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Dword lanes across 256 bits, zero from a count of 32. */
static void ref_mm256_srl_epi32(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_srl_epi32(_mm256_loadu_si256((const __m256i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm256_srl_epi32(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_srl_epi32(quarn_mm256_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }
/* Qword lanes across 256 bits, zero from a count of 64. */
static void ref_mm256_srl_epi64(VERIFY_ARGS) { _mm256_storeu_si256((__m256i *) out, _mm256_srl_epi64(_mm256_loadu_si256((const __m256i *) &in[0]), _mm_loadu_si128((const __m128i *) &in[1]))); }
static void lib_mm256_srl_epi64(VERIFY_ARGS) { quarn_mm256_storeu_si256(out, quarn_mm256_srl_epi64(quarn_mm256_loadu_epi8(&in[0]), quarn_mm_loadu_epi8(&in[1]))); }

/* Output types follow each result's lanes, not the inputs': madd takes I16 and yields I32, the
   packs halve the lane width, and sad_epu8 yields two U64 sums. */
static const verify_case cases[] = {
  { "mm_movemask_ps", ref_mm_movemask_ps, lib_mm_movemask_ps, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "mm_movemask_epi8", ref_mm_movemask_epi8, lib_mm_movemask_epi8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "mm_movemask_pd", ref_mm_movemask_pd, lib_mm_movemask_pd, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "mm256_movemask_epi8", ref_mm256_movemask_epi8, lib_mm256_movemask_epi8, { VERIFY_IN(a, I8, 32) }, VERIFY_OUT(I32, 1), "avx2", NULL },
  { "mm_mullo_epi16", ref_mm_mullo_epi16, lib_mm_mullo_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "mm_castsi128_ps", ref_mm_castsi128_ps, lib_mm_castsi128_ps, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "mm_castsi128_pd", ref_mm_castsi128_pd, lib_mm_castsi128_pd, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "mm_add_ps", ref_mm_add_ps, lib_mm_add_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "mm_sub_ps", ref_mm_sub_ps, lib_mm_sub_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "mm_mul_ps", ref_mm_mul_ps, lib_mm_mul_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "mm_xor_ps", ref_mm_xor_ps, lib_mm_xor_ps, { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "mm_sqrt_ps", ref_mm_sqrt_ps, lib_mm_sqrt_ps, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(F32, 4), NULL, NULL },
  { "mm_sqrt_pd", ref_mm_sqrt_pd, lib_mm_sqrt_pd, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(F64, 2), NULL, NULL },
  { "mm_add_pd", ref_mm_add_pd, lib_mm_add_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), NULL, NULL },
  { "mm_sub_pd", ref_mm_sub_pd, lib_mm_sub_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), NULL, NULL },
  { "mm_mul_pd", ref_mm_mul_pd, lib_mm_mul_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(F64, 2), NULL, NULL },
  { "mm_xor_pd", ref_mm_xor_pd, lib_mm_xor_pd, { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "mm_cmpeq_epi8", ref_mm_cmpeq_epi8, lib_mm_cmpeq_epi8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "mm_cmpeq_epi32", ref_mm_cmpeq_epi32, lib_mm_cmpeq_epi32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "mm_cmpeq_epi64", ref_mm_cmpeq_epi64, lib_mm_cmpeq_epi64, { VERIFY_IN(a, I64, 2), VERIFY_IN(b, I64, 2) }, VERIFY_OUT(I64, 2), "sse4.1", NULL },
  { "mm_madd_epi16", ref_mm_madd_epi16, lib_mm_madd_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "mm_mulhi_epi16", ref_mm_mulhi_epi16, lib_mm_mulhi_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "mm_packs_epi16", ref_mm_packs_epi16, lib_mm_packs_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "mm_packs_epi32", ref_mm_packs_epi32, lib_mm_packs_epi32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "mm_packus_epi16", ref_mm_packus_epi16, lib_mm_packus_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "mm_sad_epu8", ref_mm_sad_epu8, lib_mm_sad_epu8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "mm_mulhrs_epi16", ref_mm_mulhrs_epi16, lib_mm_mulhrs_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), "ssse3", NULL },
  { "mm_packus_epi32", ref_mm_packus_epi32, lib_mm_packus_epi32, { VERIFY_IN(a, I32, 4), VERIFY_IN(b, I32, 4) }, VERIFY_OUT(U16, 8), "sse4.1", NULL },
  { "mm_srlv_epi32", ref_mm_srlv_epi32, lib_mm_srlv_epi32, { VERIFY_IN(a, U32, 4), VERIFY_IN(b, U32, 4) }, VERIFY_OUT(U32, 4), "avx2", NULL },
  { "mm_srlv_epi64", ref_mm_srlv_epi64, lib_mm_srlv_epi64, { VERIFY_IN(a, U64, 2), VERIFY_IN(b, U64, 2) }, VERIFY_OUT(U64, 2), "avx2", NULL },
  { "mm256_cmpeq_epi8", ref_mm256_cmpeq_epi8, lib_mm256_cmpeq_epi8, { VERIFY_IN(a, I8, 32), VERIFY_IN(b, I8, 32) }, VERIFY_OUT(I8, 32), "avx2", NULL },
  { "mm256_cmpeq_epi32", ref_mm256_cmpeq_epi32, lib_mm256_cmpeq_epi32, { VERIFY_IN(a, I32, 8), VERIFY_IN(b, I32, 8) }, VERIFY_OUT(I32, 8), "avx2", NULL },
  { "mm256_cmpeq_epi64", ref_mm256_cmpeq_epi64, lib_mm256_cmpeq_epi64, { VERIFY_IN(a, I64, 4), VERIFY_IN(b, I64, 4) }, VERIFY_OUT(I64, 4), "avx2", NULL },
  { "mm256_madd_epi16", ref_mm256_madd_epi16, lib_mm256_madd_epi16, { VERIFY_IN(a, I16, 16), VERIFY_IN(b, I16, 16) }, VERIFY_OUT(I32, 8), "avx2", NULL },
  { "mm256_sub_ps", ref_mm256_sub_ps, lib_mm256_sub_ps, { VERIFY_IN(a, F32, 8), VERIFY_IN(b, F32, 8) }, VERIFY_OUT(F32, 8), "avx", NULL },
  { "mm256_mul_ps", ref_mm256_mul_ps, lib_mm256_mul_ps, { VERIFY_IN(a, F32, 8), VERIFY_IN(b, F32, 8) }, VERIFY_OUT(F32, 8), "avx", NULL },
  { "mm256_xor_ps", ref_mm256_xor_ps, lib_mm256_xor_ps, { VERIFY_IN(a, F32, 8), VERIFY_IN(b, F32, 8) }, VERIFY_OUT(U32, 8), "avx", NULL },
  { "mm256_add_pd", ref_mm256_add_pd, lib_mm256_add_pd, { VERIFY_IN(a, F64, 4), VERIFY_IN(b, F64, 4) }, VERIFY_OUT(F64, 4), "avx", NULL },
  { "mm256_sub_pd", ref_mm256_sub_pd, lib_mm256_sub_pd, { VERIFY_IN(a, F64, 4), VERIFY_IN(b, F64, 4) }, VERIFY_OUT(F64, 4), "avx", NULL },
  { "mm256_mul_pd", ref_mm256_mul_pd, lib_mm256_mul_pd, { VERIFY_IN(a, F64, 4), VERIFY_IN(b, F64, 4) }, VERIFY_OUT(F64, 4), "avx", NULL },
  { "mm256_xor_pd", ref_mm256_xor_pd, lib_mm256_xor_pd, { VERIFY_IN(a, F64, 4), VERIFY_IN(b, F64, 4) }, VERIFY_OUT(U64, 4), "avx", NULL },
  { "mm_srl_epi16", ref_mm_srl_epi16, lib_mm_srl_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN_FILL(count, U64, 2, fill_count) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "mm_srl_epi32", ref_mm_srl_epi32, lib_mm_srl_epi32, { VERIFY_IN(a, I32, 4), VERIFY_IN_FILL(count, U64, 2, fill_count) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "mm_srl_epi64", ref_mm_srl_epi64, lib_mm_srl_epi64, { VERIFY_IN(a, I64, 2), VERIFY_IN_FILL(count, U64, 2, fill_count) }, VERIFY_OUT(I64, 2), NULL, NULL },
  { "mm_sra_epi16", ref_mm_sra_epi16, lib_mm_sra_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN_FILL(count, U64, 2, fill_count) }, VERIFY_OUT(I16, 8), NULL, NULL },
  { "mm256_srl_epi16", ref_mm256_srl_epi16, lib_mm256_srl_epi16, { VERIFY_IN(a, I16, 16), VERIFY_IN_FILL(count, U64, 2, fill_count) }, VERIFY_OUT(I16, 16), "avx2", NULL },
  { "mm256_srl_epi32", ref_mm256_srl_epi32, lib_mm256_srl_epi32, { VERIFY_IN(a, I32, 8), VERIFY_IN_FILL(count, U64, 2, fill_count) }, VERIFY_OUT(I32, 8), "avx2", NULL },
  { "mm256_srl_epi64", ref_mm256_srl_epi64, lib_mm256_srl_epi64, { VERIFY_IN(a, I64, 4), VERIFY_IN_FILL(count, U64, 2, fill_count) }, VERIFY_OUT(I64, 4), "avx2", NULL },
};

/* Passes the table and its length to verify_main, under this program's name joined with
   VERIFY_BUILD. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/layers " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
