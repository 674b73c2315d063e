/* The 512-bit forms built from 128-bit blocks: the block runs on each
 * 128-bit quarter, quarter 0 at the lowest address, and the results are
 * joined in the same order.  One helper per operand shape; the compilers
 * inline the block through the pointer (at -O0 it stays a call). */
#if !defined(QUARN_X86_AVX512_QUARTERS_H)
#define QUARN_X86_AVX512_QUARTERS_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_epi_(quarn_x86_epi_op2_ block, quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.m128i[0] = block(a_.m128i[0], b_.m128i[0]);
  r_.m128i[1] = block(a_.m128i[1], b_.m128i[1]);
  r_.m128i[2] = block(a_.m128i[2], b_.m128i[2]);
  r_.m128i[3] = block(a_.m128i[3], b_.m128i[3]);
  return quarn__m512i_from_private(r_);
}

/* The same for a shift by one count, which every quarter takes whole. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_count_epi_(quarn_x86_epi_op2_ op, quarn__m512i a, quarn__m128i count) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), r_;
  r_.m128i[0] = op(a_.m128i[0], count);
  r_.m128i[1] = op(a_.m128i[1], count);
  r_.m128i[2] = op(a_.m128i[2], count);
  r_.m128i[3] = op(a_.m128i[3], count);
  return quarn__m512i_from_private(r_);
}

/* A 128-bit float or double operation of one vector on each quarter. */
typedef quarn__m128 (*quarn_x86_ps_op1_)(quarn__m128);
typedef quarn__m128d (*quarn_x86_pd_op1_)(quarn__m128d);

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x86_quarters_ps_(quarn_x86_ps_op1_ op, quarn__m512 a) {
  quarn__m512_private a_ = quarn__m512_to_private(a), r_;
  r_.m128[0] = op(a_.m128[0]);
  r_.m128[1] = op(a_.m128[1]);
  r_.m128[2] = op(a_.m128[2]);
  r_.m128[3] = op(a_.m128[3]);
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x86_quarters_pd_(quarn_x86_pd_op1_ op, quarn__m512d a) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), r_;
  r_.m128d[0] = op(a_.m128d[0]);
  r_.m128d[1] = op(a_.m128d[1]);
  r_.m128d[2] = op(a_.m128d[2]);
  r_.m128d[3] = op(a_.m128d[3]);
  return quarn__m512d_from_private(r_);
}

/* Float compares under a predicate: the lane masks of each quarter, as
 * integer lanes. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_cmp_ps_(quarn__m128 (*block)(quarn__m128, quarn__m128, int),
                           quarn__m512 a, quarn__m512 b, int imm8) {
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b), r_;
  quarn__m512i r;
  r_.m128[0] = block(a_.m128[0], b_.m128[0], imm8);
  r_.m128[1] = block(a_.m128[1], b_.m128[1], imm8);
  r_.m128[2] = block(a_.m128[2], b_.m128[2], imm8);
  r_.m128[3] = block(a_.m128[3], b_.m128[3], imm8);
  memcpy(&r, &r_, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_cmp_pd_(quarn__m128d (*block)(quarn__m128d, quarn__m128d, int),
                           quarn__m512d a, quarn__m512d b, int imm8) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b), r_;
  quarn__m512i r;
  r_.m128d[0] = block(a_.m128d[0], b_.m128d[0], imm8);
  r_.m128d[1] = block(a_.m128d[1], b_.m128d[1], imm8);
  r_.m128d[2] = block(a_.m128d[2], b_.m128d[2], imm8);
  r_.m128d[3] = block(a_.m128d[3], b_.m128d[3], imm8);
  memcpy(&r, &r_, sizeof(r));
  return r;
}

/* Where the compiler targets AVX-512BW (see quarn-common.h) the whole-vector
 * form, one instruction there; elsewhere the block on each quarter, which
 * the compilers keep packed where the whole expression turns scalar. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_or_whole_epi_(quarn__m128i (*block)(quarn__m128i, quarn__m128i),
                                 quarn__m512i (*whole)(quarn__m512i, quarn__m512i),
                                 quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  (void) block;
  return whole(a, b);
#else
  (void) whole;
  return quarn_x86_quarters_epi_(block, a, b);
#endif
}

/* Masks to lanes: the whole-vector form where the compiler targets
 * AVX-512BW, elsewhere the 256-bit form on each half (both take the mask
 * widened, the lowest lane in bit 0). */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_halves_or_whole_from_mask_(quarn__m512i (*halves)(uint64_t),
                                     quarn__m512i (*whole)(uint64_t), uint64_t k) {
#if defined(QUARN_WHOLE_512)
  (void) halves;
  return whole(k);
#else
  (void) whole;
  return halves(k);
#endif
}

