/* Lane sign bits to masks: bit i of the result is the top bit of lane i.
 *
 * Only the sign bit counts (a 16-bit lane 0x00FF gives 0); mask bits above
 * the lane count are zero.  The forms gather with the SSE/SSE2 sign masks
 * and join the 128-bit results, low half in the low bits.  Where the
 * compiler targets AVX-512BW the 512-bit forms and the 256-bit 16-bit lane
 * form gather the whole vector, and so do the narrower forms when native
 * paths are off (the helpers in quarters.h choose); on AArch64 the 512-bit
 * forms gather the whole vector too, by pairwise byte sums. */
#if !defined(QUARN_X86_AVX512_MOV_MASK_H)
#define QUARN_X86_AVX512_MOV_MASK_H

#include "quarters.h"

/* The SSE-layer gathers. */
QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi8_mask128_sse_(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask16, quarn_mm_movemask_epi8(a));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi16_mask128_sse_(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_x86_movemask_epi16_(a));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi32_mask128_sse_(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_ps(quarn_mm_castsi128_ps(a)));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi64_mask128_sse_(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_pd(quarn_mm_castsi128_pd(a)));
}

/* The whole vector (see quarters.h): the negative lanes as all-ones lanes;
 * byte and 16-bit lanes gathered as bytes, eight or fewer lanes each with
 * its own bit before the narrowing to bytes. */
QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi8_mask128_whole_(quarn__m128i a) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), r_;
  r_.i8 = a_.i8 < 0;
  return quarn_x86_bits_from_bytes128_(quarn__m128i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi16_mask128_whole_(quarn__m128i a) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a);
  quarn__m64_private r_;
  const uint16_t keep QUARN_VECTOR(16) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  a_.i16 >>= 15;
  a_.u16 &= keep;
  r_.u8 = __builtin_shufflevector(a_.u8, a_.u8, 0, 2, 4, 6, 8, 10, 12, 14);
  return quarn_x86_add_bytes8_(quarn__m64_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi32_mask128_whole_(quarn__m128i a) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a);
  const uint32_t keep QUARN_VECTOR(16) = { 1, 2, 4, 8 };
  return quarn_x86_add_bytes4_(__builtin_convertvector((a_.i32 >> 31) & keep, quarn_x86_u8x4_));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi8_mask256_whole_(quarn__m256i a) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), r_;
  r_.i8 = a_.i8 < 0;
  return quarn_x86_bits_from_bytes256_(quarn__m256i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi16_mask256_whole_(quarn__m256i a) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a);
  quarn__m128i_private r_;
  a_.i16 >>= 15;
  r_.u8 = __builtin_shufflevector(a_.u8, a_.u8, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  return quarn_x86_bits_from_bytes128_(quarn__m128i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi32_mask256_whole_(quarn__m256i a) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a);
  quarn__m64_private r_;
  const uint32_t keep QUARN_VECTOR(32) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  r_.u8 = __builtin_convertvector((a_.i32 >> 31) & keep, __typeof__(r_.u8));
  return quarn_x86_add_bytes8_(quarn__m64_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_movepi64_mask256_whole_(quarn__m256i a) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a);
  const uint64_t keep QUARN_VECTOR(32) = { 1, 2, 4, 8 };
  return quarn_x86_add_bytes4_(__builtin_convertvector((a_.i64 >> 63) & keep, quarn_x86_u8x4_));
}

/* The 128- and 256-bit forms: the SSE-layer gathers where native paths are
 * on (one instruction per 128 bits), the whole-vector gather where the
 * compiler targets AVX-512BW without them (it beats the portable SSE-layer
 * code there), else the SSE-layer code. */
#if defined(QUARN_WHOLE_512) && !defined(QUARN_NATIVE_SSE2)
#  define QUARN_MOVEPI_MASK_FORM_(sse_fn, whole_fn) whole_fn
#else
#  define QUARN_MOVEPI_MASK_FORM_(sse_fn, whole_fn) sse_fn
#endif

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm_movepi8_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask16, QUARN_MOVEPI_MASK_FORM_(
      quarn_x86_movepi8_mask128_sse_, quarn_x86_movepi8_mask128_whole_)(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi16_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, QUARN_MOVEPI_MASK_FORM_(
      quarn_x86_movepi16_mask128_sse_, quarn_x86_movepi16_mask128_whole_)(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi32_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, QUARN_MOVEPI_MASK_FORM_(
      quarn_x86_movepi32_mask128_sse_, quarn_x86_movepi32_mask128_whole_)(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm_movepi64_mask(quarn__m128i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, quarn_x86_movepi64_mask128_sse_(a));
}

/* Wider forms: the forms of half the width on the two halves, the high
 * half's bits shifted up by its lane count (in the mask type, widened
 * first); the 512-bit form takes the 256-bit form's halves, as it runs
 * only where the whole-vector gathers do not. */
#define QUARN_DEFINE_MOVEPI_MASK_(name, vec, mask_type, half, half_fn, half_lanes) \
  QUARN_FUNCTION_ATTRIBUTES uint64_t                                               \
  name(quarn__##vec a) {                                                           \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a);                      \
    return QUARN_STATIC_CAST(mask_type,                                            \
        QUARN_STATIC_CAST(mask_type, half_fn(a_.half[0])) |                        \
        (QUARN_STATIC_CAST(mask_type, half_fn(a_.half[1])) << half_lanes));        \
  }
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi8_mask256_halves_, m256i, quarn__mmask32, m128i, quarn_mm_movepi8_mask, 16)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi16_mask256_halves_, m256i, quarn__mmask16, m128i, quarn_mm_movepi16_mask, 8)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi32_mask256_halves_, m256i, quarn__mmask8, m128i, quarn_mm_movepi32_mask, 4)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi64_mask256_halves_, m256i, quarn__mmask8, m128i, quarn_mm_movepi64_mask, 2)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi8_mask_halves_, m512i, quarn__mmask64, m256i, quarn_x86_movepi8_mask256_halves_, 32)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi16_mask_halves_, m512i, quarn__mmask32, m256i, quarn_x86_movepi16_mask256_halves_, 16)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi32_mask_halves_, m512i, quarn__mmask16, m256i, quarn_x86_movepi32_mask256_halves_, 8)
QUARN_DEFINE_MOVEPI_MASK_(quarn_x86_movepi64_mask_halves_, m512i, quarn__mmask8, m256i, quarn_x86_movepi64_mask256_halves_, 4)
#undef QUARN_DEFINE_MOVEPI_MASK_

