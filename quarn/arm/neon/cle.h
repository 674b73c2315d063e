/* Lane masks of a <= b: all ones where the relation holds, 0 elsewhere,
 * in unsigned lanes of the input's width.  Signed and unsigned lanes
 * compare by their own order; a NaN in either float operand gives 0.
 * SSE2 has only signed compares: unsigned lanes are compared after
 * flipping their top bits.  64-bit integer lanes and the 64-bit float
 * vectors are compared by the portable code on every host. */
#if !defined(QUARN_ARM_NEON_CLE_H)
#define QUARN_ARM_NEON_CLE_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vcle_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_or_si128(_mm_cmplt_epi8(a128, b128), _mm_cmpeq_epi8(a128, b128)));
#else
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a), b_ = quarn_int8x8_to_private(b);
  quarn_uint8x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vcle_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_or_si128(_mm_cmplt_epi16(a128, b128), _mm_cmpeq_epi16(a128, b128)));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), b_ = quarn_int16x4_to_private(b);
  quarn_uint16x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcle_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_or_si128(_mm_cmplt_epi32(a128, b128), _mm_cmpeq_epi32(a128, b128)));
#else
  quarn_int32x2_private a_ = quarn_int32x2_to_private(a), b_ = quarn_int32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint32x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcle_s64(quarn_int64x1_t a, quarn_int64x1_t b) {
  quarn_int64x1_private a_ = quarn_int64x1_to_private(a), b_ = quarn_int64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vcle_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  /* flipping the top bits orders unsigned lanes as signed ones */
  const __m128i bias = _mm_set1_epi8(INT8_MIN);
  __m128i as = _mm_xor_si128(a128, bias), bs = _mm_xor_si128(b128, bias);
  return _mm_movepi64_pi64(_mm_or_si128(_mm_cmplt_epi8(as, bs), _mm_cmpeq_epi8(a128, b128)));
#else
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), b_ = quarn_uint8x8_to_private(b);
  quarn_uint8x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vcle_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  /* flipping the top bits orders unsigned lanes as signed ones */
  const __m128i bias = _mm_set1_epi16(INT16_MIN);
  __m128i as = _mm_xor_si128(a128, bias), bs = _mm_xor_si128(b128, bias);
  return _mm_movepi64_pi64(_mm_or_si128(_mm_cmplt_epi16(as, bs), _mm_cmpeq_epi16(a128, b128)));
#else
  quarn_uint16x4_private a_ = quarn_uint16x4_to_private(a), b_ = quarn_uint16x4_to_private(b);
  quarn_uint16x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcle_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  /* flipping the top bits orders unsigned lanes as signed ones */
  const __m128i bias = _mm_set1_epi32(INT32_MIN);
  __m128i as = _mm_xor_si128(a128, bias), bs = _mm_xor_si128(b128, bias);
  return _mm_movepi64_pi64(_mm_or_si128(_mm_cmplt_epi32(as, bs), _mm_cmpeq_epi32(a128, b128)));
#else
  quarn_uint32x2_private a_ = quarn_uint32x2_to_private(a), b_ = quarn_uint32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint32x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcle_u64(quarn_uint64x1_t a, quarn_uint64x1_t b) {
  quarn_uint64x1_private a_ = quarn_uint64x1_to_private(a), b_ = quarn_uint64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcle_f32(quarn_float32x2_t a, quarn_float32x2_t b) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), b_ = quarn_float32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcle_f64(quarn_float64x1_t a, quarn_float64x1_t b) {
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), b_ = quarn_float64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vcleq_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_or_si128(_mm_cmplt_epi8(a, b), _mm_cmpeq_epi8(a, b));
#else
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), b_ = quarn_int8x16_to_private(b);
  quarn_uint8x16_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vcleq_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_or_si128(_mm_cmplt_epi16(a, b), _mm_cmpeq_epi16(a, b));
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), b_ = quarn_int16x8_to_private(b);
  quarn_uint16x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcleq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_or_si128(_mm_cmplt_epi32(a, b), _mm_cmpeq_epi32(a, b));
#else
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), b_ = quarn_int32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcleq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a), b_ = quarn_int64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vcleq_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* flipping the top bits orders unsigned lanes as signed ones */
  const __m128i bias = _mm_set1_epi8(INT8_MIN);
  __m128i as = _mm_xor_si128(a, bias), bs = _mm_xor_si128(b, bias);
  return _mm_or_si128(_mm_cmplt_epi8(as, bs), _mm_cmpeq_epi8(a, b));
#else
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a), b_ = quarn_uint8x16_to_private(b);
  quarn_uint8x16_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vcleq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* flipping the top bits orders unsigned lanes as signed ones */
  const __m128i bias = _mm_set1_epi16(INT16_MIN);
  __m128i as = _mm_xor_si128(a, bias), bs = _mm_xor_si128(b, bias);
  return _mm_or_si128(_mm_cmplt_epi16(as, bs), _mm_cmpeq_epi16(a, b));
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a), b_ = quarn_uint16x8_to_private(b);
  quarn_uint16x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcleq_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* flipping the top bits orders unsigned lanes as signed ones */
  const __m128i bias = _mm_set1_epi32(INT32_MIN);
  __m128i as = _mm_xor_si128(a, bias), bs = _mm_xor_si128(b, bias);
  return _mm_or_si128(_mm_cmplt_epi32(as, bs), _mm_cmpeq_epi32(a, b));
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), b_ = quarn_uint32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcleq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a), b_ = quarn_uint64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcleq_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_castps_si128(_mm_cmple_ps(a, b));
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcleq_f64(quarn_float64x2_t a, quarn_float64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_castpd_si128(_mm_cmple_pd(a, b));
#else
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), b_ = quarn_float64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);
  return quarn_uint64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_CLE_H) */
