/* vmovl_high: the high half of a 128-bit vector widened to twice the lane
 * width, sign-extended for signed lanes and zero-extended for unsigned
 * ones.  The low half is never read. */
#if !defined(QUARN_ARM_NEON_MOVL_HIGH_H)
#define QUARN_ARM_NEON_MOVL_HIGH_H

#include "types.h"

/* Portable: the whole vector widened, then its upper half taken; GCC
 * makes that one widening move of the high half (sxtl2/uxtl2), which it
 * does not for a widening of the half taken first. */
#define QUARN_VMOVL_HIGH_LANES_(T, W, E, ...)                                    \
  quarn_##W##_private r_;                                                        \
  E w __attribute__((__vector_size__(32))) =                                     \
      __builtin_convertvector(quarn_##T##_to_private(a).values, __typeof__(w));  \
  r_.values = __builtin_shufflevector(w, w, __VA_ARGS__);                        \
  return quarn_##W##_from_private(r_)

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmovl_high_s8(quarn_int8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* each lane beside a copy of itself, then shifted down arithmetically */
  return _mm_srai_epi16(_mm_unpackhi_epi8(a, a), 8);
#else
  QUARN_VMOVL_HIGH_LANES_(int8x16, int16x8, int16_t, 8, 9, 10, 11, 12, 13, 14, 15);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovl_high_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srai_epi32(_mm_unpackhi_epi16(a, a), 16);
#else
  QUARN_VMOVL_HIGH_LANES_(int16x8, int32x4, int32_t, 4, 5, 6, 7);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmovl_high_s32(quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* the sign mask (0 > a) supplies the upper halves */
  return _mm_unpackhi_epi32(a, _mm_cmpgt_epi32(_mm_setzero_si128(), a));
#else
  QUARN_VMOVL_HIGH_LANES_(int32x4, int64x2, int64_t, 2, 3);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmovl_high_u8(quarn_uint8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi8(a, _mm_setzero_si128());
#else
  QUARN_VMOVL_HIGH_LANES_(uint8x16, uint16x8, uint16_t, 8, 9, 10, 11, 12, 13, 14, 15);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovl_high_u16(quarn_uint16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi16(a, _mm_setzero_si128());
#else
  QUARN_VMOVL_HIGH_LANES_(uint16x8, uint32x4, uint32_t, 4, 5, 6, 7);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmovl_high_u32(quarn_uint32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi32(a, _mm_setzero_si128());
#else
  QUARN_VMOVL_HIGH_LANES_(uint32x4, uint64x2, uint64_t, 2, 3);
#endif
}

#undef QUARN_VMOVL_HIGH_LANES_

#endif /* !defined(QUARN_ARM_NEON_MOVL_HIGH_H) */
