/* Masks to lanes: a lane is all ones when its bit of k is 1, else 0.
 *
 * Bits of k beyond the lane count play no part.  The 128-bit forms and the
 * whole-vector forms put a copy of k in every lane, move each lane's bit
 * into its top bit (a multiply by a power of two or a shift, both dropping
 * the bits above it) and fill the lane with it by an arithmetic shift; the
 * byte forms test each byte's bit instead, as no target shifts bytes by
 * different counts.  Wider forms are the 128-bit form on each half or
 * quarter where the compiler does not target AVX2 (AVX-512BW for the
 * 512-bit forms), because compilers turn a lane compare or shift wider
 * than the target's registers into a scalar loop (the 512-bit forms take
 * whole 256-bit halves where the compiler targets AVX2). */
#if !defined(QUARN_X86_AVX512_MOVM_H)
#define QUARN_X86_AVX512_MOVM_H

#include "quarters.h"

/* Byte lanes: byte lane i holds byte i / 8 of k (quarters.h spreads it)
 * and tests bit i % 8 of it. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi8(quarn__mmask16 k) {
  quarn__m128i_private kv_ = quarn__m128i_to_private(quarn_x86_mask_bytes_spread_(k)), r_;
  const uint8_t bits QUARN_VECTOR(16) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                          1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i8 = (kv_.u8 & bits) == bits;
  return quarn__m128i_from_private(r_);
}

/* Word-sized lanes: every byte holds k, and a 16-bit lane times
 * 2^(15-i) has bit i of k in its top bit (the bits above it fall out, and
 * i < 8 so the copy of k in the high byte does not reach it); an
 * arithmetic shift of the 16-bit or 32-bit lanes (lane_bits) spreads it.
 * For 32- and 64-bit lanes every word of lane i gets the same factor, so
 * the top bit is right whichever word is high; the 32-bit shift fills both
 * halves of a 64-bit lane.  A byte copy of k needs no widening first;
 * where byte shuffles are slow (SSE2 without SSSE3) the SSE2-layer helper
 * copies the widened k to every 16-bit lane instead. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_movm128_(quarn__mmask8 k, quarn__m128i factors, int lane_bits) {
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  return quarn_x86_spread_bit_(k, factors, lane_bits);
#else
  quarn__m128i_private f_ = quarn__m128i_to_private(factors), r_;
  const uint8_t kv QUARN_VECTOR(16) = { k, k, k, k, k, k, k, k, k, k, k, k, k, k, k, k };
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
/* The whole 256-bit vector where the compiler targets AVX2: byte lanes as
 * the 512-bit form below; 16-bit lanes as the 128-bit form. */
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
  const uint16_t kv QUARN_VECTOR(32) = { k16, k16, k16, k16, k16, k16, k16, k16,
                                         k16, k16, k16, k16, k16, k16, k16, k16 };
  const uint16_t factors QUARN_VECTOR(32) = {
      0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
      0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001 };
  r_.u16 = kv * factors;
  r_.i16 >>= 15;
  return quarn__m256i_from_private(r_);
}

