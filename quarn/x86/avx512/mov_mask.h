/* Lane sign bits to masks: bit i of the result is the top bit of lane i.
 *
 * Only the sign bit counts (a 16-bit lane 0x00FF gives 0); mask bits above
 * the lane count are zero.  The forms gather with the SSE/SSE2 sign masks
 * and join the 128-bit results, low half in the low bits; where the
 * compiler targets AVX-512BW the 512-bit forms gather the whole vector. */
#if !defined(QUARN_X86_AVX512_MOV_MASK_H)
#define QUARN_X86_AVX512_MOV_MASK_H

#include "quarters.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm_movepi8_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask16, quarn_mm_movemask_epi8(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi16_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_x86_movemask_epi16_(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi32_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_ps(quarn_mm_castsi128_ps(a)));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi64_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_pd(quarn_mm_castsi128_pd(a)));
}

/* Wider forms: the forms of half the width on the two halves, the high
 * half's bits shifted up by its lane count (in the mask type, widened
 * first). */
#define QUARN_DEFINE_MOVEPI_MASK_(name, vec, ret_type, mask_type, half, half_fn, half_lanes) \
  QUARN_FUNCTION_ATTRIBUTES ret_type                                                        \
  name(quarn__##vec a) {                                                                    \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a);                               \
    return QUARN_STATIC_CAST(mask_type,                                                     \
        QUARN_STATIC_CAST(mask_type, half_fn(a_.half[0])) |                                 \
        (QUARN_STATIC_CAST(mask_type, half_fn(a_.half[1])) << half_lanes));                 \
  }
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi8_mask, m256i, quarn__mmask32, quarn__mmask32, m128i, quarn_mm_movepi8_mask, 16)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi16_mask, m256i, quarn__mmask16, quarn__mmask16, m128i, quarn_mm_movepi16_mask, 8)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi32_mask, m256i, quarn__mmask8, quarn__mmask8, m128i, quarn_mm_movepi32_mask, 4)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi64_mask, m256i, quarn__mmask8, quarn__mmask8, m128i, quarn_mm_movepi64_mask, 2)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi8_mask_halves_, m512i, uint64_t, quarn__mmask64, m256i, quarn_mm256_movepi8_mask, 32)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi16_mask_halves_, m512i, uint64_t, quarn__mmask32, m256i, quarn_mm256_movepi16_mask, 16)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi32_mask_halves_, m512i, uint64_t, quarn__mmask16, m256i, quarn_mm256_movepi32_mask, 8)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi64_mask_halves_, m512i, uint64_t, quarn__mmask8, m256i, quarn_mm256_movepi64_mask, 4)
#undef QUARN_DEFINE_MOVEPI_MASK_

/* The whole 512-bit vector: the negative lanes as all-ones lanes, gathered
 * at once (see quarters.h). */
#define QUARN_DEFINE_MOVEPI_WHOLE_(name, lane, bits_fn)                      \
  QUARN_FUNCTION_ATTRIBUTES uint64_t                                         \
  name(quarn__m512i a) {                                                     \
    quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;                \
    r_.lane = a_.lane < 0;                                                   \
    return bits_fn(quarn__m512i_from_private(r_));                           \
  }
QUARN_DEFINE_MOVEPI_WHOLE_(quarn_x86_movepi8_mask_whole_, i8, quarn_x86_bits_from_bytes512_)
QUARN_DEFINE_MOVEPI_WHOLE_(quarn_x86_movepi16_mask_whole_, i16, quarn_x86_bits_from_words512_)
QUARN_DEFINE_MOVEPI_WHOLE_(quarn_x86_movepi32_mask_whole_, i32, quarn_x86_bits_from_dwords512_)
QUARN_DEFINE_MOVEPI_WHOLE_(quarn_x86_movepi64_mask_whole_, i64, quarn_x86_bits_from_qwords512_)
#undef QUARN_DEFINE_MOVEPI_WHOLE_

#define QUARN_DEFINE_MOVEPI_MASK512_(name, mask_type, halves_fn, whole_fn)                  \
  QUARN_FUNCTION_ATTRIBUTES mask_type                                                      \
  name(quarn__m512i a) {                                                                   \
    return QUARN_STATIC_CAST(mask_type, quarn_x86_parts_or_whole_mask1_(halves_fn, whole_fn, a)); \
  }
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi8_mask, quarn__mmask64, quarn_x86_movepi8_mask_halves_, quarn_x86_movepi8_mask_whole_)
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi16_mask, quarn__mmask32, quarn_x86_movepi16_mask_halves_, quarn_x86_movepi16_mask_whole_)
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi32_mask, quarn__mmask16, quarn_x86_movepi32_mask_halves_, quarn_x86_movepi32_mask_whole_)
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi64_mask, quarn__mmask8, quarn_x86_movepi64_mask_halves_, quarn_x86_movepi64_mask_whole_)
#undef QUARN_DEFINE_MOVEPI_MASK512_

#endif /* !defined(QUARN_X86_AVX512_MOV_MASK_H) */
