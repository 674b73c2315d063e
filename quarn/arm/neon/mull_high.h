/* Widening multiply of the upper halves: input lanes N .. 2N-1 widened and
 * multiplied exactly into result lanes 0 .. N-1; the lower halves take no
 * part. */
#if !defined(QUARN_ARM_NEON_MULL_HIGH_H)
#define QUARN_ARM_NEON_MULL_HIGH_H

#include "movl_high.h"
#include "mul.h"
#include "mull.h"

/* 16- and 32-bit lanes: a lane loop of plain widened products over the
 * upper lanes, which compilers turn into one widening multiply of the high
 * halves (smull2/umull2 on AArch64); the wide type holds every product,
 * and unsigned 16-bit lanes multiply as uint32_t, clear of int promotion.
 * Native builds take the 16-bit products from pmullw/pmulhw halves and
 * the 32-bit ones from pmuludq (signed with mull.h's fix-up). */
#define QUARN_DEFINE_NEON_MULL_HIGH_(name, W, T, N, WT)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                     \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                    \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                       \
                        b_ = quarn_##T##_to_private(b);                       \
    quarn_##W##_private r_;                                                   \
    QUARN_VECTORIZE                                                           \
    for (int i = 0; i < N; i++) {                                             \
      r_.values[i] = QUARN_STATIC_CAST(WT, QUARN_STATIC_CAST(WT, a_.values[N + i]) * \
                                           QUARN_STATIC_CAST(WT, b_.values[N + i])); \
    }                                                                         \
    return quarn_##W##_from_private(r_);                                      \
  }

QUARN_DEFINE_NEON_MULL_HIGH_(quarn_neon_mull_high_s16_, int32x4, int16x8, 4, int32_t)
QUARN_DEFINE_NEON_MULL_HIGH_(quarn_neon_mull_high_s32_, int64x2, int32x4, 2, int64_t)
QUARN_DEFINE_NEON_MULL_HIGH_(quarn_neon_mull_high_u16_, uint32x4, uint16x8, 4, uint32_t)
QUARN_DEFINE_NEON_MULL_HIGH_(quarn_neon_mull_high_u32_, uint64x2, uint32x4, 2, uint64_t)

#undef QUARN_DEFINE_NEON_MULL_HIGH_

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmull_high_s8(quarn_int8x16_t a, quarn_int8x16_t b) {
  return quarn_vmulq_s16(quarn_vmovl_high_s8(a), quarn_vmovl_high_s8(b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmull_high_s16(quarn_int16x8_t a, quarn_int16x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpackhi_epi16(_mm_mullo_epi16(a, b), _mm_mulhi_epi16(a, b));
#else
  return quarn_neon_mull_high_s16_(a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vmull_high_s32(quarn_int32x4_t a, quarn_int32x4_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return quarn_neon_mul_epi32_(_mm_unpackhi_epi32(a, a), _mm_unpackhi_epi32(b, b));
#else
  return quarn_neon_mull_high_s32_(a, b);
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
  return quarn_neon_mull_high_u16_(a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vmull_high_u32(quarn_uint32x4_t a, quarn_uint32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_mul_epu32(_mm_unpackhi_epi32(a, a), _mm_unpackhi_epi32(b, b));
#else
  return quarn_neon_mull_high_u32_(a, b);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MULL_HIGH_H) */
