/* Masks to lanes: lane i is all ones where bit i of k is set, else 0.
 *
 * Mask bits at or above the lane count are ignored.  The portable forms
 * test each lane's bit against a constant vector of single bits, so a whole
 * width is one vector expression; where a lane is narrower than the mask,
 * each group of lanes tests the mask byte or word that covers it. */
#if !defined(QUARN_X86_AVX512_MOVM_H)
#define QUARN_X86_AVX512_MOVM_H

#include "types.h"

/* The same rule with native paths on: SSE2 has no byte form of the
 * multiply trick below. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi8(quarn__mmask16 k) {
  quarn__m128i_private r_;
  const uint8_t k0 = QUARN_STATIC_CAST(uint8_t, k), k1 = QUARN_STATIC_CAST(uint8_t, k >> 8);
  const uint8_t kv QUARN_VECTOR(16) = { k0, k0, k0, k0, k0, k0, k0, k0,
                                        k1, k1, k1, k1, k1, k1, k1, k1 };
  const uint8_t bits QUARN_VECTOR(16) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i8 = (kv & bits) != 0;
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi8(quarn__mmask32 k) {
  quarn__m256i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m128i[0] = quarn_mm_movm_epi8(QUARN_STATIC_CAST(quarn__mmask16, k));
  r_.m128i[1] = quarn_mm_movm_epi8(QUARN_STATIC_CAST(quarn__mmask16, k >> 16));
#else
  const uint8_t k0 = QUARN_STATIC_CAST(uint8_t, k), k1 = QUARN_STATIC_CAST(uint8_t, k >> 8),
                k2 = QUARN_STATIC_CAST(uint8_t, k >> 16), k3 = QUARN_STATIC_CAST(uint8_t, k >> 24);
  const uint8_t kv QUARN_VECTOR(32) = { k0, k0, k0, k0, k0, k0, k0, k0,
                                        k1, k1, k1, k1, k1, k1, k1, k1,
                                        k2, k2, k2, k2, k2, k2, k2, k2,
                                        k3, k3, k3, k3, k3, k3, k3, k3 };
  const uint8_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i8 = (kv & bits) != 0;
#endif
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi8(quarn__mmask64 k) {
  quarn__m512i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m256i[0] = quarn_mm256_movm_epi8(QUARN_STATIC_CAST(quarn__mmask32, k));
  r_.m256i[1] = quarn_mm256_movm_epi8(QUARN_STATIC_CAST(quarn__mmask32, k >> 32));
#else
  /* Byte j of every 64-bit lane is mask byte j, so byte lane 8j + b sees
   * bit 8j + b of k through bits[b]; the multiply copies the byte into all
   * eight and never carries. */
  quarn__m512i_private kv_;
  const uint64_t shift QUARN_VECTOR(64) = { 0, 8, 16, 24, 32, 40, 48, 56 };
  const uint8_t bits QUARN_VECTOR(64) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128 };
  kv_.u64 = ((k >> shift) & 0xFF) * UINT64_C(0x0101010101010101);
  r_.i8 = (kv_.u8 & bits) != 0;
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi16(quarn__mmask8 k) {
#if defined(QUARN_NATIVE_SSE2)
  /* k * 2^(15-i) puts bit i of k into the top bit of word i (bits above
   * the lane count fall out); the arithmetic shift fills the word with it. */
  const __m128i bits = _mm_setr_epi16(INT16_MIN, 0x4000, 0x2000, 0x1000,
                                      0x0800, 0x0400, 0x0200, 0x0100);
  return _mm_srai_epi16(quarn_mm_mullo_epi16(quarn_mm_set1_epi16(k), bits), 15);
#else
  quarn__m128i_private r_;
  const uint16_t bits QUARN_VECTOR(16) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i16 = (QUARN_STATIC_CAST(uint16_t, k) & bits) != 0;
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi16(quarn__mmask16 k) {
  quarn__m256i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m128i[0] = quarn_mm_movm_epi16(QUARN_STATIC_CAST(quarn__mmask8, k));
  r_.m128i[1] = quarn_mm_movm_epi16(QUARN_STATIC_CAST(quarn__mmask8, k >> 8));
#else
  const uint16_t bits QUARN_VECTOR(32) = { 0x0001, 0x0002, 0x0004, 0x0008,
                                           0x0010, 0x0020, 0x0040, 0x0080,
                                           0x0100, 0x0200, 0x0400, 0x0800,
                                           0x1000, 0x2000, 0x4000, 0x8000 };
  r_.i16 = (QUARN_STATIC_CAST(uint16_t, k) & bits) != 0;
#endif
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi16(quarn__mmask32 k) {
  quarn__m512i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m256i[0] = quarn_mm256_movm_epi16(QUARN_STATIC_CAST(quarn__mmask16, k));
  r_.m256i[1] = quarn_mm256_movm_epi16(QUARN_STATIC_CAST(quarn__mmask16, k >> 16));
#else
  const uint16_t k0 = QUARN_STATIC_CAST(uint16_t, k), k1 = QUARN_STATIC_CAST(uint16_t, k >> 16);
  const uint16_t kv QUARN_VECTOR(64) = { k0, k0, k0, k0, k0, k0, k0, k0,
                                         k0, k0, k0, k0, k0, k0, k0, k0,
                                         k1, k1, k1, k1, k1, k1, k1, k1,
                                         k1, k1, k1, k1, k1, k1, k1, k1 };
  const uint16_t bits QUARN_VECTOR(64) = { 0x0001, 0x0002, 0x0004, 0x0008,
                                           0x0010, 0x0020, 0x0040, 0x0080,
                                           0x0100, 0x0200, 0x0400, 0x0800,
                                           0x1000, 0x2000, 0x4000, 0x8000,
                                           0x0001, 0x0002, 0x0004, 0x0008,
                                           0x0010, 0x0020, 0x0040, 0x0080,
                                           0x0100, 0x0200, 0x0400, 0x0800,
                                           0x1000, 0x2000, 0x4000, 0x8000 };
  r_.i16 = (kv & bits) != 0;
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi32(quarn__mmask8 k) {
#if defined(QUARN_NATIVE_SSE2)
  /* bit i of k lands in the top bit of lane i's high word */
  const __m128i bits = _mm_setr_epi16(0, INT16_MIN, 0, 0x4000, 0, 0x2000, 0, 0x1000);
  return _mm_srai_epi32(quarn_mm_mullo_epi16(quarn_mm_set1_epi16(k), bits), 31);
#else
  quarn__m128i_private r_;
  const uint32_t bits QUARN_VECTOR(16) = { 1, 2, 4, 8 };
  r_.i32 = (QUARN_STATIC_CAST(uint32_t, k) & bits) != 0;
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi32(quarn__mmask8 k) {
  quarn__m256i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m128i[0] = quarn_mm_movm_epi32(k);
  r_.m128i[1] = quarn_mm_movm_epi32(QUARN_STATIC_CAST(quarn__mmask8, k >> 4));
#else
  const uint32_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i32 = (QUARN_STATIC_CAST(uint32_t, k) & bits) != 0;
#endif
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi32(quarn__mmask16 k) {
  quarn__m512i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m256i[0] = quarn_mm256_movm_epi32(QUARN_STATIC_CAST(quarn__mmask8, k));
  r_.m256i[1] = quarn_mm256_movm_epi32(QUARN_STATIC_CAST(quarn__mmask8, k >> 8));
#else
  const uint32_t bits QUARN_VECTOR(64) = { 0x0001, 0x0002, 0x0004, 0x0008,
                                           0x0010, 0x0020, 0x0040, 0x0080,
                                           0x0100, 0x0200, 0x0400, 0x0800,
                                           0x1000, 0x2000, 0x4000, 0x8000 };
  r_.i32 = (QUARN_STATIC_CAST(uint32_t, k) & bits) != 0;
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi64(quarn__mmask8 k) {
#if defined(QUARN_NATIVE_SSE2)
  /* both high words of lane i get bit i of k, so both 32-bit halves of
   * the lane fill with it */
  const __m128i bits = _mm_setr_epi16(0, INT16_MIN, 0, INT16_MIN, 0, 0x4000, 0, 0x4000);
  return _mm_srai_epi32(quarn_mm_mullo_epi16(quarn_mm_set1_epi16(k), bits), 31);
#else
  quarn__m128i_private r_;
  const uint64_t bits QUARN_VECTOR(16) = { 1, 2 };
  r_.i64 = (QUARN_STATIC_CAST(uint64_t, k) & bits) != 0;
  return quarn__m128i_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi64(quarn__mmask8 k) {
  quarn__m256i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m128i[0] = quarn_mm_movm_epi64(k);
  r_.m128i[1] = quarn_mm_movm_epi64(QUARN_STATIC_CAST(quarn__mmask8, k >> 2));
#else
  const uint64_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8 };
  r_.i64 = (QUARN_STATIC_CAST(uint64_t, k) & bits) != 0;
#endif
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi64(quarn__mmask8 k) {
  quarn__m512i_private r_;
#if defined(QUARN_NATIVE_SSE2)
  r_.m256i[0] = quarn_mm256_movm_epi64(k);
  r_.m256i[1] = quarn_mm256_movm_epi64(QUARN_STATIC_CAST(quarn__mmask8, k >> 4));
#else
  const uint64_t bits QUARN_VECTOR(64) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i64 = (QUARN_STATIC_CAST(uint64_t, k) & bits) != 0;
#endif
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_MOVM_H) */
