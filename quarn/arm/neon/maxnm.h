/* vmaxnm: the IEEE maxNum rule, under which a NaN loses to a number in
 * either operand and only two NaNs give NaN; signalling NaNs are treated as
 * quiet.  Ties (+0 against -0 too) return `a` on the portable path but `b`
 * in the native q forms, since the host's max returns its second operand
 * when the two compare equal. */
#if !defined(QUARN_ARM_NEON_MAXNM_H)
#define QUARN_ARM_NEON_MAXNM_H

#include "types.h"

/* The rule as one select: b where b > a or a is a NaN, else a.  Lane-wise, so
 * 32-bit x86 runs it in one XMM register. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vmaxnm_f32(quarn_float32x2_t a, quarn_float32x2_t b) {
  quarn_float32x2_lanewise a_ = quarn_float32x2_to_lanewise_(a), b_ = quarn_float32x2_to_lanewise_(b), r_;
  __typeof__(a_.values == a_.values) m_;

  m_ = (b_.values > a_.values) | (a_.values != a_.values);
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values),
                                     (QUARN_REINTERPRET_CAST(__typeof__(m_), b_.values) & m_) |
                                     (QUARN_REINTERPRET_CAST(__typeof__(m_), a_.values) & ~m_));
  return quarn_float32x2_from_lanewise_(r_);
}

/* One lane: the same rule on the scalar, which compiles shorter. */
QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vmaxnm_f64(quarn_float64x1_t a, quarn_float64x1_t b) {
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), b_ = quarn_float64x1_to_private(b), r_;

  r_.values[0] = (b_.values[0] > a_.values[0] || a_.values[0] != a_.values[0]) ? b_.values[0] : a_.values[0];
  return quarn_float64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vmaxnmq_f32(quarn_float32x4_t a, quarn_float32x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* maxps gives b whenever a is a NaN; where b is the NaN, take a */
  __m128 m = _mm_cmpunord_ps(b, b);
  __m128 t = _mm_max_ps(a, b);
  return _mm_or_ps(_mm_and_ps(a, m), _mm_andnot_ps(m, t));
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b), r_;
  __typeof__(a_.values == a_.values) m_;

  m_ = (b_.values > a_.values) | (a_.values != a_.values);
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values),
                                     (QUARN_REINTERPRET_CAST(__typeof__(m_), b_.values) & m_) |
                                     (QUARN_REINTERPRET_CAST(__typeof__(m_), a_.values) & ~m_));
  return quarn_float32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vmaxnmq_f64(quarn_float64x2_t a, quarn_float64x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  __m128d m = _mm_cmpunord_pd(b, b);
  __m128d t = _mm_max_pd(a, b);
  return _mm_or_pd(_mm_and_pd(a, m), _mm_andnot_pd(m, t));
#else
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), b_ = quarn_float64x2_to_private(b), r_;
  __typeof__(a_.values == a_.values) m_;

  m_ = (b_.values > a_.values) | (a_.values != a_.values);
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values),
                                     (QUARN_REINTERPRET_CAST(__typeof__(m_), b_.values) & m_) |
                                     (QUARN_REINTERPRET_CAST(__typeof__(m_), a_.values) & ~m_));
  return quarn_float64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MAXNM_H) */
