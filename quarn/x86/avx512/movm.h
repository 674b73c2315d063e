/* Masks to lanes: a lane is all ones when its bit of k is 1, else 0; bits
 * of k beyond the lane count play no part.  Each lane gets a copy of k,
 * its bit is moved to the lane's top and spread by an arithmetic shift
 * (byte lanes test their bit, as no target shifts bytes by different
 * counts).  Wider forms run on halves or quarters below AVX2 (AVX-512BW
 * for 512 bits): compilers turn wider lane shifts into scalar loops. */
#if !defined(QUARN_X86_AVX512_MOVM_H)
#define QUARN_X86_AVX512_MOVM_H

#include "quarters.h"

#define QUARN_MOVM_X8_(x) x, x, x, x, x, x, x, x

/* Byte lane i tests bit i % 8 of byte i / 8 of k. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi8(quarn__mmask16 k) {
  quarn__m128i_private kv_ = quarn__m128i_to_private(quarn_x86_mask_bytes_spread_(k)), r_;
  const uint8_t bits QUARN_VECTOR(16) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i8 = (kv_.u8 & bits) == bits;
  return quarn__m128i_from_private(r_);
}

/* Every byte holds k; a 16-bit lane times 2^(15-i) has bit i of k on top
 * (i < 8, so the high byte's copy cannot reach it), and an arithmetic
 * shift of lane_bits spreads it.  Every word of a 32- or 64-bit lane gets
 * the same factor.  Below SSSE3 the SSE2 multiply of k set in every word
 * does the copy instead. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_movm128_(quarn__mmask8 k, quarn__m128i factors, int lane_bits) {
#if defined(QUARN_NATIVE_SSE2) && defined(QUARN_SLOW_BYTE_SHUFFLE)
  const __m128i p = _mm_mullo_epi16(_mm_set1_epi16(QUARN_STATIC_CAST(int16_t, k)), factors);
  return (lane_bits == 16) ? _mm_srai_epi16(p, 15) : _mm_srai_epi32(p, 31);
#else
  quarn__m128i_private f_ = quarn__m128i_to_private(factors), r_;
  const uint8_t kv QUARN_VECTOR(16) = { QUARN_MOVM_X8_(k), QUARN_MOVM_X8_(k) };
  r_.u8 = kv;
  r_.u16 *= f_.u16;
  if (lane_bits == 16)
    r_.i16 >>= 15;
  else
    r_.i32 >>= 31;
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi16(quarn__mmask8 k) {
  quarn__m128i_private f_;
  const uint16_t factors QUARN_VECTOR(16) = { 0x8000, 0x4000, 0x2000, 0x1000,
                                              0x0800, 0x0400, 0x0200, 0x0100 };
  f_.u16 = factors;
  return quarn_x86_movm128_(k, quarn__m128i_from_private(f_), 16);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi32(quarn__mmask8 k) {
  quarn__m128i_private f_;
  const uint16_t factors QUARN_VECTOR(16) = { 0x8000, 0x8000, 0x4000, 0x4000,
                                              0x2000, 0x2000, 0x1000, 0x1000 };
  f_.u16 = factors;
  return quarn_x86_movm128_(k, quarn__m128i_from_private(f_), 32);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi64(quarn__mmask8 k) {
  quarn__m128i_private f_;
  const uint16_t factors QUARN_VECTOR(16) = { 0x8000, 0x8000, 0x8000, 0x8000,
                                              0x4000, 0x4000, 0x4000, 0x4000 };
  f_.u16 = factors;
  return quarn_x86_movm128_(k, quarn__m128i_from_private(f_), 32);
}

/* 256 bits from two 128-bit halves, 512 from two 256-bit halves; the high
 * half takes the mask bits from its first lane up. */
