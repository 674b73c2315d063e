/* SSE layer: the 128-bit float vector, its lane views, loads and stores,
 * the float sign-bit gather, lane arithmetic, XOR and square root.
 *
 * Loads, stores and XOR move bits unchanged (lane 0 at the lowest address);
 * the sign-bit gather reads bits, never compares, so -0.0 and negative NaNs
 * count as negative.  Add, subtract, multiply and square root round once,
 * to nearest; the root of a negative lane is NaN, of -0.0 is -0.0. */
#if !defined(QUARN_X86_SSE_H)
#define QUARN_X86_SSE_H

#include "mmx.h"

#if defined(QUARN_NATIVE_SSE)
#  include <xmmintrin.h>
typedef __m128 quarn__m128;
#else
typedef quarn_float32 quarn__m128 QUARN_VECTOR(16);
#endif

typedef union {
  int8_t i8 QUARN_VECTOR(16);
  int16_t i16 QUARN_VECTOR(16);
  int32_t i32 QUARN_VECTOR(16);
  int64_t i64 QUARN_VECTOR(16);
  uint8_t u8 QUARN_VECTOR(16);
  uint16_t u16 QUARN_VECTOR(16);
  uint32_t u32 QUARN_VECTOR(16);
  uint64_t u64 QUARN_VECTOR(16);
  quarn_float32 f32 QUARN_VECTOR(16);
  int_fast32_t i32f QUARN_VECTOR(16);
  uint_fast32_t u32f QUARN_VECTOR(16);
  quarn__m64_private m64_private[2];
  quarn__m64 m64[2];
#if defined(QUARN_NATIVE_SSE)
  __m128 n;
#endif
} QUARN_ALIGN_TO_16 quarn__m128_private;

QUARN_FUNCTION_ATTRIBUTES quarn__m128_private
quarn__m128_to_private(quarn__m128 v) {
  quarn__m128_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn__m128_from_private(quarn__m128_private v) {
  quarn__m128 r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_loadu_ps(quarn_float32 const mem_addr[4]) {
#if defined(QUARN_NATIVE_SSE)
  return _mm_loadu_ps(mem_addr);
#else
  quarn__m128_private r_;
  memcpy(&r_, mem_addr, sizeof(r_));
  return quarn__m128_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm_storeu_ps(quarn_float32 mem_addr[4], quarn__m128 a) {
#if defined(QUARN_NATIVE_SSE)
  _mm_storeu_ps(mem_addr, a);
#else
  memcpy(mem_addr, &a, sizeof(a));
#endif
}

/* Portable: each negative lane keeps its bit, then the two lanes of each
 * 64-bit lane are ORed together. */
QUARN_FUNCTION_ATTRIBUTES int
quarn_mm_movemask_ps(quarn__m128 a) {
#if defined(QUARN_NATIVE_SSE)
  return _mm_movemask_ps(a);
#else
  quarn__m128_private a_ = quarn__m128_to_private(a), r_;
  const __typeof__(r_.u32) bit = { 1, 2, 4, 8 };
  r_.i32 = a_.i32 >> 31;
  r_.u32 &= bit;
  r_.u64 |= r_.u64 >> 32;
  return QUARN_STATIC_CAST(int, (r_.u64[0] | r_.u64[1]) & 0xf);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_add_ps(quarn__m128 a, quarn__m128 b) {
#if defined(QUARN_NATIVE_SSE)
  return _mm_add_ps(a, b);
#else
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b), r_;
  r_.f32 = a_.f32 + b_.f32;
  return quarn__m128_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_sub_ps(quarn__m128 a, quarn__m128 b) {
#if defined(QUARN_NATIVE_SSE)
  return _mm_sub_ps(a, b);
#else
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b), r_;
  r_.f32 = a_.f32 - b_.f32;
  return quarn__m128_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_mul_ps(quarn__m128 a, quarn__m128 b) {
#if defined(QUARN_NATIVE_SSE)
  return _mm_mul_ps(a, b);
#else
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b), r_;
  r_.f32 = a_.f32 * b_.f32;
  return quarn__m128_from_private(r_);
#endif
}

/* Bits only: no NaN or denormal handling. */
QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_xor_ps(quarn__m128 a, quarn__m128 b) {
#if defined(QUARN_NATIVE_SSE)
  return _mm_xor_ps(a, b);
#else
  quarn__m128_private a_ = quarn__m128_to_private(a), b_ = quarn__m128_to_private(b), r_;
  r_.u32 = a_.u32 ^ b_.u32;
  return quarn__m128_from_private(r_);
#endif
}

/* Square root per lane, correctly rounded; -0.0 stays -0.0 and a negative
 * lane gives NaN.  Portable: a negative lane is replaced by NaN before the
 * root, so the root never fails and never sets errno (quarn-common.h). */
QUARN_FUNCTION_ATTRIBUTES quarn__m128
quarn_mm_sqrt_ps(quarn__m128 a) {
#if defined(QUARN_NATIVE_SSE)
  return _mm_sqrt_ps(a);
#else
  quarn__m128_private a_ = quarn__m128_to_private(a), r_;
  QUARN_SQRT_F32(r_.f32, a_.f32);
  return quarn__m128_from_private(r_);
#endif
}

#endif /* !defined(QUARN_X86_SSE_H) */
