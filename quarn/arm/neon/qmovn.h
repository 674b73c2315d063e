/* Saturating narrow to half width: signed lanes clamped to the narrow
 * signed range (-586 gives -128 in a byte), unsigned lanes limited to the
 * narrow unsigned maximum (1088 gives 255).  Native builds pack 16-bit
 * lanes with the host's saturating packs and clamp wider lanes as a whole
 * vector before cutting them down. */
#if !defined(QUARN_ARM_NEON_QMOVN_H)
#define QUARN_ARM_NEON_QMOVN_H

#include "movn.h"

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vqmovnh_s16(int16_t a) {
  return (a > INT8_MAX) ? INT8_MAX : ((a < INT8_MIN) ? INT8_MIN : QUARN_STATIC_CAST(int8_t, a));
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vqmovns_s32(int32_t a) {
  return (a > INT16_MAX) ? INT16_MAX : ((a < INT16_MIN) ? INT16_MIN : QUARN_STATIC_CAST(int16_t, a));
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqmovnd_s64(int64_t a) {
  return (a > INT32_MAX) ? INT32_MAX : ((a < INT32_MIN) ? INT32_MIN : QUARN_STATIC_CAST(int32_t, a));
}

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vqmovnh_u16(uint16_t a) {
  return (a > UINT8_MAX) ? UINT8_MAX : QUARN_STATIC_CAST(uint8_t, a);
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vqmovns_u32(uint32_t a) {
  return (a > UINT16_MAX) ? UINT16_MAX : QUARN_STATIC_CAST(uint16_t, a);
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vqmovnd_u64(uint64_t a) {
  return (a > UINT32_MAX) ? UINT32_MAX : QUARN_STATIC_CAST(uint32_t, a);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vqmovn_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_packs_epi16(a, a));
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a);
  quarn_int8x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = quarn_vqmovnh_s16(a_.values[i]);
  }
  return quarn_int8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vqmovn_s32(quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_packs_epi32(a, a));
#else
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a);
  quarn_int16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = quarn_vqmovns_s32(a_.values[i]);
  }
  return quarn_int16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vqmovn_s64(quarn_int64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* compare and select on the whole vector, then keep the low halves */
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a);
  __typeof__(a_.values) hi = (a_.values > INT32_MAX), lo = (a_.values < INT32_MIN);
  a_.values = (a_.values & ~hi) | (INT32_MAX & hi);
  a_.values = (a_.values & ~lo) | (INT32_MIN & lo);
  return quarn_vmovn_s64(quarn_int64x2_from_private(a_));
#else
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a);
  quarn_int32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = quarn_vqmovnd_s64(a_.values[i]);
  }
  return quarn_int32x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vqmovn_u16(quarn_uint16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* min(a, 255) as a - (a -sat 255); the lanes then pack exactly */
  __m128i m = _mm_sub_epi16(a, _mm_subs_epu16(a, _mm_set1_epi16(0xFF)));
  return _mm_movepi64_pi64(_mm_packus_epi16(m, m));
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a);
  quarn_uint8x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = quarn_vqmovnh_u16(a_.values[i]);
  }
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vqmovn_u32(quarn_uint32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a);
  __typeof__(a_.values) hi = QUARN_REINTERPRET_CAST(__typeof__(a_.values), a_.values > UINT16_MAX);
  a_.values = (a_.values & ~hi) | (UINT16_MAX & hi);
  return quarn_vmovn_u32(quarn_uint32x4_from_private(a_));
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a);
  quarn_uint16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = quarn_vqmovns_u32(a_.values[i]);
  }
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vqmovn_u64(quarn_uint64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a);
  __typeof__(a_.values) hi = QUARN_REINTERPRET_CAST(__typeof__(a_.values), a_.values > UINT32_MAX);
  a_.values = (a_.values & ~hi) | (UINT32_MAX & hi);
  return quarn_vmovn_u64(quarn_uint64x2_from_private(a_));
#else
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a);
  quarn_uint32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = quarn_vqmovnd_u64(a_.values[i]);
  }
  return quarn_uint32x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_QMOVN_H) */
