/* AVX layer: the 256-bit vectors, their lane views, the 256-bit integer
 * loads and stores, float lane arithmetic and XOR, and the 128-bit float
 * compares under a predicate.
 *
 * 256-bit vectors are always portable compiler vectors; the integer vector
 * has int_fast32_t lanes, so its lane count depends on the host and code
 * reaches its lanes only through the private views.  Loads and stores move
 * bytes unchanged, lane 0 at the lowest address. */
#if !defined(QUARN_X86_AVX_H)
#define QUARN_X86_AVX_H

#include "sse2.h"

typedef quarn_float32 quarn__m256 QUARN_VECTOR(32);
typedef int_fast32_t quarn__m256i QUARN_VECTOR(32);
typedef quarn_float64 quarn__m256d QUARN_VECTOR(32);

typedef union {
  QUARN_X86_LANE_VIEWS(32)
  quarn__m128_private m128_private[2];
  quarn__m128 m128[2];
} QUARN_ALIGN_TO_32 quarn__m256_private;

typedef union {
  QUARN_X86_LANE_VIEWS(32)
  quarn__m128i_private m128i_private[2];
  quarn__m128i m128i[2];
} QUARN_ALIGN_TO_32 quarn__m256i_private;

typedef union {
  QUARN_X86_LANE_VIEWS(32)
  quarn__m128d_private m128d_private[2];
  quarn__m128d m128d[2];
} QUARN_ALIGN_TO_32 quarn__m256d_private;

/* Byte copies: no lane is converted, NaN payloads and -0.0 survive. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256_private
quarn__m256_to_private(quarn__m256 v) {
  quarn__m256_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn__m256_from_private(quarn__m256_private v) {
  quarn__m256 r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i_private
quarn__m256i_to_private(quarn__m256i v) {
  quarn__m256i_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn__m256i_from_private(quarn__m256i_private v) {
  quarn__m256i r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d_private
quarn__m256d_to_private(quarn__m256d v) {
  quarn__m256d_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn__m256d_from_private(quarn__m256d_private v) {
  quarn__m256d r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

/* The typed unaligned loads all copy the same 32 bytes. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_loadu_epi8(void const *mem_addr) {
  quarn__m256i_private r_;
  memcpy(&r_, mem_addr, sizeof(r_));
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_loadu_epi16(void const *mem_addr) {
  return quarn_mm256_loadu_epi8(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_loadu_epi32(void const *mem_addr) {
  return quarn_mm256_loadu_epi8(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_loadu_epi64(void const *mem_addr) {
  return quarn_mm256_loadu_epi8(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x_mm256_loadu_epi16(void const *mem_addr) {
  return quarn_mm256_loadu_epi16(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x_mm256_loadu_epi32(void const *mem_addr) {
  return quarn_mm256_loadu_epi32(mem_addr);
}

/* mem_addr must be 32-byte aligned. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_mm256_load_si256(quarn__m256i const *mem_addr) {
  return *mem_addr;
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm256_storeu_si256(void *mem_addr, quarn__m256i a) {
  memcpy(mem_addr, &a, sizeof(a));
}

/* Float compares under predicate imm8 (bits 0..3; bit 4 only changes
 * signalling, which is not modelled; bits 5 and up are ignored), giving
 * all-ones or zero lanes.  A lane is unordered when either operand is a
 * NaN; the negated forms (NLT, NLE, NGE, NGT) complement the ordered
 * compare, so they hold there.  -0.0 equals +0.0.  The wider compares run
 * these on each 128-bit part: the compilers split a wider float compare
 * into scalar ones on SSE2.  The table serves every width: the float
 * lanes a.F and b.F give the integer lanes r.I (the 512-bit compare in
 * avx512/cmp.h takes it whole). */
#define QUARN_X86_CMP_LANES(r, a, b, I, F, imm8)                                     \
  switch ((imm8) & 15) {                                                            \
    case 0: (r).I = ((a).F == (b).F); break;                                        \
    case 1: (r).I = ((a).F < (b).F); break;                                         \
    case 2: (r).I = ((a).F <= (b).F); break;                                        \
    case 3: (r).I = ((a).F != (a).F) | ((b).F != (b).F); break;                     \
    case 4: (r).I = ((a).F != (b).F); break;                                        \
    case 5: (r).I = ~((a).F < (b).F); break;                                        \
    case 6: (r).I = ~((a).F <= (b).F); break;                                       \
    case 7: (r).I = ((a).F == (a).F) & ((b).F == (b).F); break;                     \
    case 8: (r).I = ((a).F == (b).F) | ((a).F != (a).F) | ((b).F != (b).F); break;  \
    case 9: (r).I = ~((a).F >= (b).F); break;                                       \
    case 10: (r).I = ~((a).F > (b).F); break;                                       \
    case 11: memset(&(r), 0, sizeof(r)); break;                                     \
    case 12: (r).I = ((a).F != (b).F) & ((a).F == (a).F) & ((b).F == (b).F); break; \
    case 13: (r).I = ((a).F >= (b).F); break;                                       \
    case 14: (r).I = ((a).F > (b).F); break;                                        \
    default: memset(&(r), 0xFF, sizeof(r)); break;                                  \
  }

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_cmp_ps(quarn__m128 a, quarn__m128 b, const int imm8) {
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b), r_;
  QUARN_X86_CMP_LANES(r_, a_, b_, i32, f32, imm8)
  return quarn__m128_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_cmp_pd(quarn__m128d a, quarn__m128d b, const int imm8) {
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b), r_;
  QUARN_X86_CMP_LANES(r_, a_, b_, i64, f64, imm8)
  return quarn__m128d_from_private(r_);
}

