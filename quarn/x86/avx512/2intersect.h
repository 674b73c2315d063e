/* Pairwise intersection: bit i of k1 is set when lane i of a equals some
 * lane of b, bit j of k2 when lane j of b equals some lane of a.
 *
 * Lanes match on all their bits (signedness does not matter); mask bits
 * above the lanes are written as 0.  No host instruction of the same name
 * takes part: every pair of lanes is compared, with packed equality
 * compares where the host has them. */
#if !defined(QUARN_X86_AVX512_2INTERSECT_H)
#define QUARN_X86_AVX512_2INTERSECT_H

#include "mov_mask.h"
#include "quarters.h"

/* Lanes of one 128-bit quarter of a equal to x, as a lane mask: one packed
 * compare against the broadcast x and a sign gather. */
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_x86_2intersect_quarter_epi32_(quarn__m128i_private a_, uint32_t x) {
  quarn__m128i_private m_;
  m_.i32 = (a_.u32 == x);
  return quarn_mm_movepi32_mask(quarn__m128i_from_private(m_));
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_x86_2intersect_quarter_epi64_(quarn__m128i_private a_, uint64_t x) {
  quarn__m128i_private m_;
  m_.i64 = (a_.u64 == x);
  return quarn_mm_movepi64_mask(quarn__m128i_from_private(m_));
}

/* One body for every width and lane size: each lane j of b against all of
 * a, a 128-bit quarter at a time; the lanes of a it meets go into k1, and
 * bit j of k2 is set when it meets any. */
#define QUARN_2INTERSECT_BODY_(vec, view, bits, mask_type)                          \
  quarn__##vec##_private a_ = quarn__##vec##_to_private(a),                         \
                         b_ = quarn__##vec##_to_private(b);                         \
  quarn__m128i_private q_[sizeof(a_) / 16];                                         \
  const size_t n = sizeof(a_.view) / sizeof(a_.view[0]), per_quarter = 128 / bits;  \
  uint32_t k1_ = 0, k2_ = 0;                                                        \
  memcpy(q_, &a_, sizeof(q_));                                                      \
  for (size_t j = 0; j < n; j++) {                                                  \
    uint32_t hits = 0;                                                              \
    for (size_t q = 0; q < sizeof(q_) / sizeof(q_[0]); q++) {                       \
      hits |= quarn_x86_2intersect_quarter_epi##bits##_(q_[q], b_.view[j])          \
              << (q * per_quarter);                                                 \
    }                                                                               \
    k1_ |= hits;                                                                    \
    k2_ |= QUARN_STATIC_CAST(uint32_t, hits != 0) << j;                             \
  }                                                                                 \
  *k1 = QUARN_STATIC_CAST(mask_type, k1_);                                          \
  *k2 = QUARN_STATIC_CAST(mask_type, k2_)

/* Four lanes: a against each rotation of b, one packed compare each; lane
 * i of the compare with b rotated down by r is a[i] against b[i + r]. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_mm_2intersect_epi32(quarn__m128i a, quarn__m128i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), e_[4];
  e_[0].i32 = (a_.u32 == b_.u32);
  e_[1].i32 = (a_.u32 == __builtin_shufflevector(b_.u32, b_.u32, 1, 2, 3, 0));
  e_[2].i32 = (a_.u32 == __builtin_shufflevector(b_.u32, b_.u32, 2, 3, 0, 1));
  e_[3].i32 = (a_.u32 == __builtin_shufflevector(b_.u32, b_.u32, 3, 0, 1, 2));
  quarn_x86_2intersect_masks4_(e_, k1, k2);
}

/* Two lanes: a against b and against b with its lanes swapped. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_mm_2intersect_epi64(quarn__m128i a, quarn__m128i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), e0_, e1_;
  e0_.i64 = (a_.u64 == b_.u64);
  e1_.i64 = (a_.u64 == __builtin_shufflevector(b_.u64, b_.u64, 1, 0));
  b_.u64 = e0_.u64 | __builtin_shufflevector(e1_.u64, e1_.u64, 1, 0);
  a_.u64 = e0_.u64 | e1_.u64;
  *k1 = quarn_mm_movepi64_mask(quarn__m128i_from_private(a_));
  *k2 = quarn_mm_movepi64_mask(quarn__m128i_from_private(b_));
}

/* Eight lanes where the compiler targets the whole vector: a against each
 * rotation of b, one compare each, without rotating the compares back.
 * Lane i of the compare with b rotated by r keeps bit i (k1) and bit
 * 8 + (i + r) % 8 (k2): the k2 weights turn with b.  One OR over the lanes
 * then gathers both masks. */
#define QUARN_2INTERSECT_STEP8_(vec, sview, view)                                             \
  quarn__##vec##_private e_;                                                                   \
  e_.sview = (a_.view == b_->view);                                                            \
  m_->view |= e_.view & (k2bit_->view | __extension__ (__typeof__(m_->view)) { 1, 2, 4, 8, 16, 32, 64, 128 }); \
  b_->view = __builtin_shufflevector(b_->view, b_->view, 1, 2, 3, 4, 5, 6, 7, 0);              \
  k2bit_->view = __builtin_shufflevector(k2bit_->view, k2bit_->view, 1, 2, 3, 4, 5, 6, 7, 0)

#define QUARN_2INTERSECT_WHOLE8_(vec, view, step)                                              \
  quarn__##vec##_private a_ = quarn__##vec##_to_private(a), b_ = quarn__##vec##_to_private(b), k2bit_, m_; \
  k2bit_.view = __extension__ (__typeof__(k2bit_.view)) { 1, 2, 4, 8, 16, 32, 64, 128 };        \
  k2bit_.view <<= 8;                                                                           \
  m_.view = __extension__ (__typeof__(m_.view)) { 0 };                                         \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  step(a_, &b_, &k2bit_, &m_);                                                                 \
  m_.view |= __builtin_shufflevector(m_.view, m_.view, 4, 5, 6, 7, 0, 1, 2, 3);                \
  m_.view |= __builtin_shufflevector(m_.view, m_.view, 2, 3, 0, 1, 6, 7, 4, 5);                \
  m_.view |= __builtin_shufflevector(m_.view, m_.view, 1, 0, 3, 2, 5, 4, 7, 6);                \
  *k1 = QUARN_STATIC_CAST(quarn__mmask8, m_.view[0]);                                          \
  *k2 = QUARN_STATIC_CAST(quarn__mmask8, m_.view[0] >> 8)

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_step8_epi32_(quarn__m256i_private a_, quarn__m256i_private *b_, quarn__m256i_private *k2bit_,
                                  quarn__m256i_private *m_) {
  QUARN_2INTERSECT_STEP8_(m256i, i32, u32);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_whole8_epi32_(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_WHOLE8_(m256i, u32, quarn_x86_2intersect_step8_epi32_);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_step8_epi64_(quarn__m512i_private a_, quarn__m512i_private *b_, quarn__m512i_private *k2bit_,
                                  quarn__m512i_private *m_) {
  QUARN_2INTERSECT_STEP8_(m512i, i64, u64);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_whole8_epi64_(quarn__m512i a, quarn__m512i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_WHOLE8_(m512i, u64, quarn_x86_2intersect_step8_epi64_);
}

#undef QUARN_2INTERSECT_STEP8_
#undef QUARN_2INTERSECT_WHOLE8_

/* Elsewhere each lane of b against all of a. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_lanes8_epi32_(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_BODY_(m256i, u32, 32, quarn__mmask8);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_lanes8_epi64_(quarn__m512i a, quarn__m512i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  QUARN_2INTERSECT_BODY_(m512i, u64, 64, quarn__mmask8);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm256_2intersect_epi32(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
#if defined(QUARN_WHOLE_256)
  quarn_x86_2intersect_whole8_epi32_(a, b, k1, k2);
#else
  quarn_x86_2intersect_lanes8_epi32_(a, b, k1, k2);
#endif
}

/* Four 64-bit lanes: as the four 32-bit ones, each lane compare narrowed
 * to 32 bits.  On the whole vector where AVX-512 narrows in one
 * instruction; elsewhere on the halves, whose rotations are a shuffle of
 * the two halves or none, both 32-bit halves of a lane equal. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_whole4_epi64_(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), e_;
  quarn__m128i_private n_[4];
  e_.i64 = (a_.u64 == b_.u64);
  n_[0].i32 = __builtin_convertvector(e_.i64, __typeof__(n_[0].i32));
  e_.i64 = (a_.u64 == __builtin_shufflevector(b_.u64, b_.u64, 1, 2, 3, 0));
  n_[1].i32 = __builtin_convertvector(e_.i64, __typeof__(n_[0].i32));
  e_.i64 = (a_.u64 == __builtin_shufflevector(b_.u64, b_.u64, 2, 3, 0, 1));
  n_[2].i32 = __builtin_convertvector(e_.i64, __typeof__(n_[0].i32));
  e_.i64 = (a_.u64 == __builtin_shufflevector(b_.u64, b_.u64, 3, 0, 1, 2));
  n_[3].i32 = __builtin_convertvector(e_.i64, __typeof__(n_[0].i32));
  quarn_x86_2intersect_masks4_(n_, k1, k2);
}

/* a against b rotated, whose halves are lo and hi. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i_private
quarn_x86_2intersect_compare_halves_epi64_(quarn__m256i_private a_, quarn__m128i_private lo, quarn__m128i_private hi) {
  quarn__m128i_private r_;
  lo.i32 = (a_.m128i_private[0].u32 == lo.u32);
  hi.i32 = (a_.m128i_private[1].u32 == hi.u32);
  r_.u32 = __builtin_shufflevector(lo.u32, hi.u32, 0, 2, 4, 6) & __builtin_shufflevector(lo.u32, hi.u32, 1, 3, 5, 7);
  return r_;
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_halves4_epi64_(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b);
  quarn__m128i_private lo_ = b_.m128i_private[0], hi_ = b_.m128i_private[1], mid_[2], n_[4];
  mid_[0].u64 = __builtin_shufflevector(lo_.u64, hi_.u64, 1, 2);
  mid_[1].u64 = __builtin_shufflevector(hi_.u64, lo_.u64, 1, 2);
  n_[0] = quarn_x86_2intersect_compare_halves_epi64_(a_, lo_, hi_);
  n_[1] = quarn_x86_2intersect_compare_halves_epi64_(a_, mid_[0], mid_[1]);
  n_[2] = quarn_x86_2intersect_compare_halves_epi64_(a_, hi_, lo_);
  n_[3] = quarn_x86_2intersect_compare_halves_epi64_(a_, mid_[1], mid_[0]);
  quarn_x86_2intersect_masks4_(n_, k1, k2);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm256_2intersect_epi64(quarn__m256i a, quarn__m256i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
#if defined(QUARN_WHOLE_512)
  quarn_x86_2intersect_whole4_epi64_(a, b, k1, k2);
#else
  quarn_x86_2intersect_halves4_epi64_(a, b, k1, k2);
#endif
}

/* Sixteen lanes where the compiler targets the whole vector: each lane of
 * b against all of a in one compare. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_whole16_epi32_(quarn__m512i a, quarn__m512i b, quarn__mmask16 *k1, quarn__mmask16 *k2) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), e_;
  uint32_t k1_ = 0, k2_ = 0;
  QUARN_KEEP_LOOP
  for (size_t j = 0; j < 16; j++) {
    uint32_t hits;
    e_.i32 = (a_.u32 == b_.u32[j]);
    hits = quarn_mm512_movepi32_mask(quarn__m512i_from_private(e_));
    k1_ |= hits;
    k2_ |= QUARN_STATIC_CAST(uint32_t, hits != 0) << j;
  }
  *k1 = QUARN_STATIC_CAST(quarn__mmask16, k1_);
  *k2 = QUARN_STATIC_CAST(quarn__mmask16, k2_);
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_2intersect_epi32(quarn__m512i a, quarn__m512i b, quarn__mmask16 *k1, quarn__mmask16 *k2) {
#if defined(QUARN_WHOLE_512)
  quarn_x86_2intersect_whole16_epi32_(a, b, k1, k2);
#else
  QUARN_2INTERSECT_BODY_(m512i, u32, 32, quarn__mmask16);
#endif
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_2intersect_epi64(quarn__m512i a, quarn__m512i b, quarn__mmask8 *k1, quarn__mmask8 *k2) {
#if defined(QUARN_WHOLE_512)
  quarn_x86_2intersect_whole8_epi64_(a, b, k1, k2);
#else
  quarn_x86_2intersect_lanes8_epi64_(a, b, k1, k2);
#endif
}

#undef QUARN_2INTERSECT_BODY_

#endif /* !defined(QUARN_X86_AVX512_2INTERSECT_H) */
