/* Unsigned-saturating packs of signed lanes, within each 128-bit lane: the
 * lane's 8 (or 4) narrowed values of a, then those of b.  Every negative
 * value gives 0, a value past the unsigned maximum gives the maximum. */
#if !defined(QUARN_X86_AVX512_PACKUS_H)
#define QUARN_X86_AVX512_PACKUS_H

#include "../sse4.1.h"
#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packus_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  for (int i = 0; i < 4; i++) r_.m128i[i] = _mm_packus_epi16(a_.m128i[i], b_.m128i[i]);
#else
  /* result offsets of the four 128-bit lanes and of b within a lane */
  const int halfway_point = 32, quarter_point = 16, octet_point = 8;
#define QUARN_SAT_U8_(v) QUARN_STATIC_CAST(uint8_t, (v) < 0 ? 0 : (v) > UINT8_MAX ? UINT8_MAX : (v))
  QUARN_VECTORIZE
  for (int i = 0; i < octet_point; i++) {
    r_.u8[i] = QUARN_SAT_U8_(a_.i16[i]);
    r_.u8[i + octet_point] = QUARN_SAT_U8_(b_.i16[i]);
    r_.u8[quarter_point + i] = QUARN_SAT_U8_(a_.i16[octet_point + i]);
    r_.u8[quarter_point + octet_point + i] = QUARN_SAT_U8_(b_.i16[octet_point + i]);
    r_.u8[halfway_point + i] = QUARN_SAT_U8_(a_.i16[quarter_point + i]);
    r_.u8[halfway_point + octet_point + i] = QUARN_SAT_U8_(b_.i16[quarter_point + i]);
    r_.u8[halfway_point + quarter_point + i] = QUARN_SAT_U8_(a_.i16[quarter_point + octet_point + i]);
    r_.u8[halfway_point + quarter_point + octet_point + i] = QUARN_SAT_U8_(b_.i16[quarter_point + octet_point + i]);
  }
#undef QUARN_SAT_U8_
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packus_epi32(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
#if defined(QUARN_NATIVE_SSE2)
  for (int i = 0; i < 4; i++) r_.m128i[i] = quarn_mm_packus_epi32(a_.m128i[i], b_.m128i[i]);
#else
  const int halfway_point = 16, quarter_point = 8, octet_point = 4;
#define QUARN_SAT_U16_(v) QUARN_STATIC_CAST(uint16_t, (v) < 0 ? 0 : (v) > UINT16_MAX ? UINT16_MAX : (v))
  QUARN_VECTORIZE
  for (int i = 0; i < octet_point; i++) {
    r_.u16[i] = QUARN_SAT_U16_(a_.i32[i]);
    r_.u16[i + octet_point] = QUARN_SAT_U16_(b_.i32[i]);
    r_.u16[quarter_point + i] = QUARN_SAT_U16_(a_.i32[octet_point + i]);
    r_.u16[quarter_point + octet_point + i] = QUARN_SAT_U16_(b_.i32[octet_point + i]);
    r_.u16[halfway_point + i] = QUARN_SAT_U16_(a_.i32[quarter_point + i]);
    r_.u16[halfway_point + octet_point + i] = QUARN_SAT_U16_(b_.i32[quarter_point + i]);
    r_.u16[halfway_point + quarter_point + i] = QUARN_SAT_U16_(a_.i32[quarter_point + octet_point + i]);
    r_.u16[halfway_point + quarter_point + octet_point + i] = QUARN_SAT_U16_(b_.i32[quarter_point + octet_point + i]);
  }
#undef QUARN_SAT_U16_
#endif
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_PACKUS_H) */
