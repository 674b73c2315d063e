/* Whole-vector loads: lane i = ptr[i].  ptr needs only the alignment of its
 * lane type; the lanes are copied as bytes, so every bit pattern (NaN
 * payloads, negative zeros) arrives unchanged. */
#if !defined(QUARN_ARM_NEON_LD1_H)
#define QUARN_ARM_NEON_LD1_H

#include "types.h"

/* 64-bit loads: always the byte copy. */
#define QUARN_DEFINE_VLD1_(name, E, T)     \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t  \
  name(const E *ptr) {                     \
    quarn_##T##_private r_;                \
    memcpy(&r_, ptr, sizeof(r_));          \
    return quarn_##T##_from_private(r_);   \
  }
/* Each expansion copies sizeof(r_) bytes, the size of the 64-bit private view, so ptr must reach
   that many readable bytes: eight int8_t lanes here, two lanes for the 32-bit forms and one for
   the 64-bit forms. The bytes fill the private view, which is then turned into the public type. */
QUARN_DEFINE_VLD1_(quarn_vld1_s8, int8_t, int8x8)
QUARN_DEFINE_VLD1_(quarn_vld1_s16, int16_t, int16x4)
QUARN_DEFINE_VLD1_(quarn_vld1_s32, int32_t, int32x2)
QUARN_DEFINE_VLD1_(quarn_vld1_s64, int64_t, int64x1)
QUARN_DEFINE_VLD1_(quarn_vld1_u8, uint8_t, uint8x8)
QUARN_DEFINE_VLD1_(quarn_vld1_u16, uint16_t, uint16x4)
QUARN_DEFINE_VLD1_(quarn_vld1_u32, uint32_t, uint32x2)
QUARN_DEFINE_VLD1_(quarn_vld1_u64, uint64_t, uint64x1)
QUARN_DEFINE_VLD1_(quarn_vld1_f32, quarn_float32, float32x2)
QUARN_DEFINE_VLD1_(quarn_vld1_f64, quarn_float64, float64x1)
#undef QUARN_DEFINE_VLD1_

/* 128-bit loads: the host's unaligned load where there is one. */

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vld1q_s8(const int8_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  /* _mm_loadu_si128 takes any alignment and reads the 16 bytes as they lie, lane 0 from ptr[0];
     going through const void * turns the element pointer into a const __m128i pointer without a
     direct cast between unrelated pointer types. */
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  /* Without SSE2 the private view is filled by memcpy, which also takes any alignment, and
     converted to the public type. */
  quarn_int8x16_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vld1q_s16(const int16_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  /* The same untyped 128-bit load serves every integer width, since __m128i carries no lane type;
     only the later reads decide whether the 16 bytes are eight 16-bit lanes or sixteen bytes. */
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  quarn_int16x8_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vld1q_s32(const int32_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  quarn_int32x4_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vld1q_s64(const int64_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  quarn_int64x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_int64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vld1q_u8(const uint8_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  quarn_uint8x16_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vld1q_u16(const uint16_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  quarn_uint16x8_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vld1q_u32(const uint32_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  quarn_uint32x4_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vld1q_u64(const uint64_t *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_loadu_si128(QUARN_STATIC_CAST(const __m128i *, QUARN_STATIC_CAST(const void *, ptr)));
#else
  quarn_uint64x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_uint64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vld1q_f32(const quarn_float32 *ptr) {
#if defined(QUARN_NATIVE_SSE2)
  /* Float lanes use the typed unaligned load _mm_loadu_ps for four 32-bit lanes, with ptr passed
     without a cast. */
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
  /* _mm_loadu_pd likewise reads two 64-bit lanes from any alignment. */
  return _mm_loadu_pd(ptr);
#else
  /* The portable form copies sizeof(r_) bytes, two 64-bit lanes' worth, into the private view. */
  quarn_float64x2_private r_;
  memcpy(&r_, ptr, sizeof(r_));
  return quarn_float64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_LD1_H) */
