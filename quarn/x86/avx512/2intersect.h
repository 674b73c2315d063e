/* Pairwise intersection: bit i of k1 is set when lane i of a equals some
 * lane of b, bit j of k2 when lane j of b equals some lane of a.
 *
 * Lanes match on all their bits (signedness does not matter); mask bits
 * above the lane count are written as 0.  No host instruction takes part:
 * every pair of lanes is compared. */
#if !defined(QUARN_X86_AVX512_2INTERSECT_H)
#define QUARN_X86_AVX512_2INTERSECT_H

#include "types.h"

/* One body for every width and lane size: all N * N pairs, the matches
 * ORed into both masks (order does not matter). */
#define QUARN_2INTERSECT_BODY_(vec, view, mask_type)                                \
  quarn__##vec##_private a_ = quarn__##vec##_to_private(a),                         \
                         b_ = quarn__##vec##_to_private(b);                         \
  const size_t n = sizeof(a_.view) / sizeof(a_.view[0]);                            \
  uint32_t k1_ = 0, k2_ = 0;                                                        \
  for (size_t i = 0; i < n; i++) {                                                  \
    for (size_t j = 0; j < n; j++) {                                                \
      uint32_t m = (a_.view[i] == b_.view[j]);                                      \
      k1_ |= m << i;                                                                \
      k2_ |= m << j;                                                                \
    }                                                                               \
  }                                                                                 \
  *k1 = QUARN_STATIC_CAST(mask_type, k1_);                                          \
  *k2 = QUARN_STATIC_CAST(mask_type, k2_)

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm_2intersect_epi32(quarn__m128i a, quarn__m128i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_BODY_(m128i, u32, quarn__mmask8);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm_2intersect_epi64(quarn__m128i a, quarn__m128i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_BODY_(m128i, u64, quarn__mmask8);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm256_2intersect_epi32(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_BODY_(m256i, u32, quarn__mmask8);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm256_2intersect_epi64(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_BODY_(m256i, u64, quarn__mmask8);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_2intersect_epi32(quarn__m512i a, quarn__m512i b, quarn__mmask16 *k1, quarn__mmask16 *k2) {
  QUARN_2INTERSECT_BODY_(m512i, u32, quarn__mmask16);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_2intersect_epi64(quarn__m512i a, quarn__m512i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_BODY_(m512i, u64, quarn__mmask8);
}

#undef QUARN_2INTERSECT_BODY_

#endif /* !defined(QUARN_X86_AVX512_2INTERSECT_H) */
