/* 512-bit forms from 128-bit blocks run on each quarter (quarter 0
 * lowest) and joined in order; compilers inline the block pointer. */
#if !defined(QUARN_X86_AVX512_QUARTERS_H)
#define QUARN_X86_AVX512_QUARTERS_H

#include "../sse3.h"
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

#define QUARN_DEFINE_QUARTERS1_(name, vec, op_type, q)        \
  QUARN_FUNCTION_ATTRIBUTES quarn__##vec                      \
  name(op_type op, quarn__##vec a) {                          \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a), r_; \
    r_.q[0] = op(a_.q[0]);                                    \
    r_.q[1] = op(a_.q[1]);                                    \
    r_.q[2] = op(a_.q[2]);                                    \
    r_.q[3] = op(a_.q[3]);                                    \
    return quarn__##vec##_from_private(r_);                   \
  }
QUARN_DEFINE_QUARTERS1_(quarn_x86_quarters_ps_, m512, quarn_x86_ps_op1_, m128)
QUARN_DEFINE_QUARTERS1_(quarn_x86_quarters_pd_, m512d, quarn_x86_pd_op1_, m128d)
#undef QUARN_DEFINE_QUARTERS1_

/* A 256-bit float or double operation of one vector on each half, joined
 * in one shuffle (gcc joins the halves view through the stack). */
QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x86_halves512_ps_(quarn__m256 (*half)(quarn__m256), quarn__m512 a) {
  quarn__m512_private a_ = quarn__m512_to_private(a), r_;
  quarn__m256_private lo_ = quarn__m256_to_private(half(a_.m256[0])),
                      hi_ = quarn__m256_to_private(half(a_.m256[1]));
  r_.f32 = __builtin_shufflevector(lo_.f32, hi_.f32, 0, 1, 2, 3, 4, 5, 6, 7,
                                   8, 9, 10, 11, 12, 13, 14, 15);
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x86_halves512_pd_(quarn__m256d (*half)(quarn__m256d), quarn__m512d a) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), r_;
  quarn__m256d_private lo_ = quarn__m256d_to_private(half(a_.m256d[0])),
                       hi_ = quarn__m256d_to_private(half(a_.m256d[1]));
  r_.f64 = __builtin_shufflevector(lo_.f64, hi_.f64, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn__m512d_from_private(r_);
}

/* Float compares under a predicate: each quarter's lane masks, as
 * integer lanes. */
#define QUARN_DEFINE_QUARTERS_CMP_(name, vec, q)                                         \
  QUARN_FUNCTION_ATTRIBUTES quarn__m512i                                                 \
  name(quarn__##q (*block)(quarn__##q, quarn__##q, int),                                 \
       quarn__##vec a, quarn__##vec b, int imm8) {                                       \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a), b_ = quarn__##vec##_to_private(b), r_; \
    quarn__m512i r;                                                                      \
    r_.q[0] = block(a_.q[0], b_.q[0], imm8);                                             \
    r_.q[1] = block(a_.q[1], b_.q[1], imm8);                                             \
    r_.q[2] = block(a_.q[2], b_.q[2], imm8);                                             \
    r_.q[3] = block(a_.q[3], b_.q[3], imm8);                                             \
    memcpy(&r, &r_, sizeof(r));                                                          \
    return r;                                                                            \
  }
QUARN_DEFINE_QUARTERS_CMP_(quarn_x86_quarters_cmp_ps_, m512, m128)
QUARN_DEFINE_QUARTERS_CMP_(quarn_x86_quarters_cmp_pd_, m512d, m128d)
#undef QUARN_DEFINE_QUARTERS_CMP_

