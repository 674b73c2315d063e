/* vtst: a lane becomes all ones when a & b is nonzero in it, else 0; the
 * signed and unsigned forms do the same bit work.  SSE2 cannot test for
 * "any bit set", so the native path compares a & b with zero and inverts;
 * with no 64-bit compare on SSE2, 64-bit lanes stay portable. */
#if !defined(QUARN_ARM_NEON_TST_H)
#define QUARN_ARM_NEON_TST_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtst_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi8(_mm_and_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)),
                                 _mm_setzero_si128());
  return _mm_movepi64_pi64(_mm_xor_si128(clear, _mm_cmpeq_epi8(clear, clear)));
#else
  quarn_int8x8_private a_ = quarn_int8x8_to_private(a), b_ = quarn_int8x8_to_private(b);
  quarn_uint8x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vtst_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi16(_mm_and_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)),
                                 _mm_setzero_si128());
  return _mm_movepi64_pi64(_mm_xor_si128(clear, _mm_cmpeq_epi16(clear, clear)));
#else
  quarn_int16x4_private a_ = quarn_int16x4_to_private(a), b_ = quarn_int16x4_to_private(b);
  quarn_uint16x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vtst_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)),
                                 _mm_setzero_si128());
  return _mm_movepi64_pi64(_mm_xor_si128(clear, _mm_cmpeq_epi32(clear, clear)));
#else
  quarn_int32x2_private a_ = quarn_int32x2_to_private(a), b_ = quarn_int32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint32x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vtst_s64(quarn_int64x1_t a, quarn_int64x1_t b) {
  quarn_int64x1_private a_ = quarn_int64x1_to_private(a), b_ = quarn_int64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtst_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi8(_mm_and_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)),
                                 _mm_setzero_si128());
  return _mm_movepi64_pi64(_mm_xor_si128(clear, _mm_cmpeq_epi8(clear, clear)));
#else
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), b_ = quarn_uint8x8_to_private(b);
  quarn_uint8x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint8x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vtst_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi16(_mm_and_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)),
                                 _mm_setzero_si128());
  return _mm_movepi64_pi64(_mm_xor_si128(clear, _mm_cmpeq_epi16(clear, clear)));
#else
  quarn_uint16x4_private a_ = quarn_uint16x4_to_private(a), b_ = quarn_uint16x4_to_private(b);
  quarn_uint16x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vtst_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)),
                                 _mm_setzero_si128());
  return _mm_movepi64_pi64(_mm_xor_si128(clear, _mm_cmpeq_epi32(clear, clear)));
#else
  quarn_uint32x2_private a_ = quarn_uint32x2_to_private(a), b_ = quarn_uint32x2_to_private(b);
  quarn_uint32x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint32x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vtst_u64(quarn_uint64x1_t a, quarn_uint64x1_t b) {
  quarn_uint64x1_private a_ = quarn_uint64x1_to_private(a), b_ = quarn_uint64x1_to_private(b);
  quarn_uint64x1_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vtstq_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi8(_mm_and_si128(a, b), _mm_setzero_si128());
  return _mm_xor_si128(clear, _mm_cmpeq_epi8(clear, clear));
#else
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a), b_ = quarn_int8x16_to_private(b);
  quarn_uint8x16_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vtstq_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi16(_mm_and_si128(a, b), _mm_setzero_si128());
  return _mm_xor_si128(clear, _mm_cmpeq_epi16(clear, clear));
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), b_ = quarn_int16x8_to_private(b);
  quarn_uint16x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vtstq_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(a, b), _mm_setzero_si128());
  return _mm_xor_si128(clear, _mm_cmpeq_epi32(clear, clear));
#else
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), b_ = quarn_int32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vtstq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a), b_ = quarn_int64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint64x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vtstq_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi8(_mm_and_si128(a, b), _mm_setzero_si128());
  return _mm_xor_si128(clear, _mm_cmpeq_epi8(clear, clear));
#else
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a), b_ = quarn_uint8x16_to_private(b);
  quarn_uint8x16_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vtstq_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi16(_mm_and_si128(a, b), _mm_setzero_si128());
  return _mm_xor_si128(clear, _mm_cmpeq_epi16(clear, clear));
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a), b_ = quarn_uint16x8_to_private(b);
  quarn_uint16x8_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vtstq_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(a, b), _mm_setzero_si128());
  return _mm_xor_si128(clear, _mm_cmpeq_epi32(clear, clear));
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), b_ = quarn_uint32x4_to_private(b);
  quarn_uint32x4_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vtstq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a), b_ = quarn_uint64x2_to_private(b);
  quarn_uint64x2_private r_;

  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);
  return quarn_uint64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_TST_H) */
