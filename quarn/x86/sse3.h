/* SSE3 layer: alternating subtract/add, horizontal add and subtract, the
 * unaligned integer load and the duplicating load and moves, plus the
 * even/odd deinterleaves that the horizontal forms are built from.
 *
 * SSE3 is never taken from the host: everything here is portable code on
 * the lane views.  Shuffles move bits, so NaN payloads, -0.0 and denormals
 * pass unchanged; each arithmetic lane is one IEEE operation rounded to
 * nearest, with NaN and infinity as the host's arithmetic gives them. */
#if !defined(QUARN_X86_SSE3_H)
#define QUARN_X86_SSE3_H

#include "sse2.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x_mm_deinterleaveeven_epi16(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i16 = __builtin_shufflevector(a_.i16, b_.i16, 0, 2, 4, 6, 8, 10, 12, 14);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x_mm_deinterleaveodd_epi16(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i16 = __builtin_shufflevector(a_.i16, b_.i16, 1, 3, 5, 7, 9, 11, 13, 15);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x_mm_deinterleaveeven_epi32(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i32 = __builtin_shufflevector(a_.i32, b_.i32, 0, 2, 4, 6);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_x_mm_deinterleaveodd_epi32(quarn__m128i a, quarn__m128i b) {
  quarn__m128i_private a_ = quarn__m128i_to_private(a), b_ = quarn__m128i_to_private(b), r_;
  r_.i32 = __builtin_shufflevector(a_.i32, b_.i32, 1, 3, 5, 7);
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_x_mm_deinterleaveeven_ps(quarn__m128 a, quarn__m128 b) {
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b), r_;
  r_.f32 = __builtin_shufflevector(a_.f32, b_.f32, 0, 2, 4, 6);
  return quarn__m128_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_x_mm_deinterleaveodd_ps(quarn__m128 a, quarn__m128 b) {
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b), r_;
  r_.f32 = __builtin_shufflevector(a_.f32, b_.f32, 1, 3, 5, 7);
  return quarn__m128_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_x_mm_deinterleaveeven_pd(quarn__m128d a, quarn__m128d b) {
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b), r_;
  r_.f64 = __builtin_shufflevector(a_.f64, b_.f64, 0, 2);
  return quarn__m128d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_x_mm_deinterleaveodd_pd(quarn__m128d a, quarn__m128d b) {
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b), r_;
  r_.f64 = __builtin_shufflevector(a_.f64, b_.f64, 1, 3);
  return quarn__m128d_from_private(r_);
}

/* Both results are computed on every lane and the lanes are picked after:
 * subtract in the even lanes, add in the odd ones. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_addsub_pd(quarn__m128d a, quarn__m128d b) {
  quarn__m128d_private a_ = quarn__m128d_to_private(a), b_ = quarn__m128d_to_private(b),
                       diff_, sum_, r_;
  diff_.f64 = a_.f64 - b_.f64;
  sum_.f64 = a_.f64 + b_.f64;
  r_.f64 = __builtin_shufflevector(diff_.f64, sum_.f64, 0, 3);
  return quarn__m128d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_addsub_ps(quarn__m128 a, quarn__m128 b) {
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b),
                      diff_, sum_, r_;
  diff_.f32 = a_.f32 - b_.f32;
  sum_.f32 = a_.f32 + b_.f32;
  r_.f32 = __builtin_shufflevector(diff_.f32, sum_.f32, 0, 5, 2, 7);
  return quarn__m128_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_hadd_pd(quarn__m128d a, quarn__m128d b) {
  return quarn_mm_add_pd(quarn_x_mm_deinterleaveeven_pd(a, b), quarn_x_mm_deinterleaveodd_pd(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_hadd_ps(quarn__m128 a, quarn__m128 b) {
  return quarn_mm_add_ps(quarn_x_mm_deinterleaveeven_ps(a, b), quarn_x_mm_deinterleaveodd_ps(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_hsub_pd(quarn__m128d a, quarn__m128d b) {
  return quarn_mm_sub_pd(quarn_x_mm_deinterleaveeven_pd(a, b), quarn_x_mm_deinterleaveodd_pd(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_hsub_ps(quarn__m128 a, quarn__m128 b) {
  return quarn_mm_sub_ps(quarn_x_mm_deinterleaveeven_ps(a, b), quarn_x_mm_deinterleaveodd_ps(a, b));
}

/* No alignment is assumed: a byte copy through a void pointer, since clang
 * takes the vector type's alignment for a copy from a typed pointer. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128i
quarn_mm_lddqu_si128(quarn__m128i const *mem_addr) {
  quarn__m128i_private r_;
  memcpy(&r_, QUARN_STATIC_CAST(const void *, mem_addr), sizeof(r_));
  return quarn__m128i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_loaddup_pd(quarn_float64 const *mem_addr) {
  quarn__m128d_private r_;
  quarn_float64 v;
  memcpy(&v, mem_addr, sizeof(v));
  r_.f64[0] = v;
  r_.f64[1] = v;
  return quarn__m128d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128d
quarn_mm_movedup_pd(quarn__m128d a) {
  quarn__m128d_private a_ = quarn__m128d_to_private(a), r_;
  r_.f64 = __builtin_shufflevector(a_.f64, a_.f64, 0, 0);
  return quarn__m128d_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_movehdup_ps(quarn__m128 a) {
  quarn__m128_private a_ = quarn__m128_to_private(a), r_;
  r_.f32 = __builtin_shufflevector(a_.f32, a_.f32, 1, 1, 3, 3);
  return quarn__m128_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_moveldup_ps(quarn__m128 a) {
  quarn__m128_private a_ = quarn__m128_to_private(a), r_;
  r_.f32 = __builtin_shufflevector(a_.f32, a_.f32, 0, 0, 2, 2);
  return quarn__m128_from_private(r_);
}

#endif /* !defined(QUARN_X86_SSE3_H) */
