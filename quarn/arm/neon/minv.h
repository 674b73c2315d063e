/* The smallest lane, by a scan in lane order that replaces the running value
 * only with a strictly smaller lane: of tied lanes (+0 against -0 as well)
 * the first wins, and a NaN anywhere wins over numbers (the last NaN seen).
 * Integer scans start at the type's maximum, so compilers can use the host's
 * vector min; float scans start at lane 0, which is the same as starting at
 * +infinity.  The helpers here serve vmaxv too: max (a constant) turns each
 * "smaller" into "larger" and each maximum into the minimum. */
#if !defined(QUARN_ARM_NEON_MINV_H)
#define QUARN_ARM_NEON_MINV_H

#include "types.h"

/* The float scan as a tree, earlier lanes always on the left: a step keeps
 * the earlier value x unless the later y is strictly smaller (larger) or a
 * NaN.  That step is associative (ties keep the first, any NaN gives a
 * NaN), so pairs then pairs of pairs give the scan's result on whole
 * vectors. */
#define QUARN_DEFINE_MINMAXV_STEP_(name, V)                                          \
  QUARN_FUNCTION_ATTRIBUTES V                                                        \
  name(V x, V y, int max) {                                                          \
    __typeof__(x.values == x.values) m;                                              \
    m = (max ? y.values > x.values : y.values < x.values) | (y.values != y.values);  \
    x.values = QUARN_REINTERPRET_CAST(__typeof__(x.values),                          \
                                      (QUARN_REINTERPRET_CAST(__typeof__(m), y.values) & m) | \
                                      (QUARN_REINTERPRET_CAST(__typeof__(m), x.values) & ~m)); \
    return x;                                                                        \
  }
QUARN_DEFINE_MINMAXV_STEP_(quarn_neon_minmaxv_step_f32x2_, quarn_float32x2_private)
QUARN_DEFINE_MINMAXV_STEP_(quarn_neon_minmaxv_step_f32x4_, quarn_float32x4_private)
QUARN_DEFINE_MINMAXV_STEP_(quarn_neon_minmaxv_step_f64x2_, quarn_float64x2_private)
#undef QUARN_DEFINE_MINMAXV_STEP_

#if defined(QUARN_NATIVE_SSE2)
/* The same step on x86: minps(y, x) is y where y < x, else x (also on a
 * tie and where either is a NaN, as its second operand), so only a NaN y
 * is missed, and setting all its bits gives a NaN there; maxps alike. */
QUARN_FUNCTION_ATTRIBUTES __m128
quarn_neon_minmaxv_step_ps_(__m128 x, __m128 y, int max) {
  return _mm_or_ps(max ? _mm_max_ps(y, x) : _mm_min_ps(y, x), _mm_cmpunord_ps(y, y));
}

QUARN_FUNCTION_ATTRIBUTES __m128d
quarn_neon_minmaxv_step_pd_(__m128d x, __m128d y, int max) {
  return _mm_or_pd(max ? _mm_max_pd(y, x) : _mm_min_pd(y, x), _mm_cmpunord_pd(y, y));
}
#endif

#if defined(QUARN_NATIVE_SSE2)
#if defined(QUARN_NATIVE_SSE2_ONLY)
/* Plain SSE2 has no horizontal min or max: lanes fold onto lane 0 by
 * halving swaps (the 8-byte forms, whose upper half is zero, skip the first
 * fold), bytes by pminub/pmaxub, words by pminsw/pmaxsw. */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_neon_minmaxv_pick_(__m128i m, __m128i y, int max, int words) {
  if (words) {
    return max ? _mm_max_epi16(m, y) : _mm_min_epi16(m, y);
  }
  return max ? _mm_max_epu8(m, y) : _mm_min_epu8(m, y);
}

