/* Masked moves: each lane comes from a where its bit of k is 1; otherwise
 * from src (mask_mov) or zero (maskz_mov).
 *
 * Bits of k beyond the lane count play no part.  Lanes are copied as bits,
 * so -0.0 and NaN payloads in float lanes survive.  All of the library's
 * mask_ and maskz_ forms come down to these: they compute the plain result
 * in every lane and blend it here with the lane mask movm builds from k. */
#if !defined(QUARN_X86_AVX512_MOV_H)
#define QUARN_X86_AVX512_MOV_H

#include "movm.h"

#define QUARN_DEFINE_MASK_MOV_(name, vec, mask_type, movm, l)                      \
  QUARN_FUNCTION_ATTRIBUTES quarn__##vec                                          \
  name(quarn__##vec src, mask_type k, quarn__##vec a) {                           \
    quarn__##vec##_private src_ = quarn__##vec##_to_private(src),                 \
                           a_ = quarn__##vec##_to_private(a),                     \
                           sel_ = quarn__##vec##_to_private(movm(k)), r_;         \
    r_.l = (a_.l & sel_.l) | (src_.l & ~sel_.l);                                  \
    return quarn__##vec##_from_private(r_);                                       \
  }
QUARN_DEFINE_MASK_MOV_(quarn_mm_mask_mov_epi16, m128i, quarn__mmask8, quarn_mm_movm_epi16, i16)
QUARN_DEFINE_MASK_MOV_(quarn_mm_mask_mov_epi32, m128i, quarn__mmask8, quarn_mm_movm_epi32, i32)
QUARN_DEFINE_MASK_MOV_(quarn_mm_mask_mov_epi64, m128i, quarn__mmask8, quarn_mm_movm_epi64, i64)
QUARN_DEFINE_MASK_MOV_(quarn_mm256_mask_mov_epi16, m256i, quarn__mmask16, quarn_mm256_movm_epi16, i16)
QUARN_DEFINE_MASK_MOV_(quarn_mm256_mask_mov_epi32, m256i, quarn__mmask8, quarn_mm256_movm_epi32, i32)
QUARN_DEFINE_MASK_MOV_(quarn_mm256_mask_mov_epi64, m256i, quarn__mmask8, quarn_mm256_movm_epi64, i64)
QUARN_DEFINE_MASK_MOV_(quarn_mm512_mask_mov_epi16, m512i, quarn__mmask32, quarn_mm512_movm_epi16, i16)
QUARN_DEFINE_MASK_MOV_(quarn_mm512_mask_mov_epi32, m512i, quarn__mmask16, quarn_mm512_movm_epi32, i32)
QUARN_DEFINE_MASK_MOV_(quarn_mm512_mask_mov_epi64, m512i, quarn__mmask8, quarn_mm512_movm_epi64, i64)
#undef QUARN_DEFINE_MASK_MOV_

#define QUARN_DEFINE_MASKZ_MOV_(name, vec, mask_type, movm, l)                     \
  QUARN_FUNCTION_ATTRIBUTES quarn__##vec                                          \
  name(mask_type k, quarn__##vec a) {                                             \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a),                     \
                           sel_ = quarn__##vec##_to_private(movm(k)), r_;         \
    r_.l = a_.l & sel_.l;                                                         \
    return quarn__##vec##_from_private(r_);                                       \
  }
QUARN_DEFINE_MASKZ_MOV_(quarn_mm_maskz_mov_epi16, m128i, quarn__mmask8, quarn_mm_movm_epi16, i16)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm_maskz_mov_epi32, m128i, quarn__mmask8, quarn_mm_movm_epi32, i32)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm_maskz_mov_epi64, m128i, quarn__mmask8, quarn_mm_movm_epi64, i64)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm256_maskz_mov_epi16, m256i, quarn__mmask16, quarn_mm256_movm_epi16, i16)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm256_maskz_mov_epi32, m256i, quarn__mmask8, quarn_mm256_movm_epi32, i32)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm256_maskz_mov_epi64, m256i, quarn__mmask8, quarn_mm256_movm_epi64, i64)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm512_maskz_mov_epi16, m512i, quarn__mmask32, quarn_mm512_movm_epi16, i16)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm512_maskz_mov_epi32, m512i, quarn__mmask16, quarn_mm512_movm_epi32, i32)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm512_maskz_mov_epi64, m512i, quarn__mmask8, quarn_mm512_movm_epi64, i64)
#undef QUARN_DEFINE_MASKZ_MOV_

/* Float forms: the blend of the integer form of the same lane size on the
 * same bits; nothing is converted. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_mask_mov_ps(quarn__m512 src, quarn__mmask16 k, quarn__m512 a) {
  quarn__m512_private src_ = quarn__m512_to_private(src), a_ = quarn__m512_to_private(a), r_;
  quarn__m512i_private sel_ = quarn__m512i_to_private(quarn_mm512_movm_epi32(k));
  r_.i32 = (a_.i32 & sel_.i32) | (src_.i32 & ~sel_.i32);
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_maskz_mov_ps(quarn__mmask16 k, quarn__m512 a) {
  quarn__m512_private a_ = quarn__m512_to_private(a), r_;
  quarn__m512i_private sel_ = quarn__m512i_to_private(quarn_mm512_movm_epi32(k));
  r_.i32 = a_.i32 & sel_.i32;
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_mask_mov_pd(quarn__m512d src, quarn__mmask8 k, quarn__m512d a) {
  quarn__m512d_private src_ = quarn__m512d_to_private(src), a_ = quarn__m512d_to_private(a), r_;
  quarn__m512i_private sel_ = quarn__m512i_to_private(quarn_mm512_movm_epi64(k));
  r_.i64 = (a_.i64 & sel_.i64) | (src_.i64 & ~sel_.i64);
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_MOV_H) */
