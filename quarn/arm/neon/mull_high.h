/* Widening multiply of the upper halves: input lanes N .. 2N-1 widened and
 * multiplied exactly into result lanes 0 .. N-1; the lower halves take no
 * part.  Native builds take 16-bit products from the pmullw/pmulhw halves
 * and 32-bit ones from pmuludq (signed with mull.h's fix-up). */
#if !defined(QUARN_ARM_NEON_MULL_HIGH_H)
#define QUARN_ARM_NEON_MULL_HIGH_H

#include "movl_high.h"
#include "mul.h"
#include "mull.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmull_high_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
  return quarn_vmulq_s16(quarn_vmovl_high_s8(a), quarn_vmovl_high_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmull_high_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi16(_mm_mullo_epi16(a, b), _mm_mulhi_epi16(a, b));
#else
  return quarn_int32x4_from_private(quarn_neon_mull_half_s16_(quarn_int16x8_to_private(a), quarn_int16x8_to_private(b), 1));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmull_high_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return quarn_neon_mul_epi32_(_mm_shuffle_epi32(a, _MM_SHUFFLE(3, 3, 2, 2)), _mm_shuffle_epi32(b, _MM_SHUFFLE(3, 3, 2, 2)));
#else
  return quarn_int64x2_from_private(quarn_neon_mull_half_s32_(quarn_int32x4_to_private(a), quarn_int32x4_to_private(b), 1));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmull_high_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
  return quarn_vmulq_u16(quarn_vmovl_high_u8(a), quarn_vmovl_high_u8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmull_high_u16(quarn_uint16x8_t a, quarn_uint16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi16(_mm_mullo_epi16(a, b), _mm_mulhi_epu16(a, b));
#else
  return quarn_uint32x4_from_private(quarn_neon_mull_half_u16_(quarn_uint16x8_to_private(a), quarn_uint16x8_to_private(b), 1));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmull_high_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_mul_epu32(_mm_unpackhi_epi32(a, a), _mm_unpackhi_epi32(b, b));
#else
  return quarn_uint64x2_from_private(quarn_neon_mull_half_u32_(quarn_uint32x4_to_private(a), quarn_uint32x4_to_private(b), 1));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MULL_HIGH_H) */
