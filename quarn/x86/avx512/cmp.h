/* Floating-point compares under one of the 32 predicates, as masks.
 *
 * A lane is unordered when either operand is a NaN; the predicates named U
 * (and UNORD, TRUE) hold there, those named O (and ORD, FALSE) do not.
 * -0.0 equals +0.0.  Predicates p and p + 16 differ only in signalling,
 * which is not modelled, so they give the same mask; bits 5 and up of imm8
 * are ignored.  The lanes become all-ones or zero and the sign-bit gather
 * turns them into the mask. */
#if !defined(QUARN_X86_AVX512_CMP_H)
#define QUARN_X86_AVX512_CMP_H

#include "../avx.h"
#include "mov_mask.h"
#include "quarters.h"

/* The whole vector under the predicate table of the AVX compare (used
 * where the compiler targets AVX-512BW, where it is one compare). */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmp_ps_whole_(quarn__m512 a, quarn__m512 b, int imm8) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b);
  quarn__m512i_private r_;
  QUARN_X86_CMP_LANES(r_, a_, b_, i32, f32, imm8)
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_cmp_pd_whole_(quarn__m512d a, quarn__m512d b, int imm8) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b);
  quarn__m512i_private r_;
  QUARN_X86_CMP_LANES(r_, a_, b_, i64, f64, imm8)
  return quarn__m512i_from_private(r_);
}

/* Each 128-bit quarter under the AVX compare (the whole vector where the
 * compiler targets AVX-512BW), lanes gathered into the mask. */
QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_cmp_ps_mask(quarn__m512 a, quarn__m512 b, const int imm8) {
#if defined(QUARN_WHOLE_512)
  return quarn_mm512_movepi32_mask(
      quarn_x86_cmp_ps_whole_(a, b, imm8));
#else
  return quarn_mm512_movepi32_mask(
      quarn_x86_quarters_cmp_ps_(quarn_mm_cmp_ps, a, b, imm8));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_cmp_pd_mask(quarn__m512d a, quarn__m512d b, const int imm8) {
#if defined(QUARN_WHOLE_512)
  return quarn_mm512_movepi64_mask(
      quarn_x86_cmp_pd_whole_(a, b, imm8));
#else
  return quarn_mm512_movepi64_mask(
      quarn_x86_quarters_cmp_pd_(quarn_mm_cmp_pd, a, b, imm8));
#endif
}

#endif /* !defined(QUARN_X86_AVX512_CMP_H) */
