/* Lane masks of |a| > |b|: all ones where the magnitude of a is greater,
 * 0 elsewhere (a NaN in either operand gives 0).  The magnitudes are the
 * operands with their sign bits cleared, so neither sign matters.  The
 * portable vector forms apply the scalar form to every lane, a loop that
 * compilers turn into one facgt on AArch64. */
#if !defined(QUARN_ARM_NEON_CAGT_H)
#define QUARN_ARM_NEON_CAGT_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vcagts_f32(quarn_float32_t a, quarn_float32_t b) {
  return (__builtin_fabsf(a) > __builtin_fabsf(b)) ? UINT32_MAX : 0;
}

QUARN_FUNCTION_ATTRIBUTES uint64_t
quarn_vcagtd_f64(quarn_float64_t a, quarn_float64_t b) {
  return (__builtin_fabs(a) > __builtin_fabs(b)) ? UINT64_MAX : 0;
}

/* Native: the sign bits masked off, then the ordered compare, which is
 * false for a NaN like the scalar form. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vcagtq_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128 m = _mm_castsi128_ps(_mm_set1_epi32(INT32_MAX));
  return _mm_castps_si128(_mm_cmpgt_ps(_mm_and_ps(a, m), _mm_and_ps(b, m)));
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b);
  quarn_uint32x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = quarn_vcagts_f32(a_.values[i], b_.values[i]);
  }
  return quarn_uint32x4_from_private(r_);
#endif
}

/* lane-wise: a 128-bit vector on 32-bit x86, whose low half is the result */
QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vcagt_f32(quarn_float32x2_t a, quarn_float32x2_t b) {
  quarn_float32x2_lanewise a_ = quarn_float32x2_to_lanewise_(a), b_ = quarn_float32x2_to_lanewise_(b);
  quarn_uint32x2_lanewise r_;

  QUARN_VECTORIZE
  for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++) {
    r_.values[i] = quarn_vcagts_f32(a_.values[i], b_.values[i]);
  }
  return quarn_uint32x2_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcagtq_f64(quarn_float64x2_t a, quarn_float64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128d m = _mm_castsi128_pd(_mm_set1_epi64x(INT64_MAX));
  return _mm_castpd_si128(_mm_cmpgt_pd(_mm_and_pd(a, m), _mm_and_pd(b, m)));
#else
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), b_ = quarn_float64x2_to_private(b);
  quarn_uint64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = quarn_vcagtd_f64(a_.values[i], b_.values[i]);
  }
  return quarn_uint64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcagt_f64(quarn_float64x1_t a, quarn_float64x1_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(quarn_vcagtq_f64(_mm_castsi128_pd(_mm_movpi64_epi64(a)),
                                            _mm_castsi128_pd(_mm_movpi64_epi64(b))));
#else
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), b_ = quarn_float64x1_to_private(b);
  quarn_uint64x1_private r_;

  QUARN_MAGNITUDE_GREATER(r_.values, a_.values, b_.values);
  return quarn_uint64x1_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_CAGT_H) */
