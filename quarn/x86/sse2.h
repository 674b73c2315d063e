/* SSE2 layer: the 128-bit integer and double vectors, their lane views,
 * reinterpretations, loads and stores, broadcasts, integer multiplies,
 * saturating packs, sums of absolute byte differences, equality compares,
 * shifts, the byte and double sign-bit gathers and the double lane
 * arithmetic, XOR and square root.
 *
 * The integer loads are typed only by name: they copy bytes.  Integer
 * arithmetic wraps (computed on unsigned lanes); shift counts past the lane
 * width give 0; compares give all-ones or zero lanes; packs clamp each lane
 * to the narrow type's range; sign-bit gathers and XOR read bits.  Double
 * arithmetic rounds once, to nearest. */
#if !defined(QUARN_X86_SSE2_H)
#define QUARN_X86_SSE2_H

#include "sse.h"

#if defined(QUARN_NATIVE_SSE2)
#  include <emmintrin.h>
typedef __m128i quarn__m128i;
typedef __m128d quarn__m128d;
#else
typedef int64_t quarn__m128i QUARN_VECTOR(16);
typedef quarn_float64 quarn__m128d QUARN_VECTOR(16);
#endif

/* The lane views of a vector of n bytes, the same in every union from
 * 128 bits up (each adds its halves or quarters and native type). */
#define QUARN_X86_LANE_VIEWS(n)            \
  int8_t i8 QUARN_VECTOR(n);               \
  int16_t i16 QUARN_VECTOR(n);             \
  int32_t i32 QUARN_VECTOR(n);             \
  int64_t i64 QUARN_VECTOR(n);             \
  uint8_t u8 QUARN_VECTOR(n);              \
  uint16_t u16 QUARN_VECTOR(n);            \
  uint32_t u32 QUARN_VECTOR(n);            \
  uint64_t u64 QUARN_VECTOR(n);            \
  quarn_float32 f32 QUARN_VECTOR(n);       \
  quarn_float64 f64 QUARN_VECTOR(n);       \
  int_fast32_t i32f QUARN_VECTOR(n);       \
  uint_fast32_t u32f QUARN_VECTOR(n);

typedef union {
  QUARN_X86_LANE_VIEWS(16)
  quarn__m64_private m64_private[2];
  quarn__m64 m64[2];
#if defined(QUARN_NATIVE_SSE2)
  __m128i n;
#endif
} QUARN_ALIGN_TO_16 quarn__m128i_private;

typedef union {
  QUARN_X86_LANE_VIEWS(16)
  quarn__m64_private m64_private[2];
  quarn__m64 m64[2];
#if defined(QUARN_NATIVE_SSE2)
  __m128d n;
#endif
} QUARN_ALIGN_TO_16 quarn__m128d_private;

