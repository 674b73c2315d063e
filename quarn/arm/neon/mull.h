/* Widening multiply: both 64-bit inputs widened (sign or zero extension),
 * then multiplied in the wide lanes, which always hold the exact product
 * (-128 x -128 is 16384, INT32_MIN x INT32_MIN is 2 to the 62).  Native
 * builds take the low and high product halves of 16-bit lanes and
 * interleave them (unsigned ones only below SSE4.1, which zero-extends
 * and multiplies in two), and multiply 32-bit lanes with pmuludq. */
#if !defined(QUARN_ARM_NEON_MULL_H)
#define QUARN_ARM_NEON_MULL_H

#include "movl.h"
#include "mul.h"

#if defined(QUARN_NATIVE_SSE2_ONLY)
/* Signed 32x32->64 products of lanes 0 and 2 (each doubled into lanes 1
 * and 3) without SSE4.1's pmuldq: the unsigned product, less b (a) times
 * 2 to the 32 where a (b) is negative; only the high halves change. */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_mul_epi32_(__m128i a2, __m128i b2) {
  __m128i fix = _mm_add_epi32(_mm_and_si128(_mm_srai_epi32(a2, 31), b2),
                              _mm_and_si128(_mm_srai_epi32(b2, 31), a2));
  return _mm_sub_epi64(_mm_mul_epu32(a2, b2), _mm_slli_epi64(fix, 32));
}
#endif

/* The widening products of one half of two 128-bit vectors (the lower, or
 * with high the upper), one smull/umull or smull2/umull2 (pmuldq or
 * pmuludq and a shuffle on x86).  A 64-bit operand comes in as the lower
 * half of an unspecified 128-bit vector. */
#define QUARN_DEFINE_NEON_MULL_HALF_(name, W, T)                             \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_private                               \
  name(quarn_##T##_private a_, quarn_##T##_private b_, int high) {            \
    quarn_##W##_private r_;                                                   \
    QUARN_WIDENING_MUL_HALF(r_.values, a_.values, b_.values, high);           \
    return r_;                                                                \
  }

QUARN_DEFINE_NEON_MULL_HALF_(quarn_neon_mull_half_s8_, int16x8, int8x16)
QUARN_DEFINE_NEON_MULL_HALF_(quarn_neon_mull_half_s16_, int32x4, int16x8)
QUARN_DEFINE_NEON_MULL_HALF_(quarn_neon_mull_half_s32_, int64x2, int32x4)
QUARN_DEFINE_NEON_MULL_HALF_(quarn_neon_mull_half_u8_, uint16x8, uint8x16)
QUARN_DEFINE_NEON_MULL_HALF_(quarn_neon_mull_half_u16_, uint32x4, uint16x8)
QUARN_DEFINE_NEON_MULL_HALF_(quarn_neon_mull_half_u32_, uint64x2, uint32x4)

#undef QUARN_DEFINE_NEON_MULL_HALF_

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmull_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmulq_s16(quarn_vmovl_s8(a), quarn_vmovl_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmull_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_unpacklo_epi16(_mm_mullo_epi16(a128, b128), _mm_mulhi_epi16(a128, b128));
#else
  return quarn_int32x4_from_private(quarn_neon_mull_half_s16_(
      quarn_int16x4_to_lower_private_(quarn_int16x4_to_private(a)),
      quarn_int16x4_to_lower_private_(quarn_int16x4_to_private(b)), 0));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmull_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return quarn_neon_mul_epi32_(_mm_shuffle_epi32(a128, _MM_SHUFFLE(1, 1, 0, 0)), _mm_shuffle_epi32(b128, _MM_SHUFFLE(1, 1, 0, 0)));
#else
  return quarn_int64x2_from_private(quarn_neon_mull_half_s32_(
      quarn_int32x2_to_lower_private_(quarn_int32x2_to_private(a)),
      quarn_int32x2_to_lower_private_(quarn_int32x2_to_private(b)), 0));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmull_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmulq_u16(quarn_vmovl_u8(a), quarn_vmovl_u8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmull_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_unpacklo_epi16(_mm_mullo_epi16(a128, b128), _mm_mulhi_epu16(a128, b128));
#else
  return quarn_vmulq_u32(quarn_vmovl_u16(a), quarn_vmovl_u16(b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmull_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i a128 = _mm_movpi64_epi64(a), b128 = _mm_movpi64_epi64(b);
  return _mm_mul_epu32(_mm_unpacklo_epi32(a128, a128), _mm_unpacklo_epi32(b128, b128));
#else
  return quarn_uint64x2_from_private(quarn_neon_mull_half_u32_(
      quarn_uint32x2_to_lower_private_(quarn_uint32x2_to_private(a)),
      quarn_uint32x2_to_lower_private_(quarn_uint32x2_to_private(b)), 0));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MULL_H) */