/* A 256-bit block on each half, joined in one shuffle (a join through the
 * halves view goes through memory). */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_halves512_epi_(quarn__m256i (*block)(quarn__m256i, quarn__m256i),
                         quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  quarn__m256i_private lo_ = quarn__m256i_to_private(block(a_.m256i[0], b_.m256i[0])),
                       hi_ = quarn__m256i_to_private(block(a_.m256i[1], b_.m256i[1]));
  r_.u64 = __builtin_shufflevector(lo_.u64, hi_.u64, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn__m512i_from_private(r_);
}

/* With AVX2 but not AVX-512BW a 256-bit block on each half (16-bit lane
 * shifts, which AVX2 runs on 32-bit lane pairs); otherwise as above. */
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
#  if defined(QUARN_WHOLE_512)
  (void) block;
  return whole(a, b);
#  else
  (void) whole;
  return quarn_x86_quarters_epi_(block, a, b);
#  endif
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

/* The two bytes of a 16-bit mask each copied to eight bytes, byte 0 of k
 * to bytes 0..7 (the 16-bit lane read as x86 stores it, low byte first):
 * one byte shuffle where the target has one; SSE2 without SSSE3 builds a
 * constant byte shuffle byte by byte, so there three interleaves. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_mask_bytes_spread_(uint16_t k) {
  quarn__m128i_private kv_;
  const uint16_t kw QUARN_VECTOR(16) = { k };
  kv_.u16 = kw;
#if defined(QUARN_SLOW_BYTE_SHUFFLE)
  kv_.u8 = __builtin_shufflevector(kv_.u8, kv_.u8, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
  kv_.u16 = __builtin_shufflevector(kv_.u16, kv_.u16, 0, 0, 1, 1, 2, 2, 3, 3);
  kv_.u32 = __builtin_shufflevector(kv_.u32, kv_.u32, 0, 0, 1, 1);
#else
  kv_.u8 = __builtin_shufflevector(kv_.u8, kv_.u8, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
#endif
  return quarn__m128i_from_private(kv_);
}

/* ---- lane masks to bit masks ------------------------------------------
 * Bit i of the result comes from lane i, which is all ones or zero.  The
 * whole-vector forms serve targets with AVX-512BW (x86, so the top byte of
 * a 64-bit lane is its byte 7): every byte keeps one bit and a 64-bit
 * multiply adds the eight bytes of each 64-bit lane into its top byte
 * without carries.  Even 64-bit lanes keep bit j of byte j and add with
 * 0x0101010101010101; odd lanes keep bit 0 and move byte j up by 7 - j
 * with 0x0102040810204080.  Both give the same sum; mixing them keeps the
 * factor a constant read from memory, where the compiler would build a
 * repeated one in a register. */
#define QUARN_X86_KEEP_BYTES_ 1, 2, 4, 8, 16, 32, 64, 128, 1, 1, 1, 1, 1, 1, 1, 1
#define QUARN_X86_SUM_BYTES_ UINT64_C(0x0101010101010101), UINT64_C(0x0102040810204080)

/* 64 byte lanes. */
QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_bits_from_bytes512_(quarn__m512i lanes) {
  typedef uint8_t quarn_u8x8_ QUARN_VECTOR(8);
  quarn__m512i_private r_ = quarn__m512i_to_private(lanes);
  const uint8_t keep QUARN_VECTOR(64) = { QUARN_X86_KEEP_BYTES_, QUARN_X86_KEEP_BYTES_,
                                          QUARN_X86_KEEP_BYTES_, QUARN_X86_KEEP_BYTES_ };
  const uint64_t sum QUARN_VECTOR(64) = { QUARN_X86_SUM_BYTES_, QUARN_X86_SUM_BYTES_,
                                          QUARN_X86_SUM_BYTES_, QUARN_X86_SUM_BYTES_ };
  quarn_u8x8_ top;
  uint64_t r;
  r_.u8 &= keep;
  top = __builtin_convertvector((r_.u64 * sum) >> 56, quarn_u8x8_);
  memcpy(&r, &top, sizeof(r));
  return r;
}

/* Four bytes as one vector, for the four-lane gathers. */
typedef uint8_t quarn_x86_u8x4_ QUARN_VECTOR(4);

/* 32 byte lanes. */
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_x86_bits_from_bytes256_(quarn__m256i lanes) {
  quarn__m256i_private r_ = quarn__m256i_to_private(lanes);
  const uint8_t keep QUARN_VECTOR(32) = { QUARN_X86_KEEP_BYTES_, QUARN_X86_KEEP_BYTES_ };
  const uint64_t sum QUARN_VECTOR(32) = { QUARN_X86_SUM_BYTES_, QUARN_X86_SUM_BYTES_ };
  quarn_x86_u8x4_ top;
  uint32_t r;
  r_.u8 &= keep;
  top = __builtin_convertvector((r_.u64 * sum) >> 56, quarn_x86_u8x4_);
  memcpy(&r, &top, sizeof(r));
  return r;
}

/* 16 byte lanes: the SSE2 sign mask where native paths are on (one
 * instruction); otherwise the two top bytes side by side in the low 16-bit
 * lane. */
QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_x86_bits_from_bytes128_(quarn__m128i lanes) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(uint16_t, quarn_mm_movemask_epi8(lanes));
#else
  quarn__m128i_private r_ = quarn__m128i_to_private(lanes);
  const uint8_t keep QUARN_VECTOR(16) = { QUARN_X86_KEEP_BYTES_ };
  const uint64_t sum QUARN_VECTOR(16) = { QUARN_X86_SUM_BYTES_ };
  r_.u8 &= keep;
  r_.u64 *= sum;
  r_.u8 = __builtin_shufflevector(r_.u8, r_.u8, 7, 15, 7, 15, 7, 15, 7, 15, 7, 15, 7, 15, 7, 15, 7, 15);
  return r_.u16[0];
#endif
}