QUARN_FUNCTION_ATTRIBUTES quarn__m128i_private
quarn__m128i_to_private(quarn__m128i v) {
  quarn__m128i_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn__m128i_from_private(quarn__m128i_private v) {
  quarn__m128i r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d_private
quarn__m128d_to_private(quarn__m128d v) {
  quarn__m128d_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn__m128d_from_private(quarn__m128d_private v) {
  quarn__m128d r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

/* Same bits, other lane type. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_castsi128_ps(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_castsi128_ps(a);
#else
  quarn__m128 r;
  memcpy(&r, &a, sizeof(r));
  return r;
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_castsi128_pd(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_castsi128_pd(a);
#else
  quarn__m128d r;
  memcpy(&r, &a, sizeof(r));
  return r;
#endif
}

/* The typed unaligned loads all copy the same 16 bytes; only the name
 * tells how the caller sees the memory. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_loadu_epi8(void const *mem_addr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_STATIC_CAST(__m128i const *, mem_addr));
#else
  quarn__m128i_private r_;
  memcpy(&r_, mem_addr, sizeof(r_));
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_loadu_epi16(void const *mem_addr) {
  return quarn_mm_loadu_epi8(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_loadu_epi32(void const *mem_addr) {
  return quarn_mm_loadu_epi8(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_loadu_epi64(void const *mem_addr) {
  return quarn_mm_loadu_epi8(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x_mm_loadu_epi16(void const *mem_addr) {
  return quarn_mm_loadu_epi16(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x_mm_loadu_epi32(void const *mem_addr) {
  return quarn_mm_loadu_epi32(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x_mm_loadu_epi64(void const *mem_addr) {
  return quarn_mm_loadu_epi64(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_loadu_pd(quarn_float64 const mem_addr[2]) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_pd(mem_addr);
#else
  quarn__m128d_private r_;
  memcpy(&r_, mem_addr, sizeof(r_));
  return quarn__m128d_from_private(r_);
#endif
}

/* mem_addr must be 16-byte aligned. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_load_si128(quarn__m128i const *mem_addr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_load_si128(mem_addr);
#else
  return *mem_addr;
#endif
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm_storeu_si128(void *mem_addr, quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  _mm_storeu_si128(QUARN_STATIC_CAST(__m128i *, mem_addr), a);
#else
  memcpy(mem_addr, &a, sizeof(a));
#endif
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm_storeu_pd(quarn_float64 mem_addr[2], quarn__m128d a) {
#if defined(QUARN_NATIVE_SSE2)
  _mm_storeu_pd(mem_addr, a);
#else
  memcpy(mem_addr, &a, sizeof(a));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_set1_epi16(int16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_set1_epi16(a);
#else
  quarn__m128i_private r_;
  QUARN_KEEP_LANE_LOOP
  for (int i = 0; i < 8; i++) {
    r_.i16[i] = a;
  }
  return quarn__m128i_from_private(r_);
#endif
}

/* Low 16 bits of each product; the operands' signs do not change them. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mullo_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_mullo_epi16(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a),
                       b_ = quarn__m128i_to_private(b), r_;
  r_.u16 = a_.u16 * b_.u16;
  return quarn__m128i_from_private(r_);
#endif
}

/* Portable: each negative lane keeps its bit of the byte (bit i mod 8),
 * then one multiply adds the 8 bytes of each 64-bit lane into its top
 * byte (distinct bits, so no carries). */
QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_mm_movemask_epi8(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movemask_epi8(a);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), r_;
  const __typeof__(r_.u8) bit = { 1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i8 = a_.i8 < 0;
  r_.u8 &= bit;
  r_.u64 = (r_.u64 * UINT64_C(0x0101010101010101)) >> 56;
  return QUARN_STATIC_CAST(int32_t, r_.u64[0] | (r_.u64[1] << 8));
#endif
}

/* The same for 16-bit lanes, which SSE2 has no gather for: the signed
 * pack keeps every sign and puts lanes 0..7 in bytes 0..7. */
QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_x86_movemask_epi16_(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movemask_epi8(_mm_packs_epi16(a, a)) & 0xff;
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), r_;
  const __typeof__(r_.u16) bit = { 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i16 = a_.i16 < 0;
  r_.u16 &= bit;
  r_.u64 |= r_.u64 >> 32;
  r_.u64 |= r_.u64 >> 16;
  return QUARN_STATIC_CAST(int32_t, (r_.u64[0] | r_.u64[1]) & 0xff);
#endif
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_mm_movemask_pd(quarn__m128d a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movemask_pd(a);
#else
  quarn__m128d_private a_ = quarn__m128d_to_private(a);
  return QUARN_STATIC_CAST(int32_t, (a_.u64[0] >> 63) | ((a_.u64[1] >> 63) << 1));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_add_pd(quarn__m128d a, quarn__m128d b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_pd(a, b);
#else
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b), r_;
  r_.f64 = a_.f64 + b_.f64;
  return quarn__m128d_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_sub_pd(quarn__m128d a, quarn__m128d b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_sub_pd(a, b);
#else
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b), r_;
  r_.f64 = a_.f64 - b_.f64;
  return quarn__m128d_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_mul_pd(quarn__m128d a, quarn__m128d b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_mul_pd(a, b);
#else
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b), r_;
  r_.f64 = a_.f64 * b_.f64;
  return quarn__m128d_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_xor_pd(quarn__m128d a, quarn__m128d b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_xor_pd(a, b);
#else
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b), r_;
  r_.u64 = a_.u64 ^ b_.u64;
  return quarn__m128d_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_cmpeq_epi8(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi8(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i8 = (a_.i8 == b_.i8);
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_cmpeq_epi32(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi32(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i32 = (a_.i32 == b_.i32);
  return quarn__m128i_from_private(r_);
#endif
}

/* Pairs of exact 32-bit products; only -32768 * -32768 twice overflows, and
 * the sum wraps (unsigned) to INT32_MIN as the instruction gives
 * (QUARN_MADD_I16, which the 256- and 512-bit whole-vector forms take
 * too). */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_madd_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_madd_epi16(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  QUARN_MADD_I16(r_, a_, b_, QUARN_EVEN_OF_8, QUARN_ODD_OF_8);
  return quarn__m128i_from_private(r_);
#endif
}

/* Lane clamps for the saturating packs: every lane into [lo, hi]. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i_private
quarn_x86_clamp_epi16_(quarn__m128i_private v_, int16_t lo, int16_t hi) {
  QUARN_CLAMP_LANES(v_.i16, lo, hi);
  return v_;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i_private
quarn_x86_clamp_epi32_(quarn__m128i_private v_, int32_t lo, int32_t hi) {
  QUARN_CLAMP_LANES(v_.i32, lo, hi);
  return v_;
}

/* High halves of signed 16 x 16 products (the full product fits 32 bits),
 * in the construct each compiler makes one vector multiply of. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_mulhi128_epi16_(quarn__m128i a, quarn__m128i b) {
  typedef int32_t quarn_i32x8_ QUARN_VECTOR(32);
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  QUARN_MULHI_I16(r_.i16, a_.i16, b_.i16, quarn_i32x8_);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_mulhi_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_mulhi_epi16(a, b);
#else
  return quarn_x86_mulhi128_epi16_(a, b);
#endif
}

/* The packs: lanes of a, then lanes of b, each clamped in its own width,
 * then narrowed to their low halves in one shuffle of both (x86 is
 * little-endian: a lane's low half is its first byte or word).  The
 * compilers make one permute of the shuffle, where a narrowing conversion
 * of the joined lanes takes a join, a permute and a zero vector. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_pack_low_bytes_(quarn__m128i_private a_, quarn__m128i_private b_) {
  quarn__m128i_private r_;
  r_.i8 = __builtin_shufflevector(a_.i8, b_.i8, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_pack_low_words_(quarn__m128i_private a_, quarn__m128i_private b_) {
  quarn__m128i_private r_;
  r_.i16 = __builtin_shufflevector(a_.i16, b_.i16, 0, 2, 4, 6, 8, 10, 12, 14);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_packs_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_packs_epi16(a, b);
#else
  return quarn_x86_pack_low_bytes_(quarn_x86_clamp_epi16_(quarn__m128i_to_private(a), INT8_MIN, INT8_MAX),
                                   quarn_x86_clamp_epi16_(quarn__m128i_to_private(b), INT8_MIN, INT8_MAX));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_packs_epi32(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_packs_epi32(a, b);
#else
  return quarn_x86_pack_low_words_(quarn_x86_clamp_epi32_(quarn__m128i_to_private(a), INT16_MIN, INT16_MAX),
                                   quarn_x86_clamp_epi32_(quarn__m128i_to_private(b), INT16_MIN, INT16_MAX));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_packus_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_packus_epi16(a, b);
#else
  return quarn_x86_pack_low_bytes_(quarn_x86_clamp_epi16_(quarn__m128i_to_private(a), 0, UINT8_MAX),
                                   quarn_x86_clamp_epi16_(quarn__m128i_to_private(b), 0, UINT8_MAX));
#endif
}

/* Each 64-bit lane: the sum of its 8 byte distances |a - b| (at most
 * 2040), the larger byte less the smaller (one uabd, or psubusb twice).
 * QUARN_X86_SAD_SUMS adds up the byte distances in r, for vectors of any
 * width: in pairs into 16-bit lanes (at most 510 each), then each 64-bit
 * lane's four words by two shifted adds (no partial sum reaches 2^16, so
 * nothing carries between words): gathered into the bottom word where a
 * right shift adds in one instruction, else into the top word and shifted
 * down. */
#if defined(QUARN_AARCH64_SIMD)
#  define QUARN_X86_SAD_SUMS(r)                                             \
  do {                                                                      \
    (r).u16 = ((r).u16 & 0xff) + ((r).u16 >> 8);                            \
    (r).u64 += (r).u64 >> 16;                                               \
    (r).u64 += (r).u64 >> 32;                                               \
    (r).u64 &= 0xffff;                                                      \
  } while (0)
#else
#  define QUARN_X86_SAD_SUMS(r)                                             \
  do {                                                                      \
    (r).u16 = ((r).u16 & 0xff) + ((r).u16 >> 8);                            \
    (r).u64 += (r).u64 << 16;                                               \
    (r).u64 += (r).u64 << 32;                                               \
    (r).u64 >>= 48;                                                         \
  } while (0)
#endif

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_sad_epu8(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_sad_epu8(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.u8 = QUARN_VECTOR_MAX(a_.u8, b_.u8) - QUARN_VECTOR_MIN(a_.u8, b_.u8);
  QUARN_X86_SAD_SUMS(r_);
  return quarn__m128i_from_private(r_);
#endif
}

/* Logical right shifts by the low 64 bits of count, read unsigned: a count
 * past the lane width gives 0 (the count is masked below the width, the
 * lanes by whether it fits, so no shift is undefined).  QUARN_X86_SRL_LANES
 * shifts the L-bit lanes of a and clears them in r through an all-ones or
 * zero M-bit mask (32 bits for 16-bit lanes: compilers build it without a
 * widening); the 256- and 512-bit whole-vector forms share it. */
#define QUARN_X86_SRL_LANES(r, a, count, L, M)                          \
  do {                                                                  \
    uint64_t n_ = quarn__m128i_to_private(count).u64[0];                \
    uint##M##_t keep_ = n_ < L ? UINT##M##_MAX : 0;                     \
    (a).u##L >>= QUARN_STATIC_CAST(int, n_ & (L - 1));                  \
    (r).u##M = (a).u##M & keep_;                                        \
  } while (0)

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_srl_epi16(quarn__m128i a, quarn__m128i count) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srl_epi16(a, count);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 16, 32);
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_srl_epi32(quarn__m128i a, quarn__m128i count) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srl_epi32(a, count);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 32, 32);
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_srl_epi64(quarn__m128i a, quarn__m128i count) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srl_epi64(a, count);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 64, 64);
  return quarn__m128i_from_private(r_);
#endif
}

/* Arithmetic right shift by the low 64 bits of count, read unsigned: any
 * count above 15 acts as 15, filling the lane with its sign. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_sra_epi16(quarn__m128i a, quarn__m128i count) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_sra_epi16(a, count);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), r_;
  uint64_t n = quarn__m128i_to_private(count).u64[0];
  r_.i16 = a_.i16 >> QUARN_STATIC_CAST(int, n < 15 ? n : 15);
  return quarn__m128i_from_private(r_);
#endif
}

/* Leading-zero count of each 32-bit lane read unsigned (the AVX-512
 * lzcnt block): 32 for 0, 0 for a negative lane.  The count comes from the
 * float exponent: clearing every bit whose bit 8 positions up is set keeps
 * the top bit and stops the conversion from rounding up to a power of two
 * (2^25 - 1 would read as 2^25).  A negative lane brings its sign into bit
 * 8 of the biased exponent (e > 255), 0 gives e = 0. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_lzcnt_epi32_(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i x = _mm_andnot_si128(_mm_srli_epi32(a, 8), a);
  __m128i e = _mm_srli_epi32(_mm_castps_si128(_mm_cvtepi32_ps(x)), 23);
  /* 158 = 127 + 31 less e, saturating to 0 for negative lanes; 0 gives
   * 158, which the (signed, all lanes small) minimum takes down to 32.
   * The high 16 bits of each lane stay 0. */
  __m128i t = _mm_subs_epu16(_mm_set1_epi32(158), e);
  return _mm_min_epi16(t, _mm_set1_epi32(32));
#else
  /* 0 takes the exponent of 0.5 (126), so that 158 - e is 32; negative
   * lanes are cleared by their sign */
  quarn__m128i_private a_ = quarn__m128i_to_private(a), x_, zero_, neg_, r_;
  x_.u32 = a_.u32 & ~(a_.u32 >> 8);
  x_.f32 = __builtin_convertvector(x_.i32, __typeof__(x_.f32));
  zero_.i32 = a_.u32 == 0;
  x_.u32 |= zero_.u32 & UINT32_C(0x3F000000);
  neg_.i32 = a_.i32 >> 31;
  r_.u32 = (158 - (x_.u32 >> 23)) & ~neg_.u32;
  return quarn__m128i_from_private(r_);
#endif
}

/* As quarn_mm_sqrt_ps. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_sqrt_pd(quarn__m128d a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_sqrt_pd(a);
#else
  quarn__m128d_private a_ = quarn__m128d_to_private(a), r_;
  QUARN_SQRT_F64(r_.f64, a_.f64);
  return quarn__m128d_from_private(r_);
#endif
}

/* Blocks of the wider compares, interleaves and shifts: each 256- and
 * 512-bit form runs one of these on every 128-bit part.  Compares give
 * all-ones or zero lanes; shifts by an immediate read the count unsigned
 * (a negative int is past the width) and give 0 (logical) or the sign
 * (arithmetic) for counts past the lane width. */

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_cmpgt_epi8(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpgt_epi8(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i8 = (a_.i8 > b_.i8);
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_cmplt_epi8(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmplt_epi8(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i8 = (a_.i8 < b_.i8);
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_max_epu8(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_max_epu8(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), m_, r_;
  m_.i8 = (a_.u8 > b_.u8);
  r_.u8 = (a_.u8 & m_.u8) | (b_.u8 & ~m_.u8);
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_min_epu8(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_min_epu8(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), m_, r_;
  m_.i8 = (a_.u8 < b_.u8);
  r_.u8 = (a_.u8 & m_.u8) | (b_.u8 & ~m_.u8);
  return quarn__m128i_from_private(r_);
#endif
}

/* Interleave the low halves: a[0], b[0], a[1], b[1] ... */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_unpacklo_epi8(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi8(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i8 = __builtin_shufflevector(a_.i8, b_.i8, 0, 16, 1, 17, 2, 18, 3, 19,
                                  4, 20, 5, 21, 6, 22, 7, 23);
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_unpacklo_epi16(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi16(a, b);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i16 = __builtin_shufflevector(a_.i16, b_.i16, 0, 8, 1, 9, 2, 10, 3, 11);
  return quarn__m128i_from_private(r_);
#endif
}

#endif /* !defined(QUARN_X86_SSE2_H) */
