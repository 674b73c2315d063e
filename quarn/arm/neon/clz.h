/* Count of leading zero bits in every lane, 0 to the lane width (a zero
 * lane counts the whole width).  Signed lanes count the bits of their two's
 * complement pattern, so a negative lane counts 0.  The 8- and 16-bit
 * scalar helpers binary-search the highest set bit; the 32-bit one uses
 * the compiler's count, which is undefined for 0, so 0 is tested first.
 * The vector forms count whole vectors, each width by its own route, or
 * take the lane loop of the compiler's count where it makes that one
 * instruction (QUARN_CLZ_LANES). */
#if !defined(QUARN_ARM_NEON_CLZ_H)
#define QUARN_ARM_NEON_CLZ_H

#include "movl.h"
#include "reinterpret.h"

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x_vclzb_u8(uint8_t a) {
  uint8_t r, shift;

  if (a == 0) {
    return 8;
  }
  r = QUARN_STATIC_CAST(uint8_t, (a > 0x0F) << 2);
  a = QUARN_STATIC_CAST(uint8_t, a >> r);
  shift = QUARN_STATIC_CAST(uint8_t, (a > 0x03) << 1);
  a = QUARN_STATIC_CAST(uint8_t, a >> shift);
  r |= shift;
  r |= QUARN_STATIC_CAST(uint8_t, a >> 1);
  /* r is now the index of the highest set bit */
  return QUARN_STATIC_CAST(uint8_t, 7 - r);
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_x_vclzh_u16(uint16_t a) {
  uint16_t r, shift;

  if (a == 0) {
    return 16;
  }
  r = QUARN_STATIC_CAST(uint16_t, (a > 0xFF) << 3);
  a = QUARN_STATIC_CAST(uint16_t, a >> r);
  shift = QUARN_STATIC_CAST(uint16_t, (a > 0x0F) << 2);
  a = QUARN_STATIC_CAST(uint16_t, a >> shift);
  r |= shift;
  shift = QUARN_STATIC_CAST(uint16_t, (a > 0x03) << 1);
  a = QUARN_STATIC_CAST(uint16_t, a >> shift);
  r |= shift;
  r |= QUARN_STATIC_CAST(uint16_t, a >> 1);
  return QUARN_STATIC_CAST(uint16_t, 15 - r);
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_x_vclzs_u32(uint32_t a) {
  if (a == 0) {
    return 32;
  }
  return QUARN_STATIC_CAST(uint32_t, __builtin_clz(a));
}

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_x_vclzb_s8(int8_t a) {
  return QUARN_STATIC_CAST(int8_t, quarn_x_vclzb_u8(QUARN_STATIC_CAST(uint8_t, a)));
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_x_vclzh_s16(int16_t a) {
  return QUARN_STATIC_CAST(int16_t, quarn_x_vclzh_u16(QUARN_STATIC_CAST(uint16_t, a)));
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_x_vclzs_s32(int32_t a) {
  return QUARN_STATIC_CAST(int32_t, quarn_x_vclzs_u32(QUARN_STATIC_CAST(uint32_t, a)));
}

/* The helpers below count leading zeros less minus, which is 0 for the
 * zero counts and 1 for the sign counts (see cls.h); minus is a constant
 * in every caller, so its tests fold.
 *
 * 8-bit lanes a whole vector at a time.  With a byte shuffle, two 16-entry
 * tables give the high nibble's count (8 for 0) and 4 plus the low
 * nibble's; the smaller one is the answer.  Without one, the bit length is
 * the sum of min(x >> k, 2) over k = 0, 2, 4, 6 (2 for each pair of bits
 * below the pair holding the top set bit, 1 or 2 for that one).  Where the
 * compiler counts the lanes in one or a few instructions, QUARN_CLZ_LANES
 * takes its lane loop instead. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_private
quarn_neon_clz8_whole_(quarn_uint8x16_private a_, uint8_t minus) {
#if defined(QUARN_BYTE_SHUFFLE)
  quarn_uint8x16_private high_ = { { 8, 3, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
                         low_ = { { 8, 7, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4 } };

  a_.values = QUARN_VECTOR_MIN(QUARN_SHUFFLE_BYTES16(high_.values - minus, a_.values >> 4),
                               QUARN_SHUFFLE_BYTES16(low_.values - minus, a_.values));
  return a_;
#else
  __typeof__(a_.values) x = a_.values, two = (x ^ x) + 2;

  x = QUARN_VECTOR_MIN(x, two) + QUARN_VECTOR_MIN(x >> 2, two) +
      QUARN_VECTOR_MIN(x >> 4, two) + QUARN_VECTOR_MIN(x >> 6, two);
  a_.values = QUARN_STATIC_CAST(uint8_t, 8 - minus) - x;
  return a_;
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_private
quarn_neon_clz8_(quarn_uint8x16_private a_, uint8_t minus) {
  QUARN_CLZ_LANES(a_.values, a_.values, minus, quarn_neon_clz8_whole_(a_, minus).values);
  return a_;
}

/* The 64-bit forms count their lanes in the low half of a 16-byte vector
 * (which the lane-wise view already is where 8-byte vectors live in XMM
 * registers); the upper lanes are left unset (index -1), so the widening
 * costs nothing where the vector sits in a 16-byte register. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_lanewise
quarn_neon_clz8_64_(quarn_uint8x8_lanewise a_, uint8_t minus) {
#if defined(QUARN_VECTOR64_AS_128)
  return quarn_neon_clz8_(a_, minus);
#else
  quarn_uint8x16_private w_;

  w_.values = __builtin_shufflevector(a_.values, a_.values, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1);
  w_ = quarn_neon_clz8_whole_(w_, minus);
  QUARN_CLZ_LANES(a_.values, a_.values, minus, __builtin_shufflevector(w_.values, w_.values, 0, 1, 2, 3, 4, 5, 6, 7));
  return a_;
#endif
}

/* 32-bit lanes, read off a float's exponent e: a & ~(a >> 1) keeps the
 * top bit and clears the one below it, so the conversion cannot round up
 * to the next power of two.  As an unsigned lane, e is 0 for a zero lane
 * and 127 plus the bit position of the top one otherwise, so 158 - e held
 * to at most 32 is the count.  SSE2 converts signed lanes only: there e is
 * above 255 for a lane with its top bit set (the sign lands in bit 8), and
 * 32 - (e - 126) in unsigned 16-bit halves, both steps saturating, gives
 * 32, the count and 0. */
#define QUARN_CLZ32_PORTABLE_(F)                                               \
  quarn_##F##_private f_;                                                      \
  __typeof__(r_.values) big;                                                   \
                                                                               \
  f_.values = __builtin_convertvector(a_.values & ~(a_.values >> 1), __typeof__(f_.values)); \
  r_.values = 158 - (QUARN_REINTERPRET_CAST(__typeof__(r_.values), f_.values) >> 23); \
  big = QUARN_REINTERPRET_CAST(__typeof__(big), r_.values > 32);               \
  r_.values = ((r_.values & ~big) | (32 & big)) - minus;

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_private
quarn_neon_clz32_exponent_(quarn_uint32x4_private a_, uint32_t minus) {
  quarn_uint32x4_private r_;

  QUARN_CLZ32_PORTABLE_(float32x4)
  return r_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_private
quarn_neon_clz32_64_exponent_(quarn_uint32x2_private a_, uint32_t minus) {
  quarn_uint32x2_private r_;

  QUARN_CLZ32_PORTABLE_(float32x2)
  return r_;
}
#undef QUARN_CLZ32_PORTABLE_

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_private
quarn_neon_clz32_(quarn_uint32x4_private a_, uint32_t minus) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a = quarn_uint32x4_from_private(a_), e;

  e = _mm_castps_si128(_mm_cvtepi32_ps(_mm_andnot_si128(_mm_srli_epi32(a, 1), a)));
  e = _mm_subs_epu16(_mm_srli_epi32(e, 23), _mm_set1_epi32(126));
  return quarn_uint32x4_to_private(_mm_subs_epu16(_mm_set1_epi32(QUARN_STATIC_CAST(int, 32 - minus)), e));
#else
  QUARN_CLZ_LANES(a_.values, a_.values, minus, quarn_neon_clz32_exponent_(a_, minus).values);
  return a_;
#endif
}

/* The 64-bit forms: x86 as for bytes, elsewhere on the 8-byte vector. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_lanewise
quarn_neon_clz32_64_(quarn_uint32x2_lanewise a_, uint32_t minus) {
#if defined(QUARN_NATIVE_SSE2)
#  if defined(QUARN_VECTOR64_AS_128)
  return quarn_neon_clz32_(a_, minus);
#  else
  quarn_uint32x2_lanewise r_;
  quarn_uint32x4_private w_;

  w_.values = __builtin_shufflevector(a_.values, a_.values, 0, 1, -1, -1);
  w_ = quarn_neon_clz32_(w_, minus);
  r_.values = __builtin_shufflevector(w_.values, w_.values, 0, 1);
  return r_;
#  endif
#else
  QUARN_CLZ_LANES(a_.values, a_.values, minus, quarn_neon_clz32_64_exponent_(a_, minus).values);
  return a_;
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vclz_u8(quarn_uint8x8_t a) {
  return quarn_uint8x8_from_lanewise_(quarn_neon_clz8_64_(quarn_uint8x8_to_lanewise_(a), 0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vclzq_u8(quarn_uint8x16_t a) {
  return quarn_uint8x16_from_private(quarn_neon_clz8_(quarn_uint8x16_to_private(a), 0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vclz_s8(quarn_int8x8_t a) {
  return quarn_vreinterpret_s8_u8(quarn_vclz_u8(quarn_vreinterpret_u8_s8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vclzq_s8(quarn_int8x16_t a) {
  return quarn_vreinterpretq_s8_u8(quarn_vclzq_u8(quarn_vreinterpretq_u8_s8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vclz_u32(quarn_uint32x2_t a) {
  return quarn_uint32x2_from_lanewise_(quarn_neon_clz32_64_(quarn_uint32x2_to_lanewise_(a), 0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vclzq_u32(quarn_uint32x4_t a) {
  return quarn_uint32x4_from_private(quarn_neon_clz32_(quarn_uint32x4_to_private(a), 0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vclz_s32(quarn_int32x2_t a) {
  return quarn_vreinterpret_s32_u32(quarn_vclz_u32(quarn_vreinterpret_u32_s32(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vclzq_s32(quarn_int32x4_t a) {
  return quarn_vreinterpretq_s32_u32(quarn_vclzq_u32(quarn_vreinterpretq_u32_s32(a)));
}

/* 16-bit lanes, a whole vector at a time through a float's exponent: each
 * lane v goes on top of 0x8000 in a 32-bit lane (an interleave), which
 * holds (2v + 1) << 15 and converts exactly; as an unsigned lane its
 * exponent field e is 142 plus the bit length of v, so 158 - e is the
 * count.  SSE2 converts signed lanes only: for v >= 2^15 e is above 255
 * (the lane reads negative and the sign lands in bit 8), and packed back to
 * 16 bits 158 - e saturating at 0 is the count.  The x86 sign counts
 * (minus 1) take the lanes as they are, so they give the same for the
 * operand of the other hosts, v ^ (v >> 15), and for v. */
#if defined(QUARN_NATIVE_SSE2)
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_clz16_sse2_(__m128i low, __m128i high, uint32_t minus) {
  __m128i c = _mm_set1_epi16(QUARN_STATIC_CAST(short, 158 - minus)), e;

  low = _mm_srli_epi32(_mm_castps_si128(_mm_cvtepi32_ps(low)), 23);
  high = _mm_srli_epi32(_mm_castps_si128(_mm_cvtepi32_ps(high)), 23);
  e = _mm_packs_epi32(low, high);
  /* sign counts of the lanes as they are: a negative v holds
   * -((2~v + 1) << 15), the exponent field of ~v in the low byte and its
   * sign in the high one, which the byte-wise step clears */
  return minus ? _mm_subs_epu8(c, e) : _mm_subs_epu16(c, e);
}
#endif

/* the exponent field of every unsigned 32-bit lane */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_private
quarn_neon_exponent32_(quarn_uint32x4_private a_) {
  quarn_float32x4_private f_;

  f_.values = __builtin_convertvector(a_.values, __typeof__(f_.values));
  a_.values = QUARN_REINTERPRET_CAST(__typeof__(a_.values), f_.values) >> 23;
  return a_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_private
quarn_neon_clz16_64_exponent_(quarn_uint16x4_private a_, uint32_t minus) {
  quarn_uint16x4_private r_;
  quarn_uint32x4_private w_;
  const __typeof__(a_.values) below = { 0x8000, 0x8000, 0x8000, 0x8000 };

  w_.values = QUARN_REINTERPRET_CAST(__typeof__(w_.values), __builtin_shufflevector(below, a_.values, 0, 4, 1, 5, 2, 6, 3, 7));
  r_.values = __builtin_convertvector(quarn_neon_exponent32_(w_).values, __typeof__(r_.values));
  r_.values = QUARN_STATIC_CAST(uint16_t, 158 - minus) - r_.values;
  return r_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_private
quarn_neon_clz16_exponent_(quarn_uint16x8_private a_, uint32_t minus) {
  quarn_uint16x8_private low_, high_;
  quarn_uint32x4_private w_;
  const __typeof__(a_.values) below = { 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000 };

  w_.values = QUARN_REINTERPRET_CAST(__typeof__(w_.values),
      __builtin_shufflevector(below, a_.values, 0, 8, 1, 9, 2, 10, 3, 11));
  low_.values = QUARN_REINTERPRET_CAST(__typeof__(low_.values), quarn_neon_exponent32_(w_).values);
  w_.values = QUARN_REINTERPRET_CAST(__typeof__(w_.values),
      __builtin_shufflevector(below, a_.values, 4, 12, 5, 13, 6, 14, 7, 15));
  high_.values = QUARN_REINTERPRET_CAST(__typeof__(high_.values), quarn_neon_exponent32_(w_).values);
  /* the fields sit in the low halves */
  a_.values = QUARN_STATIC_CAST(uint16_t, 158 - minus) - __builtin_shufflevector(low_.values, high_.values, 0, 2, 4, 6, 8, 10, 12, 14);
  return a_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_neon_clz16_64_(quarn_uint16x4_t a, uint32_t minus) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i w = _mm_unpacklo_epi16(_mm_set1_epi16(-32768), _mm_movpi64_epi64(a));

  return _mm_movepi64_pi64(quarn_neon_clz16_sse2_(w, w, minus));
#else
  quarn_uint16x4_private a_ = quarn_uint16x4_to_private(a);

  QUARN_CLZ_LANES(a_.values, a_.values, minus, quarn_neon_clz16_64_exponent_(a_, minus).values);
  return quarn_uint16x4_from_private(a_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_neon_clz16_(quarn_uint16x8_t a, uint32_t minus) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_clz16_sse2_(_mm_unpacklo_epi16(_mm_set1_epi16(-32768), a),
                                _mm_unpackhi_epi16(_mm_set1_epi16(-32768), a), minus);
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a);

  QUARN_CLZ_LANES(a_.values, a_.values, minus, quarn_neon_clz16_exponent_(a_, minus).values);
  return quarn_uint16x8_from_private(a_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vclz_u16(quarn_uint16x4_t a) {
  return quarn_neon_clz16_64_(a, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vclzq_u16(quarn_uint16x8_t a) {
  return quarn_neon_clz16_(a, 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vclz_s16(quarn_int16x4_t a) {
  return quarn_vreinterpret_s16_u16(quarn_vclz_u16(quarn_vreinterpret_u16_s16(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vclzq_s16(quarn_int16x8_t a) {
  return quarn_vreinterpretq_s16_u16(quarn_vclzq_u16(quarn_vreinterpretq_u16_s16(a)));
}

#endif /* !defined(QUARN_ARM_NEON_CLZ_H) */