#undef QUARN_X86_KEEP_BYTES_
#undef QUARN_X86_SUM_BYTES_

/* Eight or four lanes: each keeps its own bit, the lanes are narrowed to
 * bytes and one scalar multiply adds the bytes into the top byte. */
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x86_add_bytes8_(quarn__m64 bytes) {
  quarn__m64_private b_ = quarn__m64_to_private(bytes);
  return QUARN_STATIC_CAST(uint8_t, (b_.u64[0] * UINT64_C(0x0101010101010101)) >> 56);
}

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x86_add_bytes4_(quarn_x86_u8x4_ bytes) {
  uint32_t b;
  memcpy(&b, &bytes, sizeof(b));
  return QUARN_STATIC_CAST(uint8_t, (b * UINT32_C(0x01010101)) >> 24);
}

/* Wider lanes narrowed to their low bytes first (one truncating move). */
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_x86_bits_from_words512_(quarn__m512i lanes) {
  quarn__m512i_private a_ = quarn__m512i_to_private(lanes);
  quarn__m256i_private r_;
  r_.u8 = __builtin_shufflevector(a_.u8, a_.u8, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
                                  32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62);
  return quarn_x86_bits_from_bytes256_(quarn__m256i_from_private(r_));
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_x86_bits_from_dwords512_(quarn__m512i lanes) {
  quarn__m512i_private a_ = quarn__m512i_to_private(lanes);
  quarn__m128i_private r_;
  r_.i8 = __builtin_convertvector(a_.i32, __typeof__(r_.i8));
  return quarn_x86_bits_from_bytes128_(quarn__m128i_from_private(r_));
}

/* Eight lanes: their low bytes in the low 64-bit lane, under the SSE2
 * sign mask with native paths, else gathered into that lane's top byte. */
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x86_bits_from_qwords512_(quarn__m512i lanes) {
  quarn__m512i_private a_ = quarn__m512i_to_private(lanes);
  quarn__m128i_private r_;
  r_.u8 = __builtin_shufflevector(a_.u8, a_.u8, 0, 8, 16, 24, 32, 40, 48, 56, 0, 8, 16, 24, 32, 40, 48, 56);
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(uint8_t, quarn_mm_movemask_epi8(quarn__m128i_from_private(r_)));
#else
  {
    const uint8_t keep QUARN_VECTOR(16) = { 1, 2, 4, 8, 16, 32, 64, 128 };
    const uint64_t sum QUARN_VECTOR(16) = { UINT64_C(0x0101010101010101) };
    r_.u8 &= keep;
    r_.u64 *= sum;
    return r_.u8[7];
  }
#endif
}

/* ---- sign bits of a whole 512-bit vector to bit masks -----------------
 * Bit i of the result is the top bit of lane i.  With AVX-512BW the lanes
 * become all ones or zero and are gathered as above.  On AArch64
 * (QUARN_AARCH64_SIMD), which has no 64-bit lane multiply and where GCC
 * compares or shuffles a vector wider than 128 bits lane by lane, the
 * quarters' top bytes are unzipped into whole vectors (lanes in order),
 * each byte keeps its sign as one bit (byte j bit j % 8), and neighbouring
 * bytes are added (two unzips and an add) until a byte holds eight lanes'
 * bits, byte k those of lanes 8k .. 8k + 7. */
#if defined(QUARN_AARCH64_SIMD)
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_add_byte_pairs_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.u8 = __builtin_shufflevector(a_.u8, b_.u8, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30) +
          __builtin_shufflevector(a_.u8, b_.u8, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
  return quarn__m128i_from_private(r_);
}

/* The top bytes of the 16-bit lanes of a and b (the wider lanes' top
 * halves come from the odd deinterleaves of sse3.h). */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_odd_bytes_(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.u8 = __builtin_shufflevector(a_.u8, b_.u8, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
  return quarn__m128i_from_private(r_);
}

/* Each byte's sign as its bit j % 8. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x86_keep_sign_bits_(quarn__m128i a) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a);
  const uint8_t keep QUARN_VECTOR(16) = { 1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128 };
  a_.i8 = a_.i8 < 0;
  a_.u8 &= keep;
  return quarn__m128i_from_private(a_);
}
#endif

/* 64 byte lanes. */
QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_x86_sign_bits_bytes512_(quarn__m512i a) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a);
#if defined(QUARN_AARCH64_SIMD)
  quarn__m128i r = quarn_x86_add_byte_pairs_(
      quarn_x86_add_byte_pairs_(quarn_x86_keep_sign_bits_(a_.m128i[0]), quarn_x86_keep_sign_bits_(a_.m128i[1])),
      quarn_x86_add_byte_pairs_(quarn_x86_keep_sign_bits_(a_.m128i[2]), quarn_x86_keep_sign_bits_(a_.m128i[3])));
  return quarn__m128i_to_private(quarn_x86_add_byte_pairs_(r, r)).u64[0];
#else
  a_.i8 = a_.i8 < 0;
  return quarn_x86_bits_from_bytes512_(quarn__m512i_from_private(a_));
#endif
}

