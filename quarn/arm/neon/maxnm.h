/* vmaxnm: the IEEE maxNum rule, under which a NaN loses to a number in
 * either operand and only two NaNs give NaN; signalling NaNs are treated as
 * quiet.  Ties (+0 against -0 too) return `a` on the portable path but `b`
 * in the native q forms, since the host's max returns its second operand
 * when the two compare equal. */
#if !defined(QUARN_ARM_NEON_MAXNM_H)
#define QUARN_ARM_NEON_MAXNM_H

#include "types.h"

/* The rule as one select, shared with vminnm: b where b wins (b > a for the
 * maximum, a > b for the minimum; is_min is a constant) or a is a NaN, else a.
 * The 64-bit vector form is lane-wise, so 32-bit x86 runs it in one XMM
 * register; the one-lane form is the same rule on the scalar, which
 * compiles shorter, as two selects (the compare-select is one minsd or
 * maxsd on x86). */
#define QUARN_DEFINE_NEON_MAXMINNM_(name, V)                                     \
  QUARN_FUNCTION_ATTRIBUTES V                                                    \
  name(V a_, V b_, int is_min) {                                                 \
    __typeof__(a_.values == a_.values) m_;                                       \
    m_ = (is_min ? a_.values > b_.values : b_.values > a_.values) | (a_.values != a_.values); \
    a_.values = QUARN_REINTERPRET_CAST(__typeof__(a_.values),                    \
                                       (QUARN_REINTERPRET_CAST(__typeof__(m_), b_.values) & m_) | \
                                       (QUARN_REINTERPRET_CAST(__typeof__(m_), a_.values) & ~m_)); \
    return a_;                                                                   \
  }
QUARN_DEFINE_NEON_MAXMINNM_(quarn_neon_maxminnm_f32x2_, quarn_float32x2_lanewise)
QUARN_DEFINE_NEON_MAXMINNM_(quarn_neon_maxminnm_f32x4_, quarn_float32x4_private)
QUARN_DEFINE_NEON_MAXMINNM_(quarn_neon_maxminnm_f64x2_, quarn_float64x2_private)
#undef QUARN_DEFINE_NEON_MAXMINNM_

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_private
quarn_neon_maxminnm_f64x1_(quarn_float64x1_private a_, quarn_float64x1_private b_, int is_min) {
  quarn_float64 a = a_.values[0], b = b_.values[0];
  quarn_float64 r = (is_min ? b < a : a < b) ? b : a;

  a_.values[0] = (a != a) ? b : r;
  return a_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vmaxnm_f32(quarn_float32x2_t a, quarn_float32x2_t b) {
  return quarn_float32x2_from_lanewise_(
      quarn_neon_maxminnm_f32x2_(quarn_float32x2_to_lanewise_(a), quarn_float32x2_to_lanewise_(b), 0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vmaxnm_f64(quarn_float64x1_t a, quarn_float64x1_t b) {
  return quarn_float64x1_from_private(
      quarn_neon_maxminnm_f64x1_(quarn_float64x1_to_private(a), quarn_float64x1_to_private(b), 0));
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vmaxnmq_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* maxps gives b whenever a is a NaN; where b is the NaN, take a */
  __m128 m = _mm_cmpunord_ps(b, b);
  __m128 t = _mm_max_ps(a, b);
  return _mm_or_ps(_mm_and_ps(a, m), _mm_andnot_ps(m, t));
#else
  return quarn_float32x4_from_private(
      quarn_neon_maxminnm_f32x4_(quarn_float32x4_to_private(a), quarn_float32x4_to_private(b), 0));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vmaxnmq_f64(quarn_float64x2_t a, quarn_float64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128d m = _mm_cmpunord_pd(b, b);
  __m128d t = _mm_max_pd(a, b);
  return _mm_or_pd(_mm_and_pd(a, m), _mm_andnot_pd(m, t));
#else
  return quarn_float64x2_from_private(
      quarn_neon_maxminnm_f64x2_(quarn_float64x2_to_private(a), quarn_float64x2_to_private(b), 0));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MAXNM_H) */
