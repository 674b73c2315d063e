/* Bit tests to masks: bit i is set where lanes i of a and b have a set bit
 * in common (a[i] AND b[i] non-zero, the lane taken whole).
 *
 * The AND is compared with zero a 128-bit quarter at a time, giving
 * all-ones lanes where it is zero, whose sign bits the 512-bit gather
 * (mov_mask.h) turns into the mask, inverted (bit 63 of a 64-bit mask
 * included).  Where the compiler targets AVX-512BW the whole vector is
 * compared at once, the same way.  The mask_ forms AND the result with
 * k1. */
#if !defined(QUARN_X86_AVX512_TEST_H)
#define QUARN_X86_AVX512_TEST_H

#include "../sse4.1.h"
#include "mov_mask.h"
#include "quarters.h"

/* One 128-bit quarter: all-ones lanes where the AND is zero (cheaper to
 * find than the non-zero ones; the gathered mask is inverted once). */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_test_zero_quarter_epi8_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i8 = (a_.u8 & b_.u8) == 0;
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_test_zero_quarter_epi16_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i16 = (a_.u16 & b_.u16) == 0;
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_test_zero_quarter_epi32_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i32 = (a_.u32 & b_.u32) == 0;
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_test_zero_quarter_epi64_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  /* SSE2 has no 64-bit compare: the SSE4.1-layer one is built for it */
  r_.u64 = a_.u64 & b_.u64;
  memset(&b_, 0, sizeof(b_));
  return quarn_mm_cmpeq_epi64(quarn__m128i_from_private(r_), quarn__m128i_from_private(b_));
}

/* The quarters' lanes gathered as one vector and inverted. */
#define QUARN_DEFINE_TEST_QUARTERS_(name, mask_type, quarter_fn, movepi_mask)              \
  QUARN_FUNCTION_ATTRIBUTES uint64_t                                                     \
  name(quarn__m512i a, quarn__m512i b) {                                                 \
    return QUARN_STATIC_CAST(mask_type, ~movepi_mask(quarn_x86_quarters_epi_(quarter_fn, a, b))); \
  }
QUARN_DEFINE_TEST_QUARTERS_(quarn_x86_test_epi8_quarters_, quarn__mmask64, quarn_x86_test_zero_quarter_epi8_, quarn_mm512_movepi8_mask)
QUARN_DEFINE_TEST_QUARTERS_(quarn_x86_test_epi16_quarters_, quarn__mmask32, quarn_x86_test_zero_quarter_epi16_, quarn_mm512_movepi16_mask)
QUARN_DEFINE_TEST_QUARTERS_(quarn_x86_test_epi32_quarters_, quarn__mmask16, quarn_x86_test_zero_quarter_epi32_, quarn_mm512_movepi32_mask)
QUARN_DEFINE_TEST_QUARTERS_(quarn_x86_test_epi64_quarters_, quarn__mmask8, quarn_x86_test_zero_quarter_epi64_, quarn_mm512_movepi64_mask)
#undef QUARN_DEFINE_TEST_QUARTERS_

/* The whole vector: the lanes whose AND is zero (one test there), their
 * sign bits gathered and the mask inverted. */
#define QUARN_DEFINE_TEST_WHOLE_(name, mask_type, lane, ulane, movepi_mask)               \
  QUARN_FUNCTION_ATTRIBUTES uint64_t                                                     \
  name(quarn__m512i a, quarn__m512i b) {                                                 \
    quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_; \
    r_.lane = (a_.ulane & b_.ulane) == 0;                                                \
    return QUARN_STATIC_CAST(mask_type, ~movepi_mask(quarn__m512i_from_private(r_)));    \
  }
QUARN_DEFINE_TEST_WHOLE_(quarn_x86_test_epi8_whole_, quarn__mmask64, i8, u8, quarn_mm512_movepi8_mask)
QUARN_DEFINE_TEST_WHOLE_(quarn_x86_test_epi16_whole_, quarn__mmask32, i16, u16, quarn_mm512_movepi16_mask)
QUARN_DEFINE_TEST_WHOLE_(quarn_x86_test_epi32_whole_, quarn__mmask16, i32, u32, quarn_mm512_movepi32_mask)
QUARN_DEFINE_TEST_WHOLE_(quarn_x86_test_epi64_whole_, quarn__mmask8, i64, u64, quarn_mm512_movepi64_mask)
#undef QUARN_DEFINE_TEST_WHOLE_

/* The whole-vector test where the compiler targets AVX-512BW, else the
 * one built from quarters. */
#if defined(QUARN_WHOLE_512)
#  define QUARN_TEST_MASK_FORM_(quarters_fn, whole_fn) whole_fn
#else
#  define QUARN_TEST_MASK_FORM_(quarters_fn, whole_fn) quarters_fn
#endif
#define QUARN_DEFINE_TEST_MASK_(name, mask_type, quarters_fn, whole_fn)                   \
  QUARN_FUNCTION_ATTRIBUTES mask_type                                                    \
  name(quarn__m512i a, quarn__m512i b) {                                                 \
    return QUARN_STATIC_CAST(mask_type, QUARN_TEST_MASK_FORM_(quarters_fn, whole_fn)(a, b));    \
  }
QUARN_DEFINE_TEST_MASK_(quarn_mm512_test_epi8_mask, quarn__mmask64, quarn_x86_test_epi8_quarters_, quarn_x86_test_epi8_whole_)
QUARN_DEFINE_TEST_MASK_(quarn_mm512_test_epi16_mask, quarn__mmask32, quarn_x86_test_epi16_quarters_, quarn_x86_test_epi16_whole_)
QUARN_DEFINE_TEST_MASK_(quarn_mm512_test_epi32_mask, quarn__mmask16, quarn_x86_test_epi32_quarters_, quarn_x86_test_epi32_whole_)
QUARN_DEFINE_TEST_MASK_(quarn_mm512_test_epi64_mask, quarn__mmask8, quarn_x86_test_epi64_quarters_, quarn_x86_test_epi64_whole_)
#undef QUARN_DEFINE_TEST_MASK_
#undef QUARN_TEST_MASK_FORM_

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_mm512_mask_test_epi8_mask(quarn__mmask64 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_test_epi8_mask(a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask32
quarn_mm512_mask_test_epi16_mask(quarn__mmask32 k1, quarn__m512i a, quarn__m512i b) {
  return k1 & quarn_mm512_test_epi16_mask(a, b);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_mm512_mask_test_epi32_mask(quarn__mmask16 k1, quarn__m512i a, quarn__m512i b) {
  return QUARN_STATIC_CAST(quarn__mmask16, k1 & quarn_mm512_test_epi32_mask(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_mm512_mask_test_epi64_mask(quarn__mmask8 k1, quarn__m512i a, quarn__m512i b) {
  return QUARN_STATIC_CAST(quarn__mmask8, k1 & quarn_mm512_test_epi64_mask(a, b));
}

#endif /* !defined(QUARN_X86_AVX512_TEST_H) */
