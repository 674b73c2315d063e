/* AVX2 layer: 256-bit integer operations, most carried out on the two
 * 128-bit halves (element 0 of the m128i view is the low half), and the
 * 128-bit per-lane logical shifts.
 *
 * Sign-bit gathers read bits; the byte gather fills all 32 bits of its
 * result, so bit 31 set makes it negative.  Compares give all-ones or zero
 * lanes; shift counts past the lane width give 0; the 16-bit multiply-add
 * wraps, the byte one (unsigned a, signed b) saturates its pair sums. */
#if !defined(QUARN_X86_AVX2_H)
#define QUARN_X86_AVX2_H

#include "avx.h"
#include "sse4.1.h"
#include "ssse3.h"

/* The sign mask of each half, native or not; where the compiler targets
 * AVX2 with native paths off, the whole vector: each negative lane keeps
 * its bit of the byte, one multiply adds the 8 bytes of each 64-bit lane
 * into its top byte, and the four sums are shifted into place and ORed. */
QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_mm256_movemask_epi8(quarn__m256i a) {
#if defined(QUARN_NATIVE_SSE2) || !defined(QUARN_WHOLE_256)
  quarn__m256i_private a_ = quarn__m256i_to_private(a);
  /* unsigned: the high half's bit 15 moves into bit 31 */
  uint32_t r = QUARN_STATIC_CAST(uint32_t, quarn_mm_movemask_epi8(a_.m128i[0]));
  r |= QUARN_STATIC_CAST(uint32_t, quarn_mm_movemask_epi8(a_.m128i[1])) << 16;
  return QUARN_STATIC_CAST(int32_t, r);
#else
  quarn__m256i_private a_ = quarn__m256i_to_private(a), r_;
  quarn__m128i_private h_;
  const __typeof__(r_.u8) bit = { 1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128,
                                  1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128 };
  const __typeof__(r_.u64) place = { 0, 8, 16, 24 };
  r_.i8 = a_.i8 < 0;
  r_.u8 &= bit;
  r_.u64 = ((r_.u64 * UINT64_C(0x0101010101010101)) >> 56) << place;
  h_ = quarn__m128i_to_private(r_.m128i[0] | r_.m128i[1]);
  return QUARN_STATIC_CAST(int32_t, QUARN_STATIC_CAST(uint32_t, h_.u64[0] | h_.u64[1]));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_cmpeq_epi8(quarn__m256i a, quarn__m256i b) {
#if defined(QUARN_WHOLE_256)
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  r_.i8 = (a_.i8 == b_.i8);
  return quarn__m256i_from_private(r_);
#else
  return quarn_x86_halves_epi_(quarn_mm_cmpeq_epi8, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_cmpeq_epi32(quarn__m256i a, quarn__m256i b) {
#if defined(QUARN_WHOLE_256)
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  r_.i32 = (a_.i32 == b_.i32);
  return quarn__m256i_from_private(r_);
#else
  return quarn_x86_halves_epi_(quarn_mm_cmpeq_epi32, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_cmpeq_epi64(quarn__m256i a, quarn__m256i b) {
#if defined(QUARN_WHOLE_256)
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  r_.i64 = (a_.i64 == b_.i64);
  return quarn__m256i_from_private(r_);
#else
  return quarn_x86_halves_epi_(quarn_mm_cmpeq_epi64, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_madd_epi16(quarn__m256i a, quarn__m256i b) {
#if defined(QUARN_WHOLE_256)
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  QUARN_MADD_I16(r_, a_, b_, QUARN_EVEN_OF_16, QUARN_ODD_OF_16);
  return quarn__m256i_from_private(r_);
#else
  return quarn_x86_halves_epi_(quarn_mm_madd_epi16, a, b);
#endif
}

/* The byte multiply-add over the whole vector where the compiler targets
 * AVX2, as the portable 128-bit form. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_maddubs_epi16(quarn__m256i a, quarn__m256i b) {
#if defined(QUARN_WHOLE_256)
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  QUARN_MADDUBS_I16(r_, a_, b_, QUARN_EVEN_OF_32, QUARN_ODD_OF_32);
  return quarn__m256i_from_private(r_);
#else
  return quarn_x86_halves_epi_(quarn_mm_maddubs_epi16, a, b);
#endif
}

/* The whole-vector shifts by one count, for AVX2 targets: the count is
 * masked below the width for the shift and the lanes cleared where it
 * does not fit, as in the 128-bit block. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_srl_epi16_whole256_(quarn__m256i a, quarn__m128i count) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 16, 32);
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_srl_epi32_whole256_(quarn__m256i a, quarn__m128i count) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 32, 32);
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_srl_epi64_whole256_(quarn__m256i a, quarn__m128i count) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), r_;
  QUARN_X86_SRL_LANES(r_, a_, count, 64, 64);
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_srl_epi16(quarn__m256i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_256)
  return quarn_x86_srl_epi16_whole256_(a, count);
#else
  return quarn_x86_halves_count_epi_(quarn_mm_srl_epi16, a, count);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_srl_epi32(quarn__m256i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_256)
  return quarn_x86_srl_epi32_whole256_(a, count);
#else
  return quarn_x86_halves_count_epi_(quarn_mm_srl_epi32, a, count);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_srl_epi64(quarn__m256i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_256)
  return quarn_x86_srl_epi64_whole256_(a, count);
#else
  return quarn_x86_halves_count_epi_(quarn_mm_srl_epi64, a, count);
#endif
}

/* Per-lane counts, read unsigned; the count is masked before the shift and
 * the lane zeroed where it reaches the width, so no shift is undefined.
 * QUARN_X86_SHIFTV_LANES shifts the L-bit lanes of a by those of count
 * (op << or >>) into r, at any width (the 16-bit and 512-bit forms in
 * avx512/ take it too). */
#define QUARN_X86_SHIFTV_LANES(r, a, count, op, L)                    \
  do {                                                                \
    __typeof__(r) t_;                                                 \
    t_.u##L = (a).u##L op ((count).u##L & ((L) - 1));                 \
    (r).i##L = t_.i##L & ((count).u##L < (L));                        \
  } while (0)

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_srlv_epi32(quarn__m128i a, quarn__m128i count) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a),
                       count_ = quarn__m128i_to_private(count), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, count_, >>, 32);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_srlv_epi64(quarn__m128i a, quarn__m128i count) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a),
                       count_ = quarn__m128i_to_private(count), r_;
  QUARN_X86_SHIFTV_LANES(r_, a_, count_, >>, 64);
  return quarn__m128i_from_private(r_);
}

/* The counts of each pair of 16-bit lanes as 32-bit lanes, the even
 * lane's (the low half) in lo_ and the odd lane's in hi_, each clamped to
 * max: the 16-bit per-lane shifts run on the 32-bit ones this way. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_pair_counts_epi16_(quarn__m256i count, uint32_t max, quarn__m256i_private *lo_,
                             quarn__m256i_private *hi_) {
  quarn__m256i_private count_ = quarn__m256i_to_private(count), m_;
  lo_->u32 = count_.u32 & 0xFFFF;
  m_.i32 = (lo_->u32 > max);
  lo_->u32 = (lo_->u32 & ~m_.u32) | (max & m_.u32);
  hi_->u32 = count_.u32 >> 16;
  m_.i32 = (hi_->u32 > max);
  hi_->u32 = (hi_->u32 & ~m_.u32) | (max & m_.u32);
}

#endif /* !defined(QUARN_X86_AVX2_H) */