#define QUARN_DEFINE_MOVM_HALVES_(name, vec, half, half_movm, mask_type, half_mask_type, half_lanes) \
  QUARN_FUNCTION_ATTRIBUTES quarn__##vec                                                         \
  name(uint64_t k64) {                                                                           \
    quarn__##vec##_private r_;                                                                   \
    mask_type k = QUARN_STATIC_CAST(mask_type, k64);                                             \
    r_.half[0] = half_movm(QUARN_STATIC_CAST(half_mask_type, k));                                \
    r_.half[1] = half_movm(QUARN_STATIC_CAST(half_mask_type, k >> half_lanes));                  \
    return quarn__##vec##_from_private(r_);                                                      \
  }
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm256_epi8_halves_, m256i, m128i, quarn_mm_movm_epi8, quarn__mmask32, quarn__mmask16, 16)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm256_epi16_halves_, m256i, m128i, quarn_mm_movm_epi16, quarn__mmask16, quarn__mmask8, 8)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm256_epi32_halves_, m256i, m128i, quarn_mm_movm_epi32, quarn__mmask8, quarn__mmask8, 4)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm256_epi64_halves_, m256i, m128i, quarn_mm_movm_epi64, quarn__mmask8, quarn__mmask8, 2)
/* Whole 256-bit vectors, as the 512-bit and 128-bit forms. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_epi8_whole_(uint64_t k) {
  quarn__m256i_private kv_, r_;
  const uint32_t k32 = QUARN_STATIC_CAST(uint32_t, k);
  const uint32_t kv QUARN_VECTOR(32) = { k32, k32, k32, k32, k32, k32, k32, k32 };
  const uint8_t bits QUARN_VECTOR(32) = {
      1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128,
      1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128 };
  kv_.u32 = kv;
  r_.u8 = __builtin_shufflevector(kv_.u8, kv_.u8,
                                  0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                  2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
  r_.i8 = (r_.u8 & bits) == bits;
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_epi16_whole_(uint64_t k) {
  quarn__m256i_private r_;
  const uint16_t k16 = QUARN_STATIC_CAST(uint16_t, k);
  const uint16_t kv QUARN_VECTOR(32) = { QUARN_MOVM_X8_(k16), QUARN_MOVM_X8_(k16) };
  const uint16_t factors QUARN_VECTOR(32) = {
      0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
      0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001 };
  r_.u16 = kv * factors;
  r_.i16 >>= 15;
  return quarn__m256i_from_private(r_);
}

/* Every byte holds k; 32-bit lane i (or both halves of 64-bit lane i)
 * shifted left by 31 - i has bit i of k on top. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_dwords_(uint64_t k, quarn__m256i counts) {
  quarn__m256i_private c_ = quarn__m256i_to_private(counts), r_;
  const uint8_t k8 = QUARN_STATIC_CAST(uint8_t, k);
  const uint8_t kv QUARN_VECTOR(32) = { QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8),
                                        QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8) };
  r_.u8 = kv;
  r_.u32 <<= c_.u32;
  r_.i32 >>= 31;
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_epi32_whole_(uint64_t k) {
  quarn__m256i_private c_;
  const uint32_t counts QUARN_VECTOR(32) = { 31, 30, 29, 28, 27, 26, 25, 24 };
  c_.u32 = counts;
  return quarn_x86_movm256_dwords_(k, quarn__m256i_from_private(c_));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_epi64_whole_(uint64_t k) {
  quarn__m256i_private c_;
  const uint32_t counts QUARN_VECTOR(32) = { 31, 31, 30, 30, 29, 29, 28, 28 };
  c_.u32 = counts;
  return quarn_x86_movm256_dwords_(k, quarn__m256i_from_private(c_));
}

#if defined(QUARN_WHOLE_256)
#  define QUARN_MOVM256_(lanes) quarn_x86_movm256_##lanes##_whole_
#else
#  define QUARN_MOVM256_(lanes) quarn_x86_movm256_##lanes##_halves_
#endif
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi8(quarn__mmask32 k) { return QUARN_MOVM256_(epi8)(k); }
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi16(quarn__mmask16 k) { return QUARN_MOVM256_(epi16)(k); }
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi32(quarn__mmask8 k) { return QUARN_MOVM256_(epi32)(k); }
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi64(quarn__mmask8 k) { return QUARN_MOVM256_(epi64)(k); }
#undef QUARN_MOVM256_

QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi8_halves_, m512i, m256i, quarn_mm256_movm_epi8, quarn__mmask64, quarn__mmask32, 32)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi16_halves_, m512i, m256i, quarn_mm256_movm_epi16, quarn__mmask32, quarn__mmask16, 16)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi32_halves_, m512i, m256i, quarn_mm256_movm_epi32, quarn__mmask16, quarn__mmask8, 8)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi64_halves_, m512i, m256i, quarn_mm256_movm_epi64, quarn__mmask8, quarn__mmask8, 4)
#undef QUARN_DEFINE_MOVM_HALVES_

/* Four 128-bit quarters joined by one copy (GCC keeps a halves-view join
 * on the stack). */
#define QUARN_DEFINE_MOVM_QUARTERS_(name, quarter_movm, mask_type, quarter_lanes)     \
  QUARN_FUNCTION_ATTRIBUTES quarn__m512i                                             \
  name(uint64_t k) {                                                                 \
    quarn__m128i q[4];                                                               \
    quarn__m512i r;                                                                  \
    q[0] = quarter_movm(QUARN_STATIC_CAST(mask_type, k));                            \
    q[1] = quarter_movm(QUARN_STATIC_CAST(mask_type, k >> quarter_lanes));           \
    q[2] = quarter_movm(QUARN_STATIC_CAST(mask_type, k >> (2 * quarter_lanes)));     \
    q[3] = quarter_movm(QUARN_STATIC_CAST(mask_type, k >> (3 * quarter_lanes)));     \
    memcpy(&r, q, sizeof(r));                                                        \
    return r;                                                                        \
  }
