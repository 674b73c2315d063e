/* 8-bit dot products: each 32-bit lane i adds the four products of lanes
 * 4i .. 4i+3 of a and b, widened first (sign extension for s32, zero
 * extension for u32).  The four-product sum is exact (at most 4 x 65025);
 * only the add into r wraps modulo 2 to the 32. */
#if !defined(QUARN_ARM_NEON_DOT_H)
#define QUARN_ARM_NEON_DOT_H

#include "add.h"
#include "get_high.h"
#include "get_low.h"
#include "mull.h"
#include "padd.h"
#include "paddl.h"

#if defined(QUARN_NATIVE_SSE2)
/* SSE2: pmaddwd of the even bytes and of the odd bytes, each widened in
 * place to 16 bits, gives every 32-bit lane two of its four products.
 * Signed even bytes skip the widening: shifted into the high byte of each
 * word they multiply to 65536 times their product, so pmulhw leaves the
 * exact product and pmaddwd by ones sums the pairs; that saves two shifts,
 * which x86 cores run on fewer ports than multiplies. */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_dot_epi8_(__m128i a, __m128i b, int is_signed) {
  __m128i even, odd;

  if (is_signed) {
    even = _mm_madd_epi16(_mm_mulhi_epi16(_mm_slli_epi16(a, 8), _mm_slli_epi16(b, 8)), _mm_set1_epi16(1));
    odd = _mm_madd_epi16(_mm_srai_epi16(a, 8), _mm_srai_epi16(b, 8));
  } else {
    even = _mm_madd_epi16(_mm_and_si128(a, _mm_set1_epi16(0xFF)), _mm_and_si128(b, _mm_set1_epi16(0xFF)));
    odd = _mm_madd_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
  }
  return _mm_add_epi32(even, odd);
}
#else
/* The sixteen exact 16-bit products, each half's summed by pairs into
 * 32-bit lanes (paddl) and adjacent pair sums added to finish each group
 * of four.  The 64-bit forms sum their eight products the same way with
 * padd. */
#define QUARN_DEFINE_NEON_DOT_GROUPS_(name, T, P, W, mull, paddl)              \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                    \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                   \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), b_ = quarn_##T##_to_private(b); \
    quarn_##W##_private lo_ = quarn_##W##_to_private(paddl(quarn_##P##_from_private(mull(a_, b_, 0)))), \
                        hi_ = quarn_##W##_to_private(paddl(quarn_##P##_from_private(mull(a_, b_, 1)))); \
    lo_.values = __builtin_shufflevector(lo_.values, hi_.values, 0, 2, 4, 6) + \
                 __builtin_shufflevector(lo_.values, hi_.values, 1, 3, 5, 7);  \
    return quarn_##W##_from_private(lo_);                                    \
  }
QUARN_DEFINE_NEON_DOT_GROUPS_(quarn_neon_dot_groups_s32_, int8x16, int16x8, int32x4, quarn_neon_mull_half_s8_,
                              quarn_vpaddlq_s16)
QUARN_DEFINE_NEON_DOT_GROUPS_(quarn_neon_dot_groups_u32_, uint8x16, uint16x8, uint32x4, quarn_neon_mull_half_u8_,
                              quarn_vpaddlq_u16)
#undef QUARN_DEFINE_NEON_DOT_GROUPS_
#endif

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vdot_s32(quarn_int32x2_t r, quarn_int8x8_t a, quarn_int8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_add_epi32(_mm_movpi64_epi64(r),
      quarn_neon_dot_epi8_(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b), 1)));
#else
  quarn_int32x4_t pairs = quarn_vpaddlq_s16(quarn_vmull_s8(a, b));
  return quarn_vadd_s32(r, quarn_vpadd_s32(quarn_vget_low_s32(pairs), quarn_vget_high_s32(pairs)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vdot_u32(quarn_uint32x2_t r, quarn_uint8x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_add_epi32(_mm_movpi64_epi64(r),
      quarn_neon_dot_epi8_(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b), 0)));
#else
  quarn_uint32x4_t pairs = quarn_vpaddlq_u16(quarn_vmull_u8(a, b));
  return quarn_vadd_u32(r, quarn_vpadd_u32(quarn_vget_low_u32(pairs), quarn_vget_high_u32(pairs)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vdotq_s32(quarn_int32x4_t r, quarn_int8x16_t a, quarn_int8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_epi32(r, quarn_neon_dot_epi8_(a, b, 1));
#else
  return quarn_vaddq_s32(r, quarn_neon_dot_groups_s32_(a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vdotq_u32(quarn_uint32x4_t r, quarn_uint8x16_t a, quarn_uint8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_add_epi32(r, quarn_neon_dot_epi8_(a, b, 0));
#else
  return quarn_vaddq_u32(r, quarn_neon_dot_groups_u32_(a, b));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_DOT_H) */