QUARN_FUNCTION_ATTRIBUTES int
quarn_neon_minmaxv_fold_(__m128i m, int full, int max, int words) {
  if (full) {
    m = quarn_neon_minmaxv_pick_(m, _mm_shuffle_epi32(m, 0x4E), max, words);
  }
  m = quarn_neon_minmaxv_pick_(m, _mm_shuffle_epi32(m, 0xB1), max, words);
  m = quarn_neon_minmaxv_pick_(m, _mm_shufflelo_epi16(m, 0xB1), max, words);
  if (!words) {
    m = quarn_neon_minmaxv_pick_(m, _mm_srli_epi16(m, 8), max, words);
  }
  return _mm_cvtsi128_si32(m);
}
#else
/* From SSE4.1 on, the smallest of eight words is one instruction
 * (phminposuw), which the compilers pick for a word scan kept whole.  The
 * scan runs on m ^ k, k flipping lanes into unsigned order, or reverse
 * order for the largest; in the 4-word forms the zero upper half becomes
 * all ones by the same xor and drops out. */
QUARN_FUNCTION_ATTRIBUTES int
quarn_neon_minv_xor_epu16_(__m128i m, int k, int full) {
  __m128i x = _mm_set1_epi16(QUARN_STATIC_CAST(short, k));
  quarn_uint16x8_private m_;
  uint16_t r = UINT16_MAX;

  if (!full) {
    x = _mm_or_si128(x, _mm_set_epi32(-1, -1, 0, 0));
  }
  m_ = quarn_uint16x8_to_private(_mm_xor_si128(m, x));
  QUARN_KEEP_LANE_LOOP
  for (int i = 0; i < 8; i++) {
    r = m_.values[i] < r ? m_.values[i] : r;
  }
  return r;
}
#endif

/* The smallest or largest byte as its value, sign 0x80 for signed lanes,
 * else 0.  SSE2 compares bytes unsigned, so signed lanes flip their sign
 * bit.  From SSE4.1 on, lanes flipped by k (to reverse order for the
 * largest: 255 - x, or 127 - x for signed bytes) reach the word scan paired
 * by pminub (the high byte of each word then zero) or, in the 8-byte forms,
 * each doubled into a word; the smallest flipped lane flips back. */
QUARN_FUNCTION_ATTRIBUTES int
quarn_neon_minmaxv_epi8_(__m128i m, int full, int max, int sign) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  m = _mm_xor_si128(m, _mm_set1_epi8(QUARN_STATIC_CAST(char, sign)));
  return QUARN_STATIC_CAST(uint8_t, quarn_neon_minmaxv_fold_(m, full, max, 0)) - sign;
#else
  int k = max ? UINT8_MAX - sign : sign, r;

  m = _mm_xor_si128(m, _mm_set1_epi8(QUARN_STATIC_CAST(char, k)));
  m = full ? _mm_min_epu8(m, _mm_srli_epi16(m, 8)) : _mm_unpacklo_epi8(m, m);
  r = QUARN_STATIC_CAST(uint8_t, quarn_neon_minv_xor_epu16_(m, 0, 1));
  return max ? k - r : r - k;
#endif
}

/* Words likewise, sign 0x8000 for signed lanes: SSE2 compares words
 * signed, so there unsigned lanes flip their sign bit. */
QUARN_FUNCTION_ATTRIBUTES int
quarn_neon_minmaxv_epi16_(__m128i m, int full, int max, int sign) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  int flip = 0x8000 - sign;

  m = _mm_xor_si128(m, _mm_set1_epi16(QUARN_STATIC_CAST(short, flip)));
  return QUARN_STATIC_CAST(int16_t, quarn_neon_minmaxv_fold_(m, full, max, 1)) + flip;
#else
  int k = max ? UINT16_MAX - sign : sign;
  int r = quarn_neon_minv_xor_epu16_(m, k, full);

  return max ? k - r : r - k;
#endif
}
#endif