QUARN_DEFINE_MOVM_QUARTERS_(quarn_x86_movm_epi8_quarters_, quarn_mm_movm_epi8, quarn__mmask16, 16)
QUARN_DEFINE_MOVM_QUARTERS_(quarn_x86_movm_epi16_quarters_, quarn_mm_movm_epi16, quarn__mmask8, 8)
QUARN_DEFINE_MOVM_QUARTERS_(quarn_x86_movm_epi32_quarters_, quarn_mm_movm_epi32, quarn__mmask8, 4)
QUARN_DEFINE_MOVM_QUARTERS_(quarn_x86_movm_epi64_quarters_, quarn_mm_movm_epi64, quarn__mmask8, 2)
#undef QUARN_DEFINE_MOVM_QUARTERS_

/* Whole 512-bit vectors: byte j of k (little-endian) goes to byte lanes
 * 8j .. 8j + 7, its 16-bit half j to word lanes 16j .. 16j + 15. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_movm_epi8_whole_(uint64_t k) {
  quarn__m512i_private kv_, r_;
  const uint64_t kv QUARN_VECTOR(64) = { k, k, k, k, k, k, k, k };
  const uint8_t bits QUARN_VECTOR(64) = {
      1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128,
      1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128,
      1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128,
      1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128 };
  kv_.u64 = kv;
  r_.u8 = __builtin_shufflevector(kv_.u8, kv_.u8,
                                  0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                  2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                  4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5,
                                  6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7);
  r_.i8 = (r_.u8 & bits) == bits;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_movm_epi16_whole_(uint64_t k) {
  quarn__m512i_private kv_, r_;
  const uint32_t k32 = QUARN_STATIC_CAST(uint32_t, k);
  const uint32_t kv QUARN_VECTOR(64) = { QUARN_MOVM_X8_(k32), QUARN_MOVM_X8_(k32) };
  const uint16_t factors QUARN_VECTOR(64) = {
      0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
      0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001,
      0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
      0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001 };
  kv_.u32 = kv;
  r_.u16 = __builtin_shufflevector(kv_.u16, kv_.u16,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  r_.u16 *= factors;
  r_.i16 >>= 15;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_movm_epi32_whole_(uint64_t k) {
  quarn__m512i_private r_;
  const uint16_t k16 = QUARN_STATIC_CAST(uint16_t, k);
  const uint16_t kv QUARN_VECTOR(64) = { QUARN_MOVM_X8_(k16), QUARN_MOVM_X8_(k16),
                                         QUARN_MOVM_X8_(k16), QUARN_MOVM_X8_(k16) };
  const uint32_t counts QUARN_VECTOR(64) = { 31, 30, 29, 28, 27, 26, 25, 24,
                                             23, 22, 21, 20, 19, 18, 17, 16 };
  r_.u16 = kv;
  r_.u32 <<= counts;
  r_.i32 >>= 31;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_movm_epi64_whole_(uint64_t k) {
  quarn__m512i_private r_;
  const uint8_t k8 = QUARN_STATIC_CAST(uint8_t, k);
  const uint8_t kv QUARN_VECTOR(64) = {
      QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8),
      QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8), QUARN_MOVM_X8_(k8) };
  const uint32_t counts QUARN_VECTOR(64) = { 31, 31, 30, 30, 29, 29, 28, 28,
                                             27, 27, 26, 26, 25, 25, 24, 24 };
  r_.u8 = kv;
  r_.u32 <<= counts;
  r_.i32 >>= 31;
  return quarn__m512i_from_private(r_);
}

#if defined(QUARN_WHOLE_512)
#  define QUARN_MOVM512_(lanes) quarn_x86_movm_##lanes##_whole_
#elif defined(QUARN_WHOLE_256)
#  define QUARN_MOVM512_(lanes) quarn_x86_movm_##lanes##_halves_
#else
#  define QUARN_MOVM512_(lanes) quarn_x86_movm_##lanes##_quarters_
#endif
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi8(quarn__mmask64 k) { return QUARN_MOVM512_(epi8)(k); }
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi16(quarn__mmask32 k) { return QUARN_MOVM512_(epi16)(k); }
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi32(quarn__mmask16 k) { return QUARN_MOVM512_(epi32)(k); }
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi64(quarn__mmask8 k) { return QUARN_MOVM512_(epi64)(k); }
#undef QUARN_MOVM512_
#undef QUARN_MOVM_X8_

#endif /* !defined(QUARN_X86_AVX512_MOVM_H) */