/* 32 word lanes. */
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_x86_sign_bits_words512_(quarn__m512i a) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a);
#if defined(QUARN_AARCH64_SIMD)
  quarn__m128i r = quarn_x86_add_byte_pairs_(
      quarn_x86_keep_sign_bits_(quarn_x86_odd_bytes_(a_.m128i[0], a_.m128i[1])),
      quarn_x86_keep_sign_bits_(quarn_x86_odd_bytes_(a_.m128i[2], a_.m128i[3])));
  r = quarn_x86_add_byte_pairs_(r, r);
  return quarn__m128i_to_private(quarn_x86_add_byte_pairs_(r, r)).u32[0];
#else
  a_.i16 >>= 15;
  return quarn_x86_bits_from_words512_(quarn__m512i_from_private(a_));
#endif
}

/* 16 dword lanes. */
QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_x86_sign_bits_dwords512_(quarn__m512i a) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a);
#if defined(QUARN_AARCH64_SIMD)
  quarn__m128i r = quarn_x86_keep_sign_bits_(
      quarn_x86_odd_bytes_(quarn_x_mm_deinterleaveodd_epi16(a_.m128i[0], a_.m128i[1]),
                           quarn_x_mm_deinterleaveodd_epi16(a_.m128i[2], a_.m128i[3])));
  r = quarn_x86_add_byte_pairs_(r, r);
  r = quarn_x86_add_byte_pairs_(r, r);
  return quarn__m128i_to_private(quarn_x86_add_byte_pairs_(r, r)).u16[0];
#else
  a_.i32 >>= 31;
  return quarn_x86_bits_from_dwords512_(quarn__m512i_from_private(a_));
#endif
}

/* 8 qword lanes: their top bytes, each keeping its sign as its bit, added
 * by one scalar multiply. */
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_x86_sign_bits_qwords512_(quarn__m512i a) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a);
#if defined(QUARN_AARCH64_SIMD)
  quarn__m128i_private lo_, hi_;
  quarn__m128i r;
  lo_.u32 = __builtin_shufflevector(a_.m128i_private[0].u32, a_.m128i_private[1].u32, 1, 3, 5, 7);
  hi_.u32 = __builtin_shufflevector(a_.m128i_private[2].u32, a_.m128i_private[3].u32, 1, 3, 5, 7);
  r = quarn_x_mm_deinterleaveodd_epi16(quarn__m128i_from_private(lo_), quarn__m128i_from_private(hi_));
  r = quarn_x86_keep_sign_bits_(quarn_x86_odd_bytes_(r, r));
  return quarn_x86_add_bytes8_(quarn__m128i_to_private(r).m64[0]);
#else
  a_.i64 >>= 63;
  return quarn_x86_bits_from_qwords512_(quarn__m512i_from_private(a_));
#endif
}

/* A 256-bit float or double operation of three vectors on each half,
 * joined by a shuffle of 64-bit lanes (one insert with AVX-512; GCC joins
 * a halves view, or 32-bit lanes, through the stack). */
#define QUARN_DEFINE_HALVES512_3_(name, vec, half)                                     \
  QUARN_FUNCTION_ATTRIBUTES quarn__##vec                                               \
  name(quarn__##half (*op)(quarn__##half, quarn__##half, quarn__##half),               \
       quarn__##vec a, quarn__##vec b, quarn__##vec c) {                               \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a), b_ = quarn__##vec##_to_private(b), \
                           c_ = quarn__##vec##_to_private(c), r_;                      \
    quarn__##half##_private lo_ = quarn__##half##_to_private(op(a_.half[0], b_.half[0], c_.half[0])), \
                            hi_ = quarn__##half##_to_private(op(a_.half[1], b_.half[1], c_.half[1])); \
    r_.f64 = __builtin_shufflevector(lo_.f64, hi_.f64, 0, 1, 2, 3, 4, 5, 6, 7);       \
    return quarn__##vec##_from_private(r_);                                            \
  }
QUARN_DEFINE_HALVES512_3_(quarn_x86_halves512_ps3_, m512, m256)
QUARN_DEFINE_HALVES512_3_(quarn_x86_halves512_pd3_, m512d, m256d)
#undef QUARN_DEFINE_HALVES512_3_

/* Four lanes repeated over the vector, e0 lowest: the whole list with
 * AVX-512BW; elsewhere GCC builds it lane by lane, so one group is stored
 * in each quarter (64-bit lanes: each half). */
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
