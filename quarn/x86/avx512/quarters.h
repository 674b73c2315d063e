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

/* The same where the compiler targets AVX-512BW: there the whole-vector
 * form, one shift and a clamp of the count. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_quarters_or_whole_count_epi_(quarn_x86_epi_op2_ block,
                                       quarn__m512i (*whole)(quarn__m512i, quarn__m128i),
                                       quarn__m512i a, quarn__m128i count) {
#if defined(QUARN_WHOLE_512)
  (void) block;
  return whole(a, count);
#else
  (void) whole;
  return quarn_x86_quarters_count_epi_(block, a, count);
#endif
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

/* The same with a 256-bit lane loop for GCC on targets with AVX-512BW:
 * that loop (one instruction there) on each half, joined with one
 * shuffle, where the 128-bit block on each quarter is joined on the
 * stack.  Clang does not vectorise the loop (see QUARN_LANES_BY_HALVES),
 * so it keeps the quarters. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x86_quarters_or_halves_ps_(quarn_x86_ps_op1_ block, quarn__m256 (*half)(quarn__m256),
                                 quarn__m512 a) {
#if defined(QUARN_WHOLE_512) && defined(QUARN_LANES_BY_HALVES)
  quarn__m512_private a_ = quarn__m512_to_private(a), r_;
  quarn__m256_private lo_ = quarn__m256_to_private(half(a_.m256[0])),
                      hi_ = quarn__m256_to_private(half(a_.m256[1]));
  (void) block;
  r_.f32 = __builtin_shufflevector(lo_.f32, hi_.f32, 0, 1, 2, 3, 4, 5, 6, 7,
                                   8, 9, 10, 11, 12, 13, 14, 15);
  return quarn__m512_from_private(r_);
#else
  (void) half;
  return quarn_x86_quarters_ps_(block, a);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x86_quarters_or_halves_pd_(quarn_x86_pd_op1_ block, quarn__m256d (*half)(quarn__m256d),
                                 quarn__m512d a) {
#if defined(QUARN_WHOLE_512) && defined(QUARN_LANES_BY_HALVES)
  quarn__m512d_private a_ = quarn__m512d_to_private(a), r_;
  quarn__m256d_private lo_ = quarn__m256d_to_private(half(a_.m256d[0])),
                       hi_ = quarn__m256d_to_private(half(a_.m256d[1]));
  (void) block;
  r_.f64 = __builtin_shufflevector(lo_.f64, hi_.f64, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn__m512d_from_private(r_);
#else
  (void) half;
  return quarn_x86_quarters_pd_(block, a);
#endif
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

/* A 512-bit float or double operation of three vectors, a lane loop:
 * for GCC on AVX2 targets (QUARN_LANES_BY_HALVES) its 256-bit form on each
 * half, joined with a shuffle of 64-bit lanes (one insert with AVX-512;
 * gcc joins the halves through the stack via the private union, and worse
 * from a shuffle of 32-bit lanes); elsewhere the loop over all lanes. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x86_halves_or_lanes_ps3_(quarn__m256 (*half)(quarn__m256, quarn__m256, quarn__m256),
                               quarn__m512 (*lanes)(quarn__m512, quarn__m512, quarn__m512),
                               quarn__m512 a, quarn__m512 b, quarn__m512 c) {
#if defined(QUARN_LANES_BY_HALVES)
  quarn__m512_private a_ = quarn__m512_to_private(a), b_ = quarn__m512_to_private(b),
                      c_ = quarn__m512_to_private(c), r_;
  quarn__m256_private lo_ = quarn__m256_to_private(half(a_.m256[0], b_.m256[0], c_.m256[0])),
                      hi_ = quarn__m256_to_private(half(a_.m256[1], b_.m256[1], c_.m256[1]));
  (void) lanes;
  r_.f64 = __builtin_shufflevector(lo_.f64, hi_.f64, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn__m512_from_private(r_);
#else
  (void) half;
  return lanes(a, b, c);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x86_halves_or_lanes_pd3_(quarn__m256d (*half)(quarn__m256d, quarn__m256d, quarn__m256d),
                               quarn__m512d (*lanes)(quarn__m512d, quarn__m512d, quarn__m512d),
                               quarn__m512d a, quarn__m512d b, quarn__m512d c) {
#if defined(QUARN_LANES_BY_HALVES)
  quarn__m512d_private a_ = quarn__m512d_to_private(a), b_ = quarn__m512d_to_private(b),
                       c_ = quarn__m512d_to_private(c), r_;
  quarn__m256d_private lo_ = quarn__m256d_to_private(half(a_.m256d[0], b_.m256d[0], c_.m256d[0])),
                       hi_ = quarn__m256d_to_private(half(a_.m256d[1], b_.m256d[1], c_.m256d[1]));
  (void) lanes;
  r_.f64 = __builtin_shufflevector(lo_.f64, hi_.f64, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn__m512d_from_private(r_);
#else
  (void) half;
  return lanes(a, b, c);
#endif
}

/* A group of four lanes repeated over the vector, e0 lowest.  Where the
 * compiler targets AVX-512BW the whole lane list is a few inserts and
 * broadcasts; elsewhere gcc builds that list lane by lane, so the group is
 * built once and stored in each quarter (64-bit lanes: each half). */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_repeat4_epi32_(int32_t e0, int32_t e1, int32_t e2, int32_t e3) {
  quarn__m512i_private r_;
#if defined(QUARN_WHOLE_512)
  r_.i32 = __extension__(__typeof__(r_.i32)){e0, e1, e2, e3, e0, e1, e2, e3,
                                             e0, e1, e2, e3, e0, e1, e2, e3};
#else
  quarn__m128i_private q_;
  q_.i32 = __extension__(__typeof__(q_.i32)){e0, e1, e2, e3};
  r_.m128i_private[0] = q_;
  r_.m128i_private[1] = q_;
  r_.m128i_private[2] = q_;
  r_.m128i_private[3] = q_;
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_repeat4_epi64_(int64_t e0, int64_t e1, int64_t e2, int64_t e3) {
  quarn__m512i_private r_;
#if defined(QUARN_WHOLE_512)
  r_.i64 = __extension__(__typeof__(r_.i64)){e0, e1, e2, e3, e0, e1, e2, e3};
#else
  quarn__m128i_private lo_, hi_;
  lo_.i64 = __extension__(__typeof__(lo_.i64)){e0, e1};
  hi_.i64 = __extension__(__typeof__(hi_.i64)){e2, e3};
  r_.m128i_private[0] = lo_;
  r_.m128i_private[1] = hi_;
  r_.m128i_private[2] = lo_;
  r_.m128i_private[3] = hi_;
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x86_repeat4_ps_(quarn_float32 e0, quarn_float32 e1, quarn_float32 e2, quarn_float32 e3) {
  quarn__m512_private r_;
#if defined(QUARN_WHOLE_512)
  r_.f32 = __extension__(__typeof__(r_.f32)){e0, e1, e2, e3, e0, e1, e2, e3,
                                             e0, e1, e2, e3, e0, e1, e2, e3};
#else
  quarn__m128_private q_;
  q_.f32 = __extension__(__typeof__(q_.f32)){e0, e1, e2, e3};
  r_.m128_private[0] = q_;
  r_.m128_private[1] = q_;
  r_.m128_private[2] = q_;
  r_.m128_private[3] = q_;
#endif
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x86_repeat4_pd_(quarn_float64 e0, quarn_float64 e1, quarn_float64 e2, quarn_float64 e3) {
  quarn__m512d_private r_;
#if defined(QUARN_WHOLE_512)
  r_.f64 = __extension__(__typeof__(r_.f64)){e0, e1, e2, e3, e0, e1, e2, e3};
#else
  quarn__m128d_private lo_, hi_;
  lo_.f64 = __extension__(__typeof__(lo_.f64)){e0, e1};
  hi_.f64 = __extension__(__typeof__(hi_.f64)){e2, e3};
  r_.m128d_private[0] = lo_;
  r_.m128d_private[1] = hi_;
  r_.m128d_private[2] = lo_;
  r_.m128d_private[3] = hi_;
#endif
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_QUARTERS_H) */