/* A 128-bit integer operation of two vectors run on each 128-bit half, for
 * the families whose lanes never cross a half.  op is a library function,
 * so it is inlined once this helper is. */
typedef quarn__m128i (*quarn_x86_epi_op2_)(quarn__m128i, quarn__m128i);

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_halves_epi_(quarn_x86_epi_op2_ op, quarn__m256i a, quarn__m256i b) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), b_ = quarn__m256i_to_private(b), r_;
  r_.m128i[0] = op(a_.m128i[0], b_.m128i[0]);
  r_.m128i[1] = op(a_.m128i[1], b_.m128i[1]);
  return quarn__m256i_from_private(r_);
}

/* The same for a shift by one count, which every half takes whole. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_halves_count_epi_(quarn_x86_epi_op2_ op, quarn__m256i a, quarn__m128i count) {
  quarn__m256i_private a_ = quarn__m256i_to_private(a), r_;
  r_.m128i[0] = op(a_.m128i[0], count);
  r_.m128i[1] = op(a_.m128i[1], count);
  return quarn__m256i_from_private(r_);
}

/* Square roots of a 256-bit vector, for the 512-bit forms on each half:
 * as the 128-bit blocks (quarn_mm_sqrt_ps), a select and one square root
 * instruction where the target has 256-bit vectors. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_x86_sqrt256_ps_(quarn__m256 a) {
  quarn__m256_private a_ = quarn__m256_to_private(a), r_;
  QUARN_SQRT_F32(r_.f32, a_.f32);
  return quarn__m256_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_x86_sqrt256_pd_(quarn__m256d a) {
  quarn__m256d_private a_ = quarn__m256d_to_private(a), r_;
  QUARN_SQRT_F64(r_.f64, a_.f64);
  return quarn__m256d_from_private(r_);
}

/* Float arithmetic rounds once per lane, XOR works on bits.  One
 * expression over the whole vector: the compilers split it into 128-bit
 * instructions on SSE2 and use one 256-bit instruction where they can. */

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_sub_ps(quarn__m256 a, quarn__m256 b) {
  quarn__m256_private a_ = quarn__m256_to_private(a), b_ = quarn__m256_to_private(b), r_;
  r_.f32 = a_.f32 - b_.f32;
  return quarn__m256_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_mul_ps(quarn__m256 a, quarn__m256 b) {
  quarn__m256_private a_ = quarn__m256_to_private(a), b_ = quarn__m256_to_private(b), r_;
  r_.f32 = a_.f32 * b_.f32;
  return quarn__m256_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256
quarn_mm256_xor_ps(quarn__m256 a, quarn__m256 b) {
  quarn__m256_private a_ = quarn__m256_to_private(a), b_ = quarn__m256_to_private(b), r_;
  r_.u32 = a_.u32 ^ b_.u32;
  return quarn__m256_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_add_pd(quarn__m256d a, quarn__m256d b) {
  quarn__m256d_private a_ = quarn__m256d_to_private(a), b_ = quarn__m256d_to_private(b), r_;
  r_.f64 = a_.f64 + b_.f64;
  return quarn__m256d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_sub_pd(quarn__m256d a, quarn__m256d b) {
  quarn__m256d_private a_ = quarn__m256d_to_private(a), b_ = quarn__m256d_to_private(b), r_;
  r_.f64 = a_.f64 - b_.f64;
  return quarn__m256d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_mul_pd(quarn__m256d a, quarn__m256d b) {
  quarn__m256d_private a_ = quarn__m256d_to_private(a), b_ = quarn__m256d_to_private(b), r_;
  r_.f64 = a_.f64 * b_.f64;
  return quarn__m256d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256d
quarn_mm256_xor_pd(quarn__m256d a, quarn__m256d b) {
  quarn__m256d_private a_ = quarn__m256d_to_private(a), b_ = quarn__m256d_to_private(b), r_;
  r_.u64 = a_.u64 ^ b_.u64;
  return quarn__m256d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX_H) */
