/* Reverse the bits of every byte (1 gives 128, 0x55 gives 0xAA).  The
 * native forms swap bit pairs, pairs of pairs and nibbles with 16-bit
 * shifts; the masks drop the bits those shifts carry across a byte.  The
 * signed forms reinterpret their bytes as unsigned and run those. */
#if !defined(QUARN_ARM_NEON_RBIT_H)
#define QUARN_ARM_NEON_RBIT_H

#include "reinterpret.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vrbitq_u8(quarn_uint8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i v = a, mask;
  mask = _mm_set1_epi8(0x55);
  v = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 1), mask), _mm_andnot_si128(mask, _mm_slli_epi16(v, 1)));
  mask = _mm_set1_epi8(0x33);
  v = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 2), mask), _mm_andnot_si128(mask, _mm_slli_epi16(v, 2)));
  mask = _mm_set1_epi8(0x0F);
  v = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 4), mask), _mm_andnot_si128(mask, _mm_slli_epi16(v, 4)));
  return v;
#else
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 16; i++) {
    uint8_t b = QUARN_STATIC_CAST(uint8_t, (a_.values[i] << 4) | (a_.values[i] >> 4));
    b = QUARN_STATIC_CAST(uint8_t, ((b & 0xCC) >> 2) | ((b & 0x33) << 2));
    r_.values[i] = QUARN_STATIC_CAST(uint8_t, ((b & 0xAA) >> 1) | ((b & 0x55) << 1));
  }
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vrbit_u8(quarn_uint8x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* the 128-bit form on an XMM register: the upper bytes are ignored */
  return _mm_movepi64_pi64(quarn_vrbitq_u8(_mm_movpi64_epi64(a)));
#else
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    uint8_t b = QUARN_STATIC_CAST(uint8_t, (a_.values[i] << 4) | (a_.values[i] >> 4));
    b = QUARN_STATIC_CAST(uint8_t, ((b & 0xCC) >> 2) | ((b & 0x33) << 2));
    r_.values[i] = QUARN_STATIC_CAST(uint8_t, ((b & 0xAA) >> 1) | ((b & 0x55) << 1));
  }
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vrbit_s8(quarn_int8x8_t a) {
  return quarn_vreinterpret_s8_u8(quarn_vrbit_u8(quarn_vreinterpret_u8_s8(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vrbitq_s8(quarn_int8x16_t a) {
  return quarn_vreinterpretq_s8_u8(quarn_vrbitq_u8(quarn_vreinterpretq_u8_s8(a)));
}

#endif /* !defined(QUARN_ARM_NEON_RBIT_H) */
