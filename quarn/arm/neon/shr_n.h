/* Shift right by a constant count n, 1 to the lane width: arithmetic
 * (sign-filling) for signed lanes, logical (zero-filling) for unsigned
 * ones; at the full width every bit is the sign (signed) or 0 (unsigned).
 * The instruction cannot encode any other count, so one outside 1 .. width
 * acts as the nearest in range (0 or negative as 1, past the width as the
 * width) on every path.  SSE2 has no 64-bit arithmetic shift, and for bytes
 * the compilers already turn the portable shift into one 16-bit shift and
 * three logic steps, so those forms have no native branch. */
#if !defined(QUARN_ARM_NEON_SHR_N_H)
#define QUARN_ARM_NEON_SHR_N_H

#include "types.h"

/* n clamped to 1 .. max: no count that reaches a shift can overflow or
 * pass the lane width.  An arithmetic shift by width - 1 already fills
 * every bit with the sign, so signed lanes clamp to that. */
QUARN_FUNCTION_ATTRIBUTES int
quarn_vshr_n_count_(int n, int max) {
  return n < 1 ? 1 : (n > max ? max : n);
}

/* The portable lanes; unsigned ones shift by one less, then once more, so
 * that a full-width count clears them. */
#define QUARN_VSHR_N_S_LANES_(T, max)                     \
  quarn_##T##_private a_ = quarn_##T##_to_private(a), r_; \
  r_.values = a_.values >> quarn_vshr_n_count_(n, max);   \
  return quarn_##T##_from_private(r_)
#define QUARN_VSHR_N_U_LANES_(T, width)                                 \
  quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;               \
  r_.values = (a_.values >> (quarn_vshr_n_count_(n, width) - 1)) >> 1;  \
  return quarn_##T##_from_private(r_)

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vshr_n_s64(const quarn_int64x1_t a, const int n) {
  QUARN_VSHR_N_S_LANES_(int64x1, 63);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vshrq_n_s8(const quarn_int8x16_t a, const int n) {
  QUARN_VSHR_N_S_LANES_(int8x16, 7);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vshrq_n_s16(const quarn_int16x8_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srai_epi16(a, quarn_vshr_n_count_(n, 16));
#else
  QUARN_VSHR_N_S_LANES_(int16x8, 15);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vshrq_n_s32(const quarn_int32x4_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srai_epi32(a, quarn_vshr_n_count_(n, 32));
#else
  QUARN_VSHR_N_S_LANES_(int32x4, 31);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vshrq_n_s64(const quarn_int64x2_t a, const int n) {
  QUARN_VSHR_N_S_LANES_(int64x2, 63);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vshrq_n_u16(const quarn_uint16x8_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srli_epi16(a, quarn_vshr_n_count_(n, 16));
#else
  QUARN_VSHR_N_U_LANES_(uint16x8, 16);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vshrq_n_u32(const quarn_uint32x4_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srli_epi32(a, quarn_vshr_n_count_(n, 32));
#else
  QUARN_VSHR_N_U_LANES_(uint32x4, 32);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vshrq_n_u64(const quarn_uint64x2_t a, const int n) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_srli_epi64(a, quarn_vshr_n_count_(n, 64));
#else
  QUARN_VSHR_N_U_LANES_(uint64x2, 64);
#endif
}

#undef QUARN_VSHR_N_S_LANES_
#undef QUARN_VSHR_N_U_LANES_

#endif /* !defined(QUARN_ARM_NEON_SHR_N_H) */