/* 32- and 64-bit lanes: every byte holds k, and lane i (each 32-bit half
 * of 64-bit lane i) shifted left by 31 - i (its count) has bit i of k on
 * top. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_dwords_(uint64_t k, quarn__m256i counts) {
  quarn__m256i_private c_ = quarn__m256i_to_private(counts), r_;
  const uint8_t k8 = QUARN_STATIC_CAST(uint8_t, k);
  const uint8_t kv QUARN_VECTOR(32) = {
      k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8,
      k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8 };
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

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi8(quarn__mmask32 k) {
#if defined(QUARN_WHOLE_256)
  return quarn_x86_movm256_epi8_whole_(k);
#else
  return quarn_x86_movm256_epi8_halves_(k);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi16(quarn__mmask16 k) {
#if defined(QUARN_WHOLE_256)
  return quarn_x86_movm256_epi16_whole_(k);
#else
  return quarn_x86_movm256_epi16_halves_(k);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi32(quarn__mmask8 k) {
#if defined(QUARN_WHOLE_256)
  return quarn_x86_movm256_epi32_whole_(k);
#else
  return quarn_x86_movm256_epi32_halves_(k);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_movm_epi64(quarn__mmask8 k) {
#if defined(QUARN_WHOLE_256)
  return quarn_x86_movm256_epi64_whole_(k);
#else
  return quarn_x86_movm256_epi64_halves_(k);
#endif
}

QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi8_halves_, m512i, m256i, quarn_mm256_movm_epi8, quarn__mmask64, quarn__mmask32, 32)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi16_halves_, m512i, m256i, quarn_mm256_movm_epi16, quarn__mmask32, quarn__mmask16, 16)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi32_halves_, m512i, m256i, quarn_mm256_movm_epi32, quarn__mmask16, quarn__mmask8, 8)
QUARN_DEFINE_MOVM_HALVES_(quarn_x86_movm_epi64_halves_, m512i, m256i, quarn_mm256_movm_epi64, quarn__mmask8, quarn__mmask8, 4)
#undef QUARN_DEFINE_MOVM_HALVES_

/* 512 bits from the four 128-bit quarters, joined by one copy (a join
 * through the halves view keeps a copy on the stack under GCC). */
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

/* Below AVX-512BW: the two whole 256-bit halves where the compiler targets
 * AVX2, else the four quarters. */
#if defined(QUARN_WHOLE_256)
#  define QUARN_MOVM512_PARTS_(halves_fn, quarters_fn) halves_fn
#else
#  define QUARN_MOVM512_PARTS_(halves_fn, quarters_fn) quarters_fn
#endif

/* The whole 512-bit vector: a copy of k (for byte lanes its byte j in the
 * lanes of bits 8j .. 8j + 7, tested against the lane's bit; for word
 * lanes its 16-bit half j in lanes 16j .. 16j + 15; x86 is little-endian:
 * byte j of k is byte j of the 64-bit lane), its bit brought to the top as
 * above. */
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
  const uint32_t kv QUARN_VECTOR(64) = { k32, k32, k32, k32, k32, k32, k32, k32,
                                         k32, k32, k32, k32, k32, k32, k32, k32 };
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
  const uint16_t kv QUARN_VECTOR(64) = { k16, k16, k16, k16, k16, k16, k16, k16,
                                         k16, k16, k16, k16, k16, k16, k16, k16,
                                         k16, k16, k16, k16, k16, k16, k16, k16,
                                         k16, k16, k16, k16, k16, k16, k16, k16 };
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
      k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8,
      k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8,
      k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8,
      k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8, k8 };
  const uint32_t counts QUARN_VECTOR(64) = { 31, 31, 30, 30, 29, 29, 28, 28,
                                             27, 27, 26, 26, 25, 25, 24, 24 };
  r_.u8 = kv;
  r_.u32 <<= counts;
  r_.i32 >>= 31;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi8(quarn__mmask64 k) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_movm_epi8_whole_(k);
#else
  return QUARN_MOVM512_PARTS_(quarn_x86_movm_epi8_halves_, quarn_x86_movm_epi8_quarters_)(k);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi16(quarn__mmask32 k) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_movm_epi16_whole_(k);
#else
  return QUARN_MOVM512_PARTS_(quarn_x86_movm_epi16_halves_, quarn_x86_movm_epi16_quarters_)(k);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi32(quarn__mmask16 k) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_movm_epi32_whole_(k);
#else
  return QUARN_MOVM512_PARTS_(quarn_x86_movm_epi32_halves_, quarn_x86_movm_epi32_quarters_)(k);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_movm_epi64(quarn__mmask8 k) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_movm_epi64_whole_(k);
#else
  return QUARN_MOVM512_PARTS_(quarn_x86_movm_epi64_halves_, quarn_x86_movm_epi64_quarters_)(k);
#endif
}

#undef QUARN_MOVM512_PARTS_

#endif /* !defined(QUARN_X86_AVX512_MOVM_H) */
