/* The largest lane, by a scan in lane order that replaces the running value
 * only with a strictly larger lane: of tied lanes (+0 against -0 as well)
 * the first wins, and a NaN anywhere wins over numbers (the last NaN seen).
 * Integer scans start at the type's minimum, so compilers can use the host's
 * vector max; float scans start at lane 0, which is the same as starting at
 * -infinity. */
#if !defined(QUARN_ARM_NEON_MAXV_H)
#define QUARN_ARM_NEON_MAXV_H

#include "types.h"
#include "minv.h"

/* The float scan as a tree, earlier lanes always on the left: a step keeps
 * the earlier value x unless the later y is strictly larger or a NaN.
 * That step is associative (ties keep the first, any NaN gives a NaN), so
 * pairs then pairs of pairs give the scan's result on whole vectors. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_private
quarn_vmaxv_step_float32x2_(quarn_float32x2_private x, quarn_float32x2_private y) {
  __typeof__(x.values == x.values) m = (y.values > x.values) | (y.values != y.values);

  x.values = QUARN_REINTERPRET_CAST(__typeof__(x.values), (QUARN_REINTERPRET_CAST(__typeof__(m), y.values) & m) |
                                                          (QUARN_REINTERPRET_CAST(__typeof__(m), x.values) & ~m));
  return x;
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_private
quarn_vmaxv_step_float32x4_(quarn_float32x4_private x, quarn_float32x4_private y) {
  __typeof__(x.values == x.values) m = (y.values > x.values) | (y.values != y.values);

  x.values = QUARN_REINTERPRET_CAST(__typeof__(x.values), (QUARN_REINTERPRET_CAST(__typeof__(m), y.values) & m) |
                                                          (QUARN_REINTERPRET_CAST(__typeof__(m), x.values) & ~m));
  return x;
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_private
quarn_vmaxv_step_float64x2_(quarn_float64x2_private x, quarn_float64x2_private y) {
  __typeof__(x.values == x.values) m = (y.values > x.values) | (y.values != y.values);

  x.values = QUARN_REINTERPRET_CAST(__typeof__(x.values), (QUARN_REINTERPRET_CAST(__typeof__(m), y.values) & m) |
                                                          (QUARN_REINTERPRET_CAST(__typeof__(m), x.values) & ~m));
  return x;
}

#if defined(QUARN_NATIVE_SSE2)
/* The same step on x86: maxps(y, x) is y where y > x, else x (also on a
 * tie and where either is a NaN, as its second operand), so only a NaN y
 * is missed, and setting all its bits gives a NaN there. */
QUARN_FUNCTION_ATTRIBUTES __m128
quarn_neon_maxv_step_ps_(__m128 x, __m128 y) {
  return _mm_or_ps(_mm_max_ps(y, x), _mm_cmpunord_ps(y, y));
}

QUARN_FUNCTION_ATTRIBUTES __m128d
quarn_neon_maxv_step_pd_(__m128d x, __m128d y) {
  return _mm_or_pd(_mm_max_pd(y, x), _mm_cmpunord_pd(y, y));
}
#endif

#define QUARN_VMAXV_LANES_(T, E, N, start)                    \
  quarn_##T##_private a_ = quarn_##T##_to_private(a);       \
  E r = start;                                              \
  QUARN_REDUCTION_LOOP                                      \
  for (int i = 0; i < N; i++) {                             \
    r = a_.values[i] > r ? a_.values[i] : r;                \
  }                                                         \
  return r

#define QUARN_DEFINE_VMAXV_INT_(name, T, E, N, start)       \
  QUARN_FUNCTION_ATTRIBUTES E                               \
  name(quarn_##T##_t a) {                                   \
    QUARN_VMAXV_LANES_(T, E, N, start);                      \
  }

/* Plain SSE2 folds as for vminv.  From SSE4.1 on, the smallest-word
 * route of vminv (phminposuw) on lanes flipped to reverse order: 255 - x
 * for bytes, 127 - x for signed bytes (the bits x ^ 0x7F), likewise for
 * words; the smallest flipped lane flips back to the largest. */
#if defined(QUARN_NATIVE_SSE2)
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_neon_maxv_epu8_(__m128i m, int full) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return QUARN_STATIC_CAST(uint8_t, quarn_neon_minmaxv_fold_(m, full, 1, 0));
#else
  return QUARN_STATIC_CAST(uint8_t, UINT8_MAX - quarn_neon_minv_epu8_(_mm_xor_si128(m, _mm_set1_epi8(-1)), full));
#endif
}

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_neon_maxv_epi8_(__m128i m, int full) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  uint8_t r = quarn_neon_maxv_epu8_(_mm_xor_si128(m, _mm_set1_epi8(INT8_MIN)), full);
  return QUARN_STATIC_CAST(int8_t, QUARN_STATIC_CAST(int, r) - 128);