/* The portable scan; lo and hi are the type's limits.  The 128-bit native
 * forms go through QUARN_REDUCE_MINMAX_OR, which takes the compiler's
 * reduce builtin where it is the better native form; it reaches phminposuw
 * only on a full vector, so the 64-bit forms keep the native path. */
#define QUARN_MINMAXV_LANES_(T, lo, hi)                                     \
  quarn_##T##_private a_ = quarn_##T##_to_private(a);                       \
  return max ? QUARN_REDUCE_MAX(a_.values, lo) : QUARN_REDUCE_MIN(a_.values, hi)

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_neon_minmaxv_s8_(quarn_int8x8_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(int8_t, quarn_neon_minmaxv_epi8_(_mm_movpi64_epi64(a), 0, max, 0x80));
#else
  QUARN_MINMAXV_LANES_(int8x8, INT8_MIN, INT8_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_neon_minmaxv_s16_(quarn_int16x4_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(int16_t, quarn_neon_minmaxv_epi16_(_mm_movpi64_epi64(a), 0, max, 0x8000));
#else
  QUARN_MINMAXV_LANES_(int16x4, INT16_MIN, INT16_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_neon_minmaxv_u8_(quarn_uint8x8_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(uint8_t, quarn_neon_minmaxv_epi8_(_mm_movpi64_epi64(a), 0, max, 0));
#else
  QUARN_MINMAXV_LANES_(uint8x8, 0, UINT8_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_neon_minmaxv_u16_(quarn_uint16x4_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  return QUARN_STATIC_CAST(uint16_t, quarn_neon_minmaxv_epi16_(_mm_movpi64_epi64(a), 0, max, 0));
#else
  QUARN_MINMAXV_LANES_(uint16x4, 0, UINT16_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_neon_minmaxv_f32_(quarn_float32x2_t a, int max) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* (from SSE4.1 on the portable form is as short) */
  __m128 x = _mm_castsi128_ps(_mm_movpi64_epi64(a));
  return _mm_cvtss_f32(quarn_neon_minmaxv_step_ps_(x, _mm_shuffle_ps(x, x, _MM_SHUFFLE(3, 2, 0, 1)), max));
#else
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), y_;

  y_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0);
  return quarn_neon_minmaxv_step_f32x2_(a_, y_, max).values[0];
#endif
}

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_neon_minmaxvq_s8_(quarn_int8x16_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_int8x16_private a_ = quarn_int8x16_to_private(a);
  return QUARN_STATIC_CAST(int8_t, QUARN_REDUCE_MINMAX_OR(a_.values, max, quarn_neon_minmaxv_epi8_(a, 1, max, 0x80)));
#else
  QUARN_MINMAXV_LANES_(int8x16, INT8_MIN, INT8_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_neon_minmaxvq_s16_(quarn_int16x8_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a);
  return QUARN_STATIC_CAST(int16_t, QUARN_REDUCE_MINMAX_OR(a_.values, max, quarn_neon_minmaxv_epi16_(a, 1, max, 0x8000)));
#else
  QUARN_MINMAXV_LANES_(int16x8, INT16_MIN, INT16_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_neon_minmaxvq_u8_(quarn_uint8x16_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_uint8x16_private a_ = quarn_uint8x16_to_private(a);
  return QUARN_STATIC_CAST(uint8_t, QUARN_REDUCE_MINMAX_OR(a_.values, max, quarn_neon_minmaxv_epi8_(a, 1, max, 0)));
#else
  QUARN_MINMAXV_LANES_(uint8x16, 0, UINT8_MAX);
#endif
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_neon_minmaxvq_u16_(quarn_uint16x8_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a);
  return QUARN_STATIC_CAST(uint16_t, QUARN_REDUCE_MINMAX_OR(a_.values, max, quarn_neon_minmaxv_epi16_(a, 1, max, 0)));
#else
  QUARN_MINMAXV_LANES_(uint16x8, 0, UINT16_MAX);
#endif
}

/* 32-bit lanes: the portable scan everywhere. */
#define QUARN_DEFINE_MINMAXV_32_(name, T, E, lo, hi)     \
  QUARN_FUNCTION_ATTRIBUTES E                            \
  name(quarn_##T##_t a, int max) {                       \
    QUARN_MINMAXV_LANES_(T, lo, hi);                     \
  }
QUARN_DEFINE_MINMAXV_32_(quarn_neon_minmaxv_s32_, int32x2, int32_t, INT32_MIN, INT32_MAX)
QUARN_DEFINE_MINMAXV_32_(quarn_neon_minmaxv_u32_, uint32x2, uint32_t, 0, UINT32_MAX)
QUARN_DEFINE_MINMAXV_32_(quarn_neon_minmaxvq_s32_, int32x4, int32_t, INT32_MIN, INT32_MAX)
QUARN_DEFINE_MINMAXV_32_(quarn_neon_minmaxvq_u32_, uint32x4, uint32_t, 0, UINT32_MAX)
#undef QUARN_DEFINE_MINMAXV_32_
#undef QUARN_MINMAXV_LANES_

QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_neon_minmaxvq_f32_(quarn_float32x4_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  __m128 x = quarn_neon_minmaxv_step_ps_(a, _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 3, 0, 1)), max);
  return _mm_cvtss_f32(quarn_neon_minmaxv_step_ps_(x, _mm_shuffle_ps(x, x, _MM_SHUFFLE(1, 0, 3, 2)), max));
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), y_;

  y_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0, 3, 2);
  a_ = quarn_neon_minmaxv_step_f32x4_(a_, y_, max);
  y_.values = __builtin_shufflevector(a_.values, a_.values, 2, 3, 0, 1);
  return quarn_neon_minmaxv_step_f32x4_(a_, y_, max).values[0];
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64_t
quarn_neon_minmaxvq_f64_(quarn_float64x2_t a, int max) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_cvtsd_f64(quarn_neon_minmaxv_step_pd_(a, _mm_shuffle_pd(a, a, 1), max));
#else
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), y_;

  y_.values = __builtin_shufflevector(a_.values, a_.values, 1, 0);
  return quarn_neon_minmaxv_step_f64x2_(a_, y_, max).values[0];
#endif
}

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vminv_s8(quarn_int8x8_t a) { return quarn_neon_minmaxv_s8_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vminv_s16(quarn_int16x4_t a) { return quarn_neon_minmaxv_s16_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vminv_s32(quarn_int32x2_t a) { return quarn_neon_minmaxv_s32_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vminv_u8(quarn_uint8x8_t a) { return quarn_neon_minmaxv_u8_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vminv_u16(quarn_uint16x4_t a) { return quarn_neon_minmaxv_u16_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vminv_u32(quarn_uint32x2_t a) { return quarn_neon_minmaxv_u32_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vminv_f32(quarn_float32x2_t a) { return quarn_neon_minmaxv_f32_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vminvq_s8(quarn_int8x16_t a) { return quarn_neon_minmaxvq_s8_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vminvq_s16(quarn_int16x8_t a) { return quarn_neon_minmaxvq_s16_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vminvq_s32(quarn_int32x4_t a) { return quarn_neon_minmaxvq_s32_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vminvq_u8(quarn_uint8x16_t a) { return quarn_neon_minmaxvq_u8_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vminvq_u16(quarn_uint16x8_t a) { return quarn_neon_minmaxvq_u16_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vminvq_u32(quarn_uint32x4_t a) { return quarn_neon_minmaxvq_u32_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vminvq_f32(quarn_float32x4_t a) { return quarn_neon_minmaxvq_f32_(a, 0); }
QUARN_FUNCTION_ATTRIBUTES quarn_float64_t
quarn_vminvq_f64(quarn_float64x2_t a) { return quarn_neon_minmaxvq_f64_(a, 0); }

#endif /* !defined(QUARN_ARM_NEON_MINV_H) */
