/* Saturating narrow to half width: signed lanes clamped to the narrow
 * signed range (-586 gives -128 in a byte), unsigned lanes limited to the
 * narrow unsigned maximum (1088 gives 255).  Wide lanes are clamped as a
 * whole vector and then cut down; native builds pack 16-bit (signed also
 * 32-bit) lanes with the host's saturating packs. */
#if !defined(QUARN_ARM_NEON_QMOVN_H)
#define QUARN_ARM_NEON_QMOVN_H

#include "movn.h"

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vqmovnh_s16(int16_t a) {
  return (a > INT8_MAX) ? INT8_MAX : ((a < INT8_MIN) ? INT8_MIN : QUARN_STATIC_CAST(int8_t, a));
}

QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vqmovns_s32(int32_t a) {
  return (a > INT16_MAX) ? INT16_MAX : ((a < INT16_MIN) ? INT16_MIN : QUARN_STATIC_CAST(int16_t, a));
}

QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vqmovnd_s64(int64_t a) {
  return (a > INT32_MAX) ? INT32_MAX : ((a < INT32_MIN) ? INT32_MIN : QUARN_STATIC_CAST(int32_t, a));
}

QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vqmovnh_u16(uint16_t a) {
  return (a > UINT8_MAX) ? UINT8_MAX : QUARN_STATIC_CAST(uint8_t, a);
}

QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vqmovns_u32(uint32_t a) {
  return (a > UINT16_MAX) ? UINT16_MAX : QUARN_STATIC_CAST(uint16_t, a);
}

QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vqmovnd_u64(uint64_t a) {
  return (a > UINT32_MAX) ? UINT32_MAX : QUARN_STATIC_CAST(uint32_t, a);
}

/* Lanes clamped to [lo, hi], so the narrowing conversion after it keeps
 * every value: a lane loop of plain minimum and maximum, which compilers
 * turn into the vector smax/smin (umin) where the target has them and into
 * compare and select elsewhere. */
#define QUARN_DEFINE_NEON_CLAMP_(name, W, E, N)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_private                               \
  name(quarn_##W##_private a_, E lo, E hi) {                                  \
    QUARN_VECTORIZE                                                           \
    for (int i = 0; i < N; i++) {                                             \
      E v = a_.values[i];                                                     \
      v = (v < lo) ? lo : v;                                                  \
      a_.values[i] = (v > hi) ? hi : v;                                       \
    }                                                                         \
    return a_;                                                                \
  }

QUARN_DEFINE_NEON_CLAMP_(quarn_neon_clamp_s16_, int16x8, int16_t, 8)
QUARN_DEFINE_NEON_CLAMP_(quarn_neon_clamp_s32_, int32x4, int32_t, 4)
QUARN_DEFINE_NEON_CLAMP_(quarn_neon_clamp_s64_, int64x2, int64_t, 2)
QUARN_DEFINE_NEON_CLAMP_(quarn_neon_clamp_u16_, uint16x8, uint16_t, 8)
QUARN_DEFINE_NEON_CLAMP_(quarn_neon_clamp_u32_, uint32x4, uint32_t, 4)

#undef QUARN_DEFINE_NEON_CLAMP_

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vqmovn_s16(quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_packs_epi16(a, a));
#else
  return quarn_vmovn_s16(quarn_int16x8_from_private(
      quarn_neon_clamp_s16_(quarn_int16x8_to_private(a), INT8_MIN, INT8_MAX)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vqmovn_s32(quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(_mm_packs_epi32(a, a));
#else
  return quarn_vmovn_s32(quarn_int32x4_from_private(
      quarn_neon_clamp_s32_(quarn_int32x4_to_private(a), INT16_MIN, INT16_MAX)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vqmovn_s64(quarn_int64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* A lane fits when its high half is the sign of its low half; else the
   * high half's sign picks INT32_MIN or INT32_MAX. */
  __m128i hi = _mm_shuffle_epi32(a, 0xFD), lo = _mm_shuffle_epi32(a, 0xF8);
  __m128i fits = _mm_cmpeq_epi32(hi, _mm_srai_epi32(lo, 31));
  __m128i sat = _mm_xor_si128(_mm_srai_epi32(hi, 31), _mm_set1_epi32(INT32_MAX));
  return _mm_movepi64_pi64(_mm_or_si128(_mm_and_si128(fits, lo), _mm_andnot_si128(fits, sat)));
#else
  return quarn_vmovn_s64(quarn_int64x2_from_private(
      quarn_neon_clamp_s64_(quarn_int64x2_to_private(a), INT32_MIN, INT32_MAX)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vqmovn_u16(quarn_uint16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* min(a, 255) as a - (a -sat 255); the lanes then pack exactly */
  __m128i m = _mm_sub_epi16(a, _mm_subs_epu16(a, _mm_set1_epi16(0xFF)));
  return _mm_movepi64_pi64(_mm_packus_epi16(m, m));
#else
  return quarn_vmovn_u16(quarn_uint16x8_from_private(
      quarn_neon_clamp_u16_(quarn_uint16x8_to_private(a), 0, UINT8_MAX)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vqmovn_u32(quarn_uint32x4_t a) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* a lane with any upper bit set becomes all ones below: the maximum
   * once cut (one shift and a compare with zero, where x86 has no
   * unsigned compare); the low halves then sign-extended, so the signed
   * pack keeps them */
  __m128i zero = _mm_setzero_si128();
  __m128i r = _mm_or_si128(a, _mm_cmpeq_epi32(_mm_cmpeq_epi32(_mm_srli_epi32(a, 16), zero), zero));
  r = _mm_srai_epi32(_mm_slli_epi32(r, 16), 16);
  return _mm_movepi64_pi64(_mm_packs_epi32(r, r));
#else
  return quarn_vmovn_u32(quarn_uint32x4_from_private(
      quarn_neon_clamp_u32_(quarn_uint32x4_to_private(a), 0, UINT16_MAX)));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vqmovn_u64(quarn_uint64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  /* The same on the low halves, gathered first: a zero high half keeps
   * the low one, any other gives all ones. */
  __m128i zero = _mm_setzero_si128();
  __m128i hi = _mm_shuffle_epi32(a, 0xFD), lo = _mm_shuffle_epi32(a, 0xF8);
  __m128i over = _mm_cmpeq_epi32(_mm_cmpeq_epi32(hi, zero), zero);
  return _mm_movepi64_pi64(_mm_or_si128(lo, over));
#else
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a);

  a_.values |= QUARN_REINTERPRET_CAST(__typeof__(a_.values), (a_.values >> 32) != 0);
  return quarn_vmovn_u64(quarn_uint64x2_from_private(a_));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_QMOVN_H) */
