/* vmovl_high: the high half of a 128-bit vector widened to twice the lane
 * width, sign-extended for signed lanes and zero-extended for unsigned
 * ones.  The low half is never read. */
#if !defined(QUARN_ARM_NEON_MOVL_HIGH_H)
#define QUARN_ARM_NEON_MOVL_HIGH_H

#include "types.h"

/* Portable: the whole vector widened, then its upper half taken; GCC
 * makes that one widening move of the high half (sxtl2/uxtl2), which it
 * does not for a widening of the half taken first. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmovl_high_s8(quarn_int8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* each lane beside a copy of itself, then shifted down arithmetically */
  return _mm_srai_epi16(_mm_unpackhi_epi8(a, a), 8);
#else
  quarn_int16x8_private r_;
  int16_t w __attribute__((__vector_size__(32))) =
      __builtin_convertvector(quarn_int8x16_to_private(a).values, __typeof__(w));

  r_.values = __builtin_shufflevector(w, w, 8, 9, 10, 11, 12, 13, 14, 15);
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovl_high_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srai_epi32(_mm_unpackhi_epi16(a, a), 16);
#else
  quarn_int32x4_private r_;
  int32_t w __attribute__((__vector_size__(32))) =
      __builtin_convertvector(quarn_int16x8_to_private(a).values, __typeof__(w));

  r_.values = __builtin_shufflevector(w, w, 4, 5, 6, 7);
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmovl_high_s32(quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* the sign mask (0 > a) supplies the upper halves */
  return _mm_unpackhi_epi32(a, _mm_cmpgt_epi32(_mm_setzero_si128(), a));
#else
  quarn_int64x2_private r_;
  int64_t w __attribute__((__vector_size__(32))) =
      __builtin_convertvector(quarn_int32x4_to_private(a).values, __typeof__(w));

  r_.values = __builtin_shufflevector(w, w, 2, 3);
  return quarn_int64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmovl_high_u8(quarn_uint8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi8(a, _mm_setzero_si128());
#else
  quarn_uint16x8_private r_;
  uint16_t w __attribute__((__vector_size__(32))) =
      __builtin_convertvector(quarn_uint8x16_to_private(a).values, __typeof__(w));

  r_.values = __builtin_shufflevector(w, w, 8, 9, 10, 11, 12, 13, 14, 15);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovl_high_u16(quarn_uint16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi16(a, _mm_setzero_si128());
#else
  quarn_uint32x4_private r_;
  uint32_t w __attribute__((__vector_size__(32))) =
      __builtin_convertvector(quarn_uint16x8_to_private(a).values, __typeof__(w));

  r_.values = __builtin_shufflevector(w, w, 4, 5, 6, 7);
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmovl_high_u32(quarn_uint32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi32(a, _mm_setzero_si128());
#else
  quarn_uint64x2_private r_;
  uint64_t w __attribute__((__vector_size__(32))) =
      __builtin_convertvector(quarn_uint32x4_to_private(a).values, __typeof__(w));

  r_.values = __builtin_shufflevector(w, w, 2, 3);
  return quarn_uint64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MOVL_HIGH_H) */