/* The 256-bit forms: 16-bit lanes narrowed and gathered whole wherever
 * AVX-512BW is targeted, the others as the 128-bit forms. */
QUARN_FUNCTION_ATTRIBUTES quarn__mmask32
quarn_mm256_movepi8_mask(quarn__m256i a) {
  return QUARN_STATIC_CAST(quarn__mmask32, QUARN_MOVEPI_MASK_FORM_(
      quarn_x86_movepi8_mask256_halves_, quarn_x86_movepi8_mask256_whole_)(a));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm256_movepi16_mask(quarn__m256i a) {
#if defined(QUARN_WHOLE_512)
  return QUARN_STATIC_CAST(quarn__mmask16, quarn_x86_movepi16_mask256_whole_(a));
#else
  return QUARN_STATIC_CAST(quarn__mmask16, quarn_x86_movepi16_mask256_halves_(a));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm256_movepi32_mask(quarn__m256i a) {
  return QUARN_STATIC_CAST(quarn__mmask8, QUARN_MOVEPI_MASK_FORM_(
      quarn_x86_movepi32_mask256_halves_, quarn_x86_movepi32_mask256_whole_)(a));
}

/* 64-bit lanes: with native paths on, their high 32-bit halves, which
 * hold the signs, as one 128-bit vector under the SSE 32-bit sign mask. */
QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm256_movepi64_mask(quarn__m256i a) {
#if defined(QUARN_NATIVE_SSE2)
  quarn__m256i_private a_ = quarn__m256i_to_private(a);
  quarn__m128i_private r_;
  r_.u32 = __builtin_shufflevector(a_.u32, a_.u32, 1, 3, 5, 7);
  return QUARN_STATIC_CAST(quarn__mmask8,
                           quarn_mm_movemask_ps(quarn_mm_castsi128_ps(quarn__m128i_from_private(r_))));
#else
  return QUARN_STATIC_CAST(quarn__mmask8, QUARN_MOVEPI_MASK_FORM_(
      quarn_x86_movepi64_mask256_halves_, quarn_x86_movepi64_mask256_whole_)(a));
#endif
}

/* The whole-vector gather (quarters.h) where the compiler targets
 * AVX-512BW or AArch64, else the one built from halves or quarters. */
#if defined(QUARN_WHOLE_512) || defined(QUARN_AARCH64_SIMD)
#  define QUARN_MOVEPI_MASK512_FORM_(halves_fn, whole_fn) whole_fn
#else
#  define QUARN_MOVEPI_MASK512_FORM_(halves_fn, whole_fn) halves_fn
#endif
#define QUARN_DEFINE_MOVEPI_MASK512_(name, mask_type, halves_fn, whole_fn)                  \
  QUARN_FUNCTION_ATTRIBUTES mask_type                                                      \
  name(quarn__m512i a) {                                                                   \
    return QUARN_STATIC_CAST(mask_type, QUARN_MOVEPI_MASK512_FORM_(halves_fn, whole_fn)(a));  \
  }
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi8_mask, quarn__mmask64, quarn_x86_movepi8_mask_halves_, quarn_x86_sign_bits_bytes512_)
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi16_mask, quarn__mmask32, quarn_x86_movepi16_mask_halves_, quarn_x86_sign_bits_words512_)
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi32_mask, quarn__mmask16, quarn_x86_movepi32_mask_halves_, quarn_x86_sign_bits_dwords512_)
QUARN_DEFINE_MOVEPI_MASK512_(quarn_mm512_movepi64_mask, quarn__mmask8, quarn_x86_movepi64_mask_halves_, quarn_x86_sign_bits_qwords512_)
#undef QUARN_DEFINE_MOVEPI_MASK512_
#undef QUARN_MOVEPI_MASK512_FORM_
#undef QUARN_MOVEPI_MASK_FORM_

#endif /* !defined(QUARN_X86_AVX512_MOV_MASK_H) */