/* The same for 256-bit lanes where the compiler targets AVX2, elsewhere
 * the 128-bit form on each half. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_halves_or_whole256_from_mask_(quarn__m256i (*halves)(uint64_t),
                                        quarn__m256i (*whole)(uint64_t), uint64_t k) {
#if defined(QUARN_WHOLE_256)
  (void) halves;
  return whole(k);
#else
  (void) whole;
  return halves(k);
#endif
}

/* A mask from two vectors: the whole-vector form where the compiler targets
 * AVX-512BW, elsewhere the one built from quarters (both give the mask
 * widened, the lowest lane in bit 0). */
QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_quarters_or_whole_mask_(uint64_t (*quarters)(quarn__m512i, quarn__m512i),
                                  uint64_t (*whole)(quarn__m512i, quarn__m512i),
                                  quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  (void) quarters;
  return whole(a, b);
#else
  (void) whole;
  return quarters(a, b);
#endif
}

/* A 256-bit block on each half. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_halves512_epi_(quarn__m256i (*block)(quarn__m256i, quarn__m256i),
                         quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.m256i[0] = block(a_.m256i[0], b_.m256i[0]);
  r_.m256i[1] = block(a_.m256i[1], b_.m256i[1]);
  return quarn__m512i_from_private(r_);
}

/* The same with a 256-bit block for targets with AVX2 but not AVX-512BW
 * (the 16-bit lane shifts, which AVX2 runs on 32-bit lane pairs): that
 * block on each half there, otherwise as above. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_halves_or_whole_epi_(quarn__m128i (*block)(quarn__m128i, quarn__m128i),
                                        quarn__m256i (*half)(quarn__m256i, quarn__m256i),
                                        quarn__m512i (*whole)(quarn__m512i, quarn__m512i),
                                        quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_256) && !defined(QUARN_WHOLE_512)
  (void) block;
  (void) whole;
  return quarn_x86_halves512_epi_(half, a, b);
#else
  (void) half;
  return quarn_x86_quarters_or_whole_epi_(block, whole, a, b);
#endif
}

/* For the lane loops that the compilers vectorise 256 bits at a time even
 * where AVX-512BW is there: the 256-bit block on each half on such targets
 * (the 512-bit loop goes through memory), elsewhere the 128-bit block on
 * each quarter (a 512-bit vector lives in memory there anyway). */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_or_halves_epi_(quarn__m128i (*block)(quarn__m128i, quarn__m128i),
                                  quarn__m256i (*half)(quarn__m256i, quarn__m256i),
                                  quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  quarn__m256i_private lo_, hi_;
  (void) block;
  lo_ = quarn__m256i_to_private(half(a_.m256i[0], b_.m256i[0]));
  hi_ = quarn__m256i_to_private(half(a_.m256i[1], b_.m256i[1]));
  /* joined in one shuffle: a join through the halves view goes through memory */
  r_.u64 = __builtin_shufflevector(lo_.u64, hi_.u64, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn__m512i_from_private(r_);
#else
  (void) half;
  return quarn_x86_quarters_epi_(block, a, b);
#endif
}

/* The two masks of a four-lane pairwise intersection from its compares
 * e[r] (lanes all ones or zero), e[r] holding a[i] against b[(i + r) % 4]:
 * k1 takes lane i of every compare, k2 lane i of e[r] as bit (i + r) % 4.
 * Where the SSE path is native, the compares are ORed (rotated back by r
 * for k2) and each mask is one movmskps; elsewhere each lane keeps its k1
 * bit and its k2 bit (above bit 3) and one OR gather makes both, as a
 * portable sign gather costs about as much as the rest of the form. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_2intersect_masks4_(const quarn__m128i_private e[4], quarn__mmask8 *k1, quarn__mmask8 *k2) {
  quarn__m128i_private r_;
#if defined(QUARN_NATIVE_SSE)
  quarn__m128i_private s_;
  r_.u32 = e[0].u32 | e[1].u32 | e[2].u32 | e[3].u32;
  s_.u32 = e[2].u32 | __builtin_shufflevector(e[3].u32, e[3].u32, 3, 0, 1, 2);
  s_.u32 = e[1].u32 | __builtin_shufflevector(s_.u32, s_.u32, 3, 0, 1, 2);
  s_.u32 = e[0].u32 | __builtin_shufflevector(s_.u32, s_.u32, 3, 0, 1, 2);
  *k1 = QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_ps(quarn_mm_castsi128_ps(quarn__m128i_from_private(r_))));
  *k2 = QUARN_STATIC_CAST(quarn__mmask8, quarn_mm_movemask_ps(quarn_mm_castsi128_ps(quarn__m128i_from_private(s_))));
#else
  r_.u32 = (e[0].u32 & __extension__ (__typeof__(r_.u32)) { 0x11, 0x22, 0x44, 0x88 }) |
           (e[1].u32 & __extension__ (__typeof__(r_.u32)) { 0x21, 0x42, 0x84, 0x18 }) |
           (e[2].u32 & __extension__ (__typeof__(r_.u32)) { 0x41, 0x82, 0x14, 0x28 }) |
           (e[3].u32 & __extension__ (__typeof__(r_.u32)) { 0x81, 0x12, 0x24, 0x48 });
  r_.u32 |= __builtin_shufflevector(r_.u32, r_.u32, 2, 3, 0, 1);
  r_.u32 |= __builtin_shufflevector(r_.u32, r_.u32, 1, 0, 3, 2);
  *k1 = QUARN_STATIC_CAST(quarn__mmask8, r_.u32[0] & 15);
  *k2 = QUARN_STATIC_CAST(quarn__mmask8, r_.u32[0] >> 4);
#endif
}

/* Two masks from two 256-bit vectors (the pairwise intersections): the
 * whole-vector form where the compiler targets AVX-512BW (which narrows
 * lanes in one instruction), elsewhere the one built from the halves. */
typedef void (*quarn_x86_mask_pair_op_)(quarn__m256i, quarn__m256i, quarn__mmask8 *, quarn__mmask8 *);

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_halves_or_whole_mask_pair_(quarn_x86_mask_pair_op_ halves, quarn_x86_mask_pair_op_ whole,
                                     quarn__m256i a, quarn__m256i b, quarn__mmask8 *ka, quarn__mmask8 *kb) {
#if defined(QUARN_WHOLE_512)
  (void) halves;
  whole(a, b, ka, kb);
#else
  (void) whole;
  halves(a, b, ka, kb);
#endif
}

/* The same where the whole-vector form needs only AVX2 (256 bits), and
 * for 512-bit vectors; elsewhere the lane form. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_lanes_or_whole256_mask_pair_(quarn_x86_mask_pair_op_ lanes, quarn_x86_mask_pair_op_ whole,
                                       quarn__m256i a, quarn__m256i b, quarn__mmask8 *ka, quarn__mmask8 *kb) {
#if defined(QUARN_WHOLE_256)
  (void) lanes;
  whole(a, b, ka, kb);
#else
  (void) whole;
  lanes(a, b, ka, kb);
#endif
}

typedef void (*quarn_x86_mask_pair512_op_)(quarn__m512i, quarn__m512i, quarn__mmask8 *, quarn__mmask8 *);

QUARN_FUNCTION_ATTRIBUTES void
quarn_x86_lanes_or_whole512_mask_pair_(quarn_x86_mask_pair512_op_ lanes, quarn_x86_mask_pair512_op_ whole,
                                       quarn__m512i a, quarn__m512i b, quarn__mmask8 *ka, quarn__mmask8 *kb) {
#if defined(QUARN_WHOLE_512)
  (void) lanes;
  whole(a, b, ka, kb);
#else
  (void) whole;
  lanes(a, b, ka, kb);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_QUARTERS_H) */
