/* Whole-vector loads: lane i = ptr[i].  ptr needs only the alignment of its
 * lane type; the lanes are copied as bytes, so every bit pattern (NaN
 * payloads, negative zeros) arrives unchanged. */
#if !defined(QUARN_ARM_NEON_LD1_H)
#define QUARN_ARM_NEON_LD1_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vld1_s8(const int8_t *ptr) {
  quarn_int8x8_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vld1_s16(const int16_t *ptr) {
  quarn_int16x4_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vld1_s32(const int32_t *ptr) {
  quarn_int32x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vld1_s64(const int64_t *ptr) {
  quarn_int64x1_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vld1_u8(const uint8_t *ptr) {
  quarn_uint8x8_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vld1_u16(const uint16_t *ptr) {
  quarn_uint16x4_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vld1_u32(const uint32_t *ptr) {
  quarn_uint32x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vld1_u64(const uint64_t *ptr) {
  quarn_uint64x1_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vld1_f32(const quarn_float32 *ptr) {
  quarn_float32x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vld1_f64(const quarn_float64 *ptr) {
  quarn_float64x1_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_float64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vld1q_s8(const int8_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_int8x16_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vld1q_s16(const int16_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_int16x8_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vld1q_s32(const int32_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_int32x4_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vld1q_s64(const int64_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_int64x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vld1q_u8(const uint8_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_uint8x16_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vld1q_u16(const uint16_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_uint16x8_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vld1q_u32(const uint32_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_uint32x4_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vld1q_u64(const uint64_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_REINTERPRET_CAST(const __m128i *, ptr));
#else
  quarn_uint64x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vld1q_f32(const quarn_float32 *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_ps(ptr);
#else
  quarn_float32x4_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_float32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vld1q_f64(const quarn_float64 *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_pd(ptr);
#else
  quarn_float64x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_float64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_LD1_H) */
