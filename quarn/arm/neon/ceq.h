/* Lane masks of a == b: all ones where the lanes are equal, 0 elsewhere,
 * in unsigned lanes of the input's width (the scalar forms return the
 * mask as an integer).  A NaN in either float operand gives 0; +0 and -0
 * are equal.  SSE2 has no 64-bit integer compare, so 64-bit integer lanes
 * and the 64-bit float vectors are compared by the portable code. */
#if !defined(QUARN_ARM_NEON_CEQ_H)
#define QUARN_ARM_NEON_CEQ_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vceqs_f32(quarn_float32_t a, quarn_float32_t b) {
  return (a == b) ? UINT32_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vceqd_f64(quarn_float64_t a, quarn_float64_t b) {
  return (a == b) ? UINT64_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vceqd_s64(int64_t a, int64_t b) {
  return (a == b) ? UINT64_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vceqd_u64(uint64_t a, uint64_t b) {
  return (a == b) ? UINT64_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vceq_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_cmpeq_epi8(a128, b128));
#else
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a), b_ = quarn_int8x8_to_private(b);
  quarn_uint8x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vceq_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_cmpeq_epi16(a128, b128));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), b_ = quarn_int16x4_to_private(b);
  quarn_uint16x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vceq_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_cmpeq_epi32(a128, b128));
#else
  quarn_int32x2_private a_ = quarn_int32x2_to_private(a), b_ = quarn_int32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint32x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceq_s64(quarn_int64x1_t a, quarn_int64x1_t b) {
  quarn_int64x1_private a_ = quarn_int64x1_to_private(a), b_ = quarn_int64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vceq_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_cmpeq_epi8(a128, b128));
#else
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), b_ = quarn_uint8x8_to_private(b);
  quarn_uint8x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vceq_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_cmpeq_epi16(a128, b128));
#else
  quarn_uint16x4_private a_ = quarn_uint16x4_to_private(a), b_ = quarn_uint16x4_to_private(b);
  quarn_uint16x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vceq_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_movepi64_pi64(_mm_cmpeq_epi32(a128, b128));
#else
  quarn_uint32x2_private a_ = quarn_uint32x2_to_private(a), b_ = quarn_uint32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint32x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceq_u64(quarn_uint64x1_t a, quarn_uint64x1_t b) {
  quarn_uint64x1_private a_ = quarn_uint64x1_to_private(a), b_ = quarn_uint64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vceq_f32(quarn_float32x2_t a, quarn_float32x2_t b) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), b_ = quarn_float32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vceq_f64(quarn_float64x1_t a, quarn_float64x1_t b) {
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), b_ = quarn_float64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vceqq_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi8(a, b);
#else
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), b_ = quarn_int8x16_to_private(b);
  quarn_uint8x16_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vceqq_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi16(a, b);
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), b_ = quarn_int16x8_to_private(b);
  quarn_uint16x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vceqq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi32(a, b);
#else
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), b_ = quarn_int32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a), b_ = quarn_int64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vceqq_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi8(a, b);
#else
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a), b_ = quarn_uint8x16_to_private(b);
  quarn_uint8x16_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vceqq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi16(a, b);
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a), b_ = quarn_uint16x8_to_private(b);
  quarn_uint16x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vceqq_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cmpeq_epi32(a, b);
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), b_ = quarn_uint32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a), b_ = quarn_uint64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vceqq_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_castps_si128(_mm_cmpeq_ps(a, b));
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vceqq_f64(quarn_float64x2_t a, quarn_float64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_castpd_si128(_mm_cmpeq_pd(a, b));
#else
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), b_ = quarn_float64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
  return quarn_uint64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_CEQ_H) */
