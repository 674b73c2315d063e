/* Halving add: (a + b) >> 1 as if computed without limit, i.e. the sum
 * halved and rounded down; it never overflows or saturates (127 + 127
 * gives 127, UINT32_MAX + 1 gives 2^31). */
#if !defined(QUARN_ARM_NEON_HADD_H)
#define QUARN_ARM_NEON_HADD_H

#include "addl.h"
#include "shr_n.h"
#include "movn.h"

#if defined(QUARN_NATIVE_SSE2)
/* Unsigned byte lanes on SSE2: the average rounded up, less the bit it
 * rounded up by (the 64-bit form in the low half of an XMM register). */
QUARN_FUNCTION_ATTRIBUTES __m128i
quarn_vhadd_avg_epu8_(__m128i a, __m128i b) {
  return _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
}

#endif

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vhadd_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmovn_s16(quarn_vshrq_n_s16(quarn_vaddl_s8(a, b), 1));
}

/* The halving add helper of quarn-common.h on the lane views.  (64-bit
 * byte forms widen instead: compilers split a byte shift of an 8-byte
 * vector into lanes on x86.) */
#define QUARN_DEFINE_VHADD_(name, T, W)                                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                     \
                         b_ = quarn_##T##_to_lanewise_(b), r_;                 \
    QUARN_HALVING_ADD(r_.values, a_.values, b_.values, W);                     \
    return quarn_##T##_from_lanewise_(r_);                                     \
  }

QUARN_DEFINE_VHADD_(quarn_vhadd_s16, int16x4, int32_t)
QUARN_DEFINE_VHADD_(quarn_vhadd_s32, int32x2, int64_t)

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vhadd_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_movepi64_pi64(quarn_vhadd_avg_epu8_(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)));
#else
  return quarn_vmovn_u16(quarn_vshrq_n_u16(quarn_vaddl_u8(a, b), 1));
#endif
}

QUARN_DEFINE_VHADD_(quarn_vhadd_u16, uint16x4, uint32_t)
QUARN_DEFINE_VHADD_(quarn_vhadd_u32, uint32x2, uint64_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s8, int8x16, int16_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s16, int16x8, int32_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s32, int32x4, int64_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u8_lanes_, uint8x16, uint16_t)

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vhaddq_u8(quarn_uint8x16_t a, quarn_uint8x16_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vhadd_avg_epu8_(a, b);
#else
  return quarn_vhaddq_u8_lanes_(a, b);
#endif
}
QUARN_DEFINE_VHADD_(quarn_vhaddq_u16, uint16x8, uint32_t)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u32, uint32x4, uint64_t)

#undef QUARN_DEFINE_VHADD_

#endif /* !defined(QUARN_ARM_NEON_HADD_H) */
