/* Lane sign bits to masks: bit i of the result is the top bit of lane i.
 *
 * Only the sign bit counts (a 16-bit lane 0x00FF gives 0); mask bits above
 * the lane count are zero.  The native forms gather with the SSE/SSE2 sign
 * masks and join the 128-bit results, low half in the low bits. */
#if !defined(QUARN_X86_AVX512_MOV_MASK_H)
#define QUARN_X86_AVX512_MOV_MASK_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm_movepi8_mask(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(quarn__mmask16, quarn_mm_movemask_epi8(a));
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a);
  quarn__mmask16 r = 0;
  for (size_t i = 0; i < sizeof(a_.i8) / sizeof(a_.i8[0]); i++) {
    r |= QUARN_STATIC_CAST(quarn__mmask16, (a_.i8[i] < 0) << i);
  }
  return r;
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi16_mask(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  /* Lane i's sign is that of its high byte, bit 2i+1 of the byte gather;
   * fold the odd bits down into one byte. */
  uint32_t r = QUARN_STATIC_CAST(uint32_t, quarn_mm_movemask_epi8(a));
  r = (r >> 1) & 0x5555;
  r = (r | (r >> 1)) & 0x3333;
  r = r | (r >> 2);
  r = (r & 0xf) | ((r >> 4) & 0xf0);
  return QUARN_STATIC_CAST(quarn__mmask8, r);
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a);
  quarn__mmask8 r = 0;
  for (size_t i = 0; i < sizeof(a_.i16) / sizeof(a_.i16[0]); i++) {
    r |= QUARN_STATIC_CAST(quarn__mmask8, (a_.i16[i] < 0) << i);
  }
  return r;
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi32_mask(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_ps(_mm_castsi128_ps(a)));
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a);
  quarn__mmask8 r = 0;
  for (size_t i = 0; i < sizeof(a_.i32) / sizeof(a_.i32[0]); i++) {
    r |= QUARN_STATIC_CAST(quarn__mmask8, (a_.i32[i] < 0) << i);
  }
  return r;
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi64_mask(quarn__m128i a) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_pd(_mm_castsi128_pd(a)));
#else
  quarn__m128i_private a_ = quarn__m128i_to_private(a);
  quarn__mmask8 r = 0;
  for (size_t i = 0; i < sizeof(a_.i64) / sizeof(a_.i64[0]); i++) {
    r |= QUARN_STATIC_CAST(quarn__mmask8, (a_.i64[i] < 0) << i);
  }
  return r;
#endif
}

/* Wider forms.  Native: the forms of half the width on the two halves, the
 * high half's bits shifted up by its lane count (in the mask type, widened
 * first).  Portable: one loop over every lane of the width. */
#if defined(QUARN_NATIVE_SSE2)
#define QUARN_DEFINE_MOVEPI_MASK_(name, vec, mask_type, view, half, half_fn, half_lanes) \
  QUARN_FUNCTION_ATTRIBUTES mask_type                                                     \
  name(quarn__##vec a) {                                                                  \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a);                             \
    return QUARN_STATIC_CAST(mask_type,                                                   \
        QUARN_STATIC_CAST(mask_type, half_fn(a_.half[0])) |                               \
        (QUARN_STATIC_CAST(mask_type, half_fn(a_.half[1])) << half_lanes));               \
  }
#else
#define QUARN_DEFINE_MOVEPI_MASK_(name, vec, mask_type, view, half, half_fn, half_lanes) \
  QUARN_FUNCTION_ATTRIBUTES mask_type                                                     \
  name(quarn__##vec a) {                                                                  \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a);                             \
    mask_type r = 0;                                                                      \
    for (size_t i = 0; i < sizeof(a_.view) / sizeof(a_.view[0]); i++) {                  \
      r |= QUARN_STATIC_CAST(mask_type, QUARN_STATIC_CAST(mask_type, a_.view[i] < 0) << i); \
    }                                                                                     \
    return r;                                                                             \
  }
#endif
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi8_mask, m256i, quarn__mmask32, i8, m128i, quarn_mm_movepi8_mask, 16)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi16_mask, m256i, quarn__mmask16, i16, m128i, quarn_mm_movepi16_mask, 8)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi32_mask, m256i, quarn__mmask8, i32, m128i, quarn_mm_movepi32_mask, 4)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm256_movepi64_mask, m256i, quarn__mmask8, i64, m128i, quarn_mm_movepi64_mask, 2)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm512_movepi8_mask, m512i, quarn__mmask64, i8, m256i, quarn_mm256_movepi8_mask, 32)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm512_movepi16_mask, m512i, quarn__mmask32, i16, m256i, quarn_mm256_movepi16_mask, 16)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm512_movepi32_mask, m512i, quarn__mmask16, i32, m256i, quarn_mm256_movepi32_mask, 8)
QUARN_DEFINE_MOVEPI_MASK_(quarn_mm512_movepi64_mask, m512i, quarn__mmask8, i64, m256i, quarn_mm256_movepi64_mask, 4)
#undef QUARN_DEFINE_MOVEPI_MASK_

#endif /* !defined(QUARN_X86_AVX512_MOV_MASK_H) */
