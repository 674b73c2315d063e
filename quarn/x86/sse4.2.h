/* SSE4.2 layer: the status flags of the packed string compares, the signed
 * 64-bit greater-than compare and the CRC-32C accumulators.
 *
 * Bit 0 of a string compare's imm8 picks bytes (clear) or 16-bit elements
 * (set); the flags read nothing else of it.  A length is compared as a
 * signed int, so a negative one counts as short.  CRC-32C is the reflected
 * polynomial 0x82F63B78 with no inversion before or after, as the
 * instruction leaves that to the caller. */
#if !defined(QUARN_X86_SSE4_2_H)
#define QUARN_X86_SSE4_2_H

#include "sse4.1.h"

/* Explicit lengths: short when below the element count. */
QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpestrs(quarn__m128i a, int la, quarn__m128i b, int lb, const int imm8) {
  (void) a;
  (void) b;
  (void) lb;
  return la < ((imm8 & 1) ? 8 : 16);
}

QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpestrz(quarn__m128i a, int la, quarn__m128i b, int lb, const int imm8) {
  (void) a;
  (void) la;
  (void) b;
  return lb < ((imm8 & 1) ? 8 : 16);
}

/* Zero-terminated strings: the flag is set when any element is zero. */
QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpistrs_8_(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_setzero_si128())) != 0;
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), zero_;
  zero_.i8 = (a_.i8 == 0);
  return (zero_.u64[0] | zero_.u64[1]) != 0;
#endif
}

QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpistrs_16_(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movemask_epi8(_mm_cmpeq_epi16(a, _mm_setzero_si128())) != 0;
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), zero_;
  zero_.i16 = (a_.i16 == 0);
  return (zero_.u64[0] | zero_.u64[1]) != 0;
#endif
}

QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpistrz_8_(quarn__m128i b) {
  return quarn_mm_cmpistrs_8_(b);
}

QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpistrz_16_(quarn__m128i b) {
  return quarn_mm_cmpistrs_16_(b);
}

QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpistrs(quarn__m128i a, quarn__m128i b, const int imm8) {
  (void) b;
  return (imm8 & 1) ? quarn_mm_cmpistrs_16_(a) : quarn_mm_cmpistrs_8_(a);
}

QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_cmpistrz(quarn__m128i a, quarn__m128i b, const int imm8) {
  (void) a;
  return (imm8 & 1) ? quarn_mm_cmpistrz_16_(b) : quarn_mm_cmpistrz_8_(b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_cmpgt_epi64(quarn__m128i a, quarn__m128i b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* From 32-bit compares: flipping the low halves' sign bits makes the
   * signed compare order them as unsigned; a lane is greater when its high
   * half is, or the high halves are equal and the low half is. */
  const __m128i flip = _mm_set_epi32(0, INT32_MIN, 0, INT32_MIN);
  __m128i gt = _mm_cmpgt_epi32(_mm_xor_si128(a, flip), _mm_xor_si128(b, flip));
  __m128i eq = _mm_cmpeq_epi32(a, b);
  __m128i hi = _mm_or_si128(gt, _mm_and_si128(eq, _mm_slli_epi64(gt, 32)));
  return _mm_shuffle_epi32(hi, 0xF5);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i64 = (a_.i64 > b_.i64);
  return quarn__m128i_from_private(r_);
#endif
}

/* CRC-32C is linear in the message bits: from a zero CRC, the CRC of a
 * message is the xor of one column per set bit, the CRC of that bit alone.
 * Each lane tests one bit and keeps its column; sixteen lanes a vector
 * where the compiler targets AVX-512BW, four elsewhere.  Bits known to be
 * zero cost nothing: a zero word's lanes fold away, and the lanes of a
 * word's bits below `from` are left out. */
typedef union {
  uint32_t u32 QUARN_VECTOR(64);
  int32_t i32 QUARN_VECTOR(64);
} quarn_x86_crc32_lanes_;

/* Sixteen lanes: bits 16 * half .. 16 * half + 15 of word, each shifted
 * into its lane's sign bit (a per-lane shift is one instruction on these
 * targets) and spread over the lane. */
QUARN_FUNCTION_ATTRIBUTES quarn_x86_crc32_lanes_
quarn_mm_crc32_lanes16_(uint32_t word, int half, const quarn_x86_crc32_lanes_ *columns) {
  quarn_x86_crc32_lanes_ count, r;
  count.u32 = __extension__ (__typeof__(count.u32)) {
    31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16 };
  count.u32 -= 16 * QUARN_STATIC_CAST(uint32_t, half);
  r.u32 = word << count.u32;
  r.i32 >>= 31;
  r.u32 &= columns[half].u32;
  return r;
}

/* Four lanes: bits 4 * piece .. 4 * piece + 3 of word. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i_private
quarn_mm_crc32_lanes4_(uint32_t word, int piece, const quarn_x86_crc32_lanes_ *columns) {
  const quarn_x86_crc32_lanes_ *c = &columns[piece / 4];
  int i = 4 * (piece % 4);
  quarn__m128i_private sel, r_;
  sel.u32 = __extension__ (__typeof__(sel.u32)) { 1, 2, 4, 8 };
  sel.u32 <<= 4 * piece;
  r_.i32 = (word & sel.u32) == 0;
  r_.u32 = ~r_.u32 & __extension__ (__typeof__(r_.u32)) { c->u32[i], c->u32[i + 1], c->u32[i + 2], c->u32[i + 3] };
  return r_;
}

/* The CRC of the 64-bit message first (read first) and last, of which
 * last has no bit set below from (0, 16 or 24). */
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_mm_crc32_message_(uint32_t first, uint32_t last, int from) {
  const quarn_x86_crc32_lanes_ first_columns[2] = { { {
    0x493C7D27u, 0x9278FA4Eu, 0x211D826Du, 0x423B04DAu, 0x847609B4u, 0x0D006599u, 0x1A00CB32u, 0x34019664u,
    0x68032CC8u, 0xD0065990u, 0xA5E0C5D1u, 0x4E2DFD53u, 0x9C5BFAA6u, 0x3D5B83BDu, 0x7AB7077Au, 0xF56E0EF4u
  } }, { {
    0xEF306B19u, 0xDB8CA0C3u, 0xB2F53777u, 0x6006181Fu, 0xC00C303Eu, 0x85F4168Du, 0x0E045BEBu, 0x1C08B7D6u,
    0x38116FACu, 0x7022DF58u, 0xE045BEB0u, 0xC5670B91u, 0x8F2261D3u, 0x1BA8B557u, 0x37516AAEu, 0x6EA2D55Cu
  } } };
  const quarn_x86_crc32_lanes_ last_columns[2] = { { {
    0xDD45AAB8u, 0xBF672381u, 0x7B2231F3u, 0xF64463E6u, 0xE964B13Du, 0xD725148Bu, 0xABA65FE7u, 0x52A0C93Fu,
    0xA541927Eu, 0x4F6F520Du, 0x9EDEA41Au, 0x38513EC5u, 0x70A27D8Au, 0xE144FB14u, 0xC76580D9u, 0x8B277743u
  } }, { {
    0x13A29877u, 0x274530EEu, 0x4E8A61DCu, 0x9D14C3B8u, 0x3FC5F181u, 0x7F8BE302u, 0xFF17C604u, 0xFBC3FAF9u,
    0xF26B8303u, 0xE13B70F7u, 0xC79A971Fu, 0x8AD958CFu, 0x105EC76Fu, 0x20BD8EDEu, 0x417B1DBCu, 0x82F63B78u
  } } };
#if defined(QUARN_WHOLE_512)
  quarn_x86_crc32_lanes_ r = quarn_mm_crc32_lanes16_(last, 1, last_columns);
  if (from < 16) {
    r.u32 ^= quarn_mm_crc32_lanes16_(last, 0, last_columns).u32;
  }
  r.u32 ^= quarn_mm_crc32_lanes16_(first, 0, first_columns).u32 ^
           quarn_mm_crc32_lanes16_(first, 1, first_columns).u32;
  r.u32 ^= __builtin_shufflevector(r.u32, r.u32, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7);
  r.u32 ^= __builtin_shufflevector(r.u32, r.u32, 4, 5, 6, 7, 0, 1, 2, 3, 12, 13, 14, 15, 8, 9, 10, 11);
  r.u32 ^= __builtin_shufflevector(r.u32, r.u32, 2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13);
  return r.u32[0] ^ r.u32[1];
#else
  quarn__m128i_private r = quarn_mm_crc32_lanes4_(last, 7, last_columns);
  r.u32 ^= quarn_mm_crc32_lanes4_(last, 6, last_columns).u32;
  if (from < 24) {
    r.u32 ^= quarn_mm_crc32_lanes4_(last, 5, last_columns).u32 ^ quarn_mm_crc32_lanes4_(last, 4, last_columns).u32;
  }
  if (from < 16) {
    r.u32 ^= quarn_mm_crc32_lanes4_(last, 3, last_columns).u32 ^ quarn_mm_crc32_lanes4_(last, 2, last_columns).u32 ^
             quarn_mm_crc32_lanes4_(last, 1, last_columns).u32 ^ quarn_mm_crc32_lanes4_(last, 0, last_columns).u32;
  }
  r.u32 ^= quarn_mm_crc32_lanes4_(first, 7, first_columns).u32 ^ quarn_mm_crc32_lanes4_(first, 6, first_columns).u32 ^
           quarn_mm_crc32_lanes4_(first, 5, first_columns).u32 ^ quarn_mm_crc32_lanes4_(first, 4, first_columns).u32 ^
           quarn_mm_crc32_lanes4_(first, 3, first_columns).u32 ^ quarn_mm_crc32_lanes4_(first, 2, first_columns).u32 ^
           quarn_mm_crc32_lanes4_(first, 1, first_columns).u32 ^ quarn_mm_crc32_lanes4_(first, 0, first_columns).u32;
  r.u32 ^= __builtin_shufflevector(r.u32, r.u32, 2, 3, 0, 1);
  r.u32 ^= __builtin_shufflevector(r.u32, r.u32, 1, 0, 3, 2);
  return r.u32[0];
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_mm_crc32_u8(uint32_t prevcrc, uint8_t v) {
  /* a byte is the last 8 bits of a message of zeros */
  return (prevcrc >> 8) ^ quarn_mm_crc32_message_(0, (prevcrc ^ v) << 24, 24);
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_mm_crc32_u16(uint32_t prevcrc, uint16_t v) {
  return (prevcrc >> 16) ^ quarn_mm_crc32_message_(0, (prevcrc ^ v) << 16, 16);
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_mm_crc32_u32(uint32_t prevcrc, uint32_t v) {
  return quarn_mm_crc32_message_(0, prevcrc ^ v, 0);
}

/* The high half of prevcrc is not read; the result's is zero. */
QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_mm_crc32_u64(uint64_t prevcrc, uint64_t v) {
  return quarn_mm_crc32_message_(QUARN_STATIC_CAST(uint32_t, prevcrc ^ v), QUARN_STATIC_CAST(uint32_t, v >> 32), 0);
}

#endif /* !defined(QUARN_X86_SSE4_2_H) */
