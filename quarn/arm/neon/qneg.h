/* Saturating negation: the lane minimum, whose negation does not fit,
 * gives the lane maximum (-128 gives 127); every other value its negation.
 * No flag records the saturation. */
#if !defined(QUARN_ARM_NEON_QNEG_H)
#define QUARN_ARM_NEON_QNEG_H

#include "types.h"

/* The minimum is first raised to -MAX, after which the negation always
 * fits. */
#define QUARN_DEFINE_VQNEG_SCALAR_(name, S, MAX)                \
  QUARN_FUNCTION_ATTRIBUTES S                            \
  name(S a) {                                            \
    S x = (a > -MAX) ? a : -MAX;                         \
    return QUARN_STATIC_CAST(S, -x);                     \
  }
QUARN_DEFINE_VQNEG_SCALAR_(quarn_vqnegb_s8, int8_t, INT8_MAX)
QUARN_DEFINE_VQNEG_SCALAR_(quarn_vqnegh_s16, int16_t, INT16_MAX)
QUARN_DEFINE_VQNEG_SCALAR_(quarn_vqnegs_s32, int32_t, INT32_MAX)
QUARN_DEFINE_VQNEG_SCALAR_(quarn_vqnegd_s64, int64_t, INT64_MAX)
#undef QUARN_DEFINE_VQNEG_SCALAR_

/* The portable code: -a wraps (in the unsigned view), which leaves the
 * minimum itself, and all ones less the minimum is the maximum, so the
 * result is the mask of minimum lanes less a: cmeq and sub against a
 * constant on AArch64. */
#define QUARN_VQNEG_LANES_(T, U, MIN)                                          \
  quarn_##T##_private a_ = quarn_##T##_to_private(a);                          \
  quarn_##U##_private r_ = quarn_##T##_to_unsigned_private(a);                 \
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values),                    \
                                     a_.values == (a_.values ^ a_.values) + MIN) - r_.values; \
  return quarn_##T##_from_unsigned_private(r_)

/* Native: 8 and 16 bits are one saturating subtract from 0.  32 bits
 * negate with wrapping, then flip the one lane that stays the minimum (the
 * only one where a and -a are both negative) to the maximum.  The 8-byte
 * 32-bit form only on plain SSE2: from SSE4.1 its portable lanes are as
 * short.  The 64-bit lanes take that rule as a whole-vector expression
 * everywhere: SSE2 has no 64-bit compare for the rule of the lanes above,
 * and on x86 the compilers build it as well as a hand-written form. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vqnegq_s8(quarn_int8x16_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_subs_epi8(_mm_setzero_si128(), a);
#else
  QUARN_VQNEG_LANES_(int8x16, uint8x16, INT8_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vqnegq_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_subs_epi16(_mm_setzero_si128(), a);
#else
  QUARN_VQNEG_LANES_(int16x8, uint16x8, INT16_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vqnegq_s32(quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  __m128i r = _mm_sub_epi32(_mm_setzero_si128(), a);
  return _mm_xor_si128(r, _mm_srai_epi32(_mm_and_si128(a, r), 31));
#else
  QUARN_VQNEG_LANES_(int32x4, uint32x4, INT32_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vqnegq_s64(quarn_int64x2_t a) {
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a), m_;
  quarn_uint64x2_private r_ = quarn_int64x2_to_unsigned_private(a);

  r_.values = -r_.values;
  m_.values = (QUARN_REINTERPRET_CAST(__typeof__(a_.values), r_.values) & a_.values) >> 63;
  r_.values ^= QUARN_REINTERPRET_CAST(__typeof__(r_.values), m_.values);
  return quarn_int64x2_from_unsigned_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vqneg_s8(quarn_int8x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(quarn_vqnegq_s8(_mm_movpi64_epi64(a)));
#else
  QUARN_VQNEG_LANES_(int8x8, uint8x8, INT8_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vqneg_s16(quarn_int16x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(quarn_vqnegq_s16(_mm_movpi64_epi64(a)));
#else
  QUARN_VQNEG_LANES_(int16x4, uint16x4, INT16_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vqneg_s32(quarn_int32x2_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return _mm_movepi64_pi64(quarn_vqnegq_s32(_mm_movpi64_epi64(a)));
#else
  QUARN_VQNEG_LANES_(int32x2, uint32x2, INT32_MIN);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vqneg_s64(quarn_int64x1_t a) {
#if defined(QUARN_VECTOR64_AS_128)
  /* i686: in an XMM register, as the native q form's rule, rather than in
   * pairs of general registers */
  quarn_int64x1_lanewise a_ = quarn_int64x1_to_lanewise_(a), m_;
  quarn_uint64x1_lanewise r_ = quarn_int64x1_to_unsigned_lanewise_(a);

  r_.values = -r_.values;
  m_.values = (QUARN_REINTERPRET_CAST(__typeof__(a_.values), r_.values) & a_.values) >> 63;
  r_.values += QUARN_REINTERPRET_CAST(__typeof__(r_.values), m_.values);
  return quarn_int64x1_from_unsigned_lanewise_(r_);
#else
  /* elsewhere the one lane through the scalar form, in a general register */
  quarn_int64x1_private a_ = quarn_int64x1_to_private(a);

  a_.values[0] = quarn_vqnegd_s64(a_.values[0]);
  return quarn_int64x1_from_private(a_);
#endif
}

#undef QUARN_VQNEG_LANES_

#endif /* !defined(QUARN_ARM_NEON_QNEG_H) */
