/* Signed-to-unsigned saturating narrow: negative lanes give 0, lanes above
 * the narrow unsigned maximum give that maximum, the rest keep their value.
 * Wide lanes are clamped as a whole vector and then cut down; native
 * builds pack 16-bit lanes with the host's unsigned saturating pack. */
#if !defined(QUARN_ARM_NEON_QMOVUN_H)
#define QUARN_ARM_NEON_QMOVUN_H

#include "qmovn.h"

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vqmovunh_s16(int16_t a) {
  return (a < 0) ? 0 : ((a > UINT8_MAX) ? UINT8_MAX : QUARN_STATIC_CAST(uint8_t, a));
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vqmovuns_s32(int32_t a) {
  return (a < 0) ? 0 : ((a > UINT16_MAX) ? UINT16_MAX : QUARN_STATIC_CAST(uint16_t, a));
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vqmovund_s64(int64_t a) {
  return (a < 0) ? 0 : ((a > INT64_C(0xFFFFFFFF)) ? UINT32_MAX : QUARN_STATIC_CAST(uint32_t, a));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vqmovun_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_packus_epi16(a, a));
#else
  quarn_int16x8_private a_ = quarn_neon_clamp_s16_(quarn_int16x8_to_private(a), 0, UINT8_MAX);
  quarn_uint8x8_private r_;

  r_.values = __builtin_convertvector(a_.values, __typeof__(r_.values));
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vqmovun_s32(quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* Negative lanes zeroed, then a signed pack of the lanes moved down by
   * 0x8000 and the bias flipped back: the pack's saturation at 0x7FFF
   * becomes 0xFFFF. */
  __m128i p = _mm_andnot_si128(_mm_srai_epi32(a, 31), a);
  p = _mm_sub_epi32(p, _mm_set1_epi32(0x8000));
  p = _mm_packs_epi32(p, p);
  return _mm_movepi64_pi64(_mm_xor_si128(p, _mm_set1_epi16(INT16_MIN)));
#else
  quarn_int32x4_private a_ = quarn_neon_clamp_s32_(quarn_int32x4_to_private(a), 0, UINT16_MAX);
  quarn_uint16x4_private r_;

  r_.values = __builtin_convertvector(a_.values, __typeof__(r_.values));
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vqmovun_s64(quarn_int64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* The high halves decide: negative gives 0, positive (the value is past
   * 32 bits) all ones, zero keeps the low half. */
  __m128i hi = _mm_shuffle_epi32(a, 0xFD);
  __m128i lo = _mm_shuffle_epi32(a, 0xF8);
  __m128i over = _mm_cmpgt_epi32(hi, _mm_setzero_si128());
  return _mm_movepi64_pi64(_mm_andnot_si128(_mm_srai_epi32(hi, 31), _mm_or_si128(lo, over)));
#else
  quarn_int64x2_private a_ = quarn_neon_clamp_s64_(quarn_int64x2_to_private(a), 0, INT64_C(0xFFFFFFFF));
  quarn_uint32x2_private r_;

  r_.values = __builtin_convertvector(a_.values, __typeof__(r_.values));
  return quarn_uint32x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_QMOVUN_H) */
