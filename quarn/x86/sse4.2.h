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
#if defined(QUARN_NATIVE_SSE2_NO_CMPGT64)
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

/* One byte, bit by bit, lowest bit first; the polynomial goes in where the
 * bit shifted out was set (masked, not branched). */
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_mm_crc32_u8(uint32_t prevcrc, uint8_t v) {
  uint32_t crc = prevcrc ^ v;
  for (int i = 0; i < 8; i++) {
    crc = (crc >> 1) ^ (UINT32_C(0x82F63B78) & (0u - (crc & 1u)));
  }
  return crc;
}

/* Wider forms: v byte by byte, low byte first, as the instruction feeds it. */
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_mm_crc32_u16(uint32_t prevcrc, uint16_t v) {
  return quarn_mm_crc32_u8(quarn_mm_crc32_u8(prevcrc, QUARN_STATIC_CAST(uint8_t, v)),
                           QUARN_STATIC_CAST(uint8_t, v >> 8));
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_mm_crc32_u32(uint32_t prevcrc, uint32_t v) {
  return quarn_mm_crc32_u16(quarn_mm_crc32_u16(prevcrc, QUARN_STATIC_CAST(uint16_t, v)),
                            QUARN_STATIC_CAST(uint16_t, v >> 16));
}

/* The high half of prevcrc is not read; the result's is zero. */
QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_mm_crc32_u64(uint64_t prevcrc, uint64_t v) {
  return quarn_mm_crc32_u32(quarn_mm_crc32_u32(QUARN_STATIC_CAST(uint32_t, prevcrc),
                                               QUARN_STATIC_CAST(uint32_t, v)),
                            QUARN_STATIC_CAST(uint32_t, v >> 32));
}

#endif /* !defined(QUARN_X86_SSE4_2_H) */
