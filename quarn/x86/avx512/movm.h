/* Masks to lanes: a lane is all ones when its bit of k is 1, else 0.
 *
 * Bits of k beyond the lane count play no part.  The 128-bit forms bring
 * each lane's bit of k into place (a copy tested against a one-bit
 * constant, or a multiply into the lane's top bit); wider
 * forms are the 128-bit form on each half or quarter, because compilers
 * turn a lane compare wider than the target's registers into a scalar
 * loop (the 512-bit forms take whole 256-bit halves where the compiler
 * targets AVX2); where the compiler targets AVX-512BW the 512-bit forms
 * find each lane's bit in the whole vector at once. */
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

/* Word-sized lanes: k times 2^(15-i) puts bit i of k into the top bit of
 * a word (bits above it fall out) and the arithmetic shift fills the lane
 * with it (the SSE2-layer helper).  For 32- and 64-bit lanes every word of
 * lane i gets the same factor, so the top bit is right whichever word is
 * high; the 32-bit shift fills both halves of a 64-bit lane. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi16(quarn__mmask8 k) {
  quarn__m128i_private f_;
  const uint16_t factors QUARN_VECTOR(16) = { 0x8000, 0x4000, 0x2000, 0x1000,
                                              0x0800, 0x0400, 0x0200, 0x0100 };
  f_.u16 = factors;
  return quarn_x86_spread_bit_(k, quarn__m128i_from_private(f_), 16);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi32(quarn__mmask8 k) {
  quarn__m128i_private f_;
  const uint16_t factors QUARN_VECTOR(16) = { 0x8000, 0x8000, 0x4000, 0x4000,
                                              0x2000, 0x2000, 0x1000, 0x1000 };
  f_.u16 = factors;
  return quarn_x86_spread_bit_(k, quarn__m128i_from_private(f_), 32);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_movm_epi64(quarn__mmask8 k) {
  quarn__m128i_private f_;
  const uint16_t factors QUARN_VECTOR(16) = { 0x8000, 0x8000, 0x8000, 0x8000,
                                              0x4000, 0x4000, 0x4000, 0x4000 };
  f_.u16 = factors;
  return quarn_x86_spread_bit_(k, quarn__m128i_from_private(f_), 32);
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
/* The whole 256-bit vector where the compiler targets AVX2: as the 512-bit
 * forms below. */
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
  const uint16_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                           256, 512, 1024, 2048, 4096, 8192, 16384, 32768 };
  r_.i16 = (kv & bits) == bits;
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_epi32_whole_(uint64_t k) {
  quarn__m256i_private r_;
  const uint32_t k32 = QUARN_STATIC_CAST(uint32_t, k);
  const uint32_t kv QUARN_VECTOR(32) = { k32, k32, k32, k32, k32, k32, k32, k32 };
  const uint32_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i32 = (kv & bits) == bits;
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_movm256_epi64_whole_(uint64_t k) {
  quarn__m256i_private r_;
  const uint64_t kv QUARN_VECTOR(32) = { k, k, k, k };
  const uint64_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8 };
  r_.i64 = (kv & bits) == bits;
  return quarn__m256i_from_private(r_);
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

/* The whole 512-bit vector: lane i is tested against the one bit of a
 * constant that matches bit i of k, in a lane that holds that bit (the
 * 64-bit k copied to every 64-bit lane, then for byte and word lanes the
 * byte or word of k with the lane's bit spread to the lanes it serves;
 * x86 is little-endian: byte j of k is byte j of the 64-bit lane). */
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
  const uint64_t kv QUARN_VECTOR(64) = { k, k, k, k, k, k, k, k };
  const uint16_t bits QUARN_VECTOR(64) = {
      1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768,
      1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768 };
  kv_.u64 = kv;
  r_.u16 = __builtin_shufflevector(kv_.u16, kv_.u16,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  r_.i16 = (r_.u16 & bits) == bits;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_movm_epi32_whole_(uint64_t k) {
  quarn__m512i_private r_;
  const uint32_t k32 = QUARN_STATIC_CAST(uint32_t, k);
  const uint32_t kv QUARN_VECTOR(64) = { k32, k32, k32, k32, k32, k32, k32, k32,
                                         k32, k32, k32, k32, k32, k32, k32, k32 };
  const uint32_t bits QUARN_VECTOR(64) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                           256, 512, 1024, 2048, 4096, 8192, 16384, 32768 };
  r_.i32 = (kv & bits) == bits;
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_movm_epi64_whole_(uint64_t k) {
  quarn__m512i_private r_;
  const uint64_t kv QUARN_VECTOR(64) = { k, k, k, k, k, k, k, k };
  const uint64_t bits QUARN_VECTOR(64) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.i64 = (kv & bits) == bits;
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
