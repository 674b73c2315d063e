/* vminnm: the IEEE minNum rule, under which a NaN loses to a number in
 * either operand and only two NaNs give NaN; signalling NaNs are treated as
 * quiet.  Ties (+0 against -0 too) return `a` on the portable path but `b`
 * in the native q forms, since the host's min returns its second operand
 * when the two compare equal. */
#if !defined(QUARN_ARM_NEON_MINNM_H)
#define QUARN_ARM_NEON_MINNM_H

#include "maxnm.h"

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vminnm_f32(quarn_float32x2_t a, quarn_float32x2_t b) {
  return quarn_float32x2_from_lanewise_(
      quarn_neon_maxminnm_f32x2_(quarn_float32x2_to_lanewise_(a), quarn_float32x2_to_lanewise_(b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vminnm_f64(quarn_float64x1_t a, quarn_float64x1_t b) {
  return quarn_float64x1_from_private(
      quarn_neon_maxminnm_f64x1_(quarn_float64x1_to_private(a), quarn_float64x1_to_private(b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vminnmq_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* minps gives b whenever a is a NaN; where b is the NaN, take a */
  __m128 m = _mm_cmpunord_ps(b, b);
  __m128 t = _mm_min_ps(a, b);
  return _mm_or_ps(_mm_and_ps(a, m), _mm_andnot_ps(m, t));
#else
  return quarn_float32x4_from_private(
      quarn_neon_maxminnm_f32x4_(quarn_float32x4_to_private(a), quarn_float32x4_to_private(b), 1));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vminnmq_f64(quarn_float64x2_t a, quarn_float64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128d m = _mm_cmpunord_pd(b, b);
  __m128d t = _mm_min_pd(a, b);
  return _mm_or_pd(_mm_and_pd(a, m), _mm_andnot_pd(m, t));
#else
  return quarn_float64x2_from_private(
      quarn_neon_maxminnm_f64x2_(quarn_float64x2_to_private(a), quarn_float64x2_to_private(b), 1));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MINNM_H) */