#else
  return QUARN_STATIC_CAST(int8_t, INT8_MAX - quarn_neon_minv_epu8_(_mm_xor_si128(m, _mm_set1_epi8(INT8_MAX)), full));
#endif
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_neon_maxv_epi16_(__m128i m, int full) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return QUARN_STATIC_CAST(int16_t, quarn_neon_minmaxv_fold_(m, full, 1, 1));
#else
  return QUARN_STATIC_CAST(int16_t, INT16_MAX - quarn_neon_minv_xor_epu16_(m, INT16_MAX, full));
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_neon_maxv_epu16_(__m128i m, int full) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  int16_t r = quarn_neon_maxv_epi16_(_mm_xor_si128(m, _mm_set1_epi16(INT16_MIN)), full);
  return QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(int, r) + 32768);
#else
  return QUARN_STATIC_CAST(uint16_t, UINT16_MAX - quarn_neon_minv_xor_epu16_(m, UINT16_MAX, full));
#endif
}
#endif

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vmaxv_s8(quarn_int8x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epi8_(_mm_movpi64_epi64(a), 0);
#else
  QUARN_VMAXV_LANES_(int8x8, int8_t, 8, INT8_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vmaxv_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epi16_(_mm_movpi64_epi64(a), 0);
#else
  QUARN_VMAXV_LANES_(int16x4, int16_t, 4, INT16_MIN);
#endif
}

QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_s32, int32x2, int32_t, 2, INT32_MIN)

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vmaxv_u8(quarn_uint8x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epu8_(_mm_movpi64_epi64(a), 0);
#else
  QUARN_VMAXV_LANES_(uint8x8, uint8_t, 8, 0);
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vmaxv_u16(quarn_uint16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epu16_(_mm_movpi64_epi64(a), 0);
#else
  QUARN_VMAXV_LANES_(uint16x4, uint16_t, 4, 0);
#endif
}

QUARN_DEFINE_VMAXV_INT_(quarn_vmaxv_u32, uint32x2, uint32_t, 2, 0)

QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vmaxv_f32(quarn_float32x2_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* (from SSE4.1 on the portable form is as short) */
  __m128 x = _mm_castsi128_ps(_mm_movpi64_epi64(a));
  return _mm_cvtss_f32(quarn_neon_maxv_step_ps_(x, _mm_shuffle_ps(x, x, _MM_SHUFFLE(3, 2, 0, 1))));
#else
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), y_;

  y_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0);
  return quarn_vmaxv_step_float32x2_(a_, y_).values[0];
#endif
}

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vmaxvq_s8(quarn_int8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epi8_(a, 1);
#else
  QUARN_VMAXV_LANES_(int8x16, int8_t, 16, INT8_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vmaxvq_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epi16_(a, 1);
#else
  QUARN_VMAXV_LANES_(int16x8, int16_t, 8, INT16_MIN);
#endif
}

QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_s32, int32x4, int32_t, 4, INT32_MIN)

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vmaxvq_u8(quarn_uint8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epu8_(a, 1);
#else
  QUARN_VMAXV_LANES_(uint8x16, uint8_t, 16, 0);
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vmaxvq_u16(quarn_uint16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_neon_maxv_epu16_(a, 1);
#else
  QUARN_VMAXV_LANES_(uint16x8, uint16_t, 8, 0);
#endif
}

QUARN_DEFINE_VMAXV_INT_(quarn_vmaxvq_u32, uint32x4, uint32_t, 4, 0)

QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vmaxvq_f32(quarn_float32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128 x = quarn_neon_maxv_step_ps_(a, _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtss_f32(quarn_neon_maxv_step_ps_(x, _mm_shuffle_ps(x, x, _MM_SHUFFLE(1, 0, 3, 2))));
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), y_;

  y_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0, 3, 2);
  a_ = quarn_vmaxv_step_float32x4_(a_, y_);
  y_.values = __builtin_shufflevector(a_.values, a_.values, 2, 3, 0, 1);
  return quarn_vmaxv_step_float32x4_(a_, y_).values[0];
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64_t
quarn_vmaxvq_f64(quarn_float64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cvtsd_f64(quarn_neon_maxv_step_pd_(a, _mm_shuffle_pd(a, a, 1)));
#else
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), y_;

  y_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0);
  return quarn_vmaxv_step_float64x2_(a_, y_).values[0];
#endif
}

#undef QUARN_DEFINE_VMAXV_INT_
#undef QUARN_VMAXV_LANES_

#endif /* !defined(QUARN_ARM_NEON_MAXV_H) */
