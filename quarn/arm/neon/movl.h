/* Widening moves: every lane of a 64-bit vector extended to twice its width,
 * by sign extension for signed lanes and zero extension for unsigned ones.
 * The wide lane always holds the narrow value exactly.  On SSE2 hosts the
 * 64-bit input is moved into an XMM register (no MMX state is touched). */
#if !defined(QUARN_ARM_NEON_MOVL_H)
#define QUARN_ARM_NEON_MOVL_H

#include "types.h"

/* Each lane converted to the wide lane type: the C conversion extends as
 * the lane's signedness asks. */
#define QUARN_VMOVL_LANES_(T, W, N)                        \
  quarn_##T##_private a_ = quarn_##T##_to_private(a);      \
  quarn_##W##_private r_;                                  \
  QUARN_VECTORIZE                                          \
  for (int i = 0; i < N; i++) {                            \
    r_.values[i] = a_.values[i];                           \
  }                                                        \
  return quarn_##W##_from_private(r_)

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmovl_s8(quarn_int8x8_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a128 = _mm_movpi64_epi64(a);
  /* each lane beside a copy of itself, then shifted down arithmetically */
  return _mm_srai_epi16(_mm_unpacklo_epi8(a128, a128), 8);
#else
  quarn_int8x16_private a_ = quarn_int8x8_to_lower_private_(quarn_int8x8_to_private(a));
  quarn_int16x8_private r_;
  QUARN_WIDEN_HALF(r_.values, a_.values, 0);
  return quarn_int16x8_from_private(r_);
#endif
}

/* From SSE4.1 on the compilers make the lane loops of vmovl_s16, vmovl_s32
 * and vmovl_u32 one pmovsx/pmovzx; the SSE2 forms stand in below that. */
QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovl_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a128 = _mm_movpi64_epi64(a);
  return _mm_srai_epi32(_mm_unpacklo_epi16(a128, a128), 16);
#else
  QUARN_VMOVL_LANES_(int16x4, int32x4, 4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmovl_s32(quarn_int32x2_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a128 = _mm_movpi64_epi64(a);
  /* the sign mask (0 > a) supplies the upper halves */
  return _mm_unpacklo_epi32(a128, _mm_cmpgt_epi32(_mm_setzero_si128(), a128));
#else
  QUARN_VMOVL_LANES_(int32x2, int64x2, 2);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmovl_u8(quarn_uint8x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a);
  /* zeros supply the upper halves */
  return _mm_unpacklo_epi8(a128, _mm_setzero_si128());
#else
  QUARN_VMOVL_LANES_(uint8x8, uint16x8, 8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovl_u16(quarn_uint16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a);
  return _mm_unpacklo_epi16(a128, _mm_setzero_si128());
#else
  QUARN_VMOVL_LANES_(uint16x4, uint32x4, 4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmovl_u32(quarn_uint32x2_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a128 = _mm_movpi64_epi64(a);
  return _mm_unpacklo_epi32(a128, _mm_setzero_si128());
#else
  QUARN_VMOVL_LANES_(uint32x2, uint64x2, 2);
#endif
}

#undef QUARN_VMOVL_LANES_

#endif /* !defined(QUARN_ARM_NEON_MOVL_H) */
