/* Or-not: a OR NOT b over the whole bit pattern; the lane type only names
 * the vector.  SSE2 has no or-not: on SSE2 hosts b is complemented by an
 * exclusive or with all ones (PCMPEQD of a register with itself). */
#if !defined(QUARN_ARM_NEON_ORN_H)
#define QUARN_ARM_NEON_ORN_H

#include "types.h"

/* Native: every 64-bit integer vector is an __m64 and every 128-bit one an
 * __m128i, so the bodies differ only in their names. */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_DEFINE_VORN_(name, T)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                \
  name(quarn_##T##_t a, quarn_##T##_t b) {                               \
    __m128i b128 = _mm_movpi64_epi64(b);                                 \
    __m128i not_b = _mm_xor_si128(b128, _mm_cmpeq_epi32(b128, b128));    \
    return _mm_movepi64_pi64(_mm_or_si128(_mm_movpi64_epi64(a), not_b)); \
  }
#  define QUARN_DEFINE_VORNQ_(name, T)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                            \
  name(quarn_##T##_t a, quarn_##T##_t b) {                           \
    return _mm_or_si128(a, _mm_xor_si128(b, _mm_cmpeq_epi32(b, b))); \
  }
#else
#  define QUARN_DEFINE_VORN_(name, T)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                   \
  name(quarn_##T##_t a, quarn_##T##_t b) {                  \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),     \
                        b_ = quarn_##T##_to_private(b), r_; \
    r_.values = a_.values | ~b_.values;                     \
    return quarn_##T##_from_private(r_);                    \
  }
#  define QUARN_DEFINE_VORNQ_(name, T)                      \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                   \
  name(quarn_##T##_t a, quarn_##T##_t b) {                  \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),     \
                        b_ = quarn_##T##_to_private(b), r_; \
    r_.values = a_.values | ~b_.values;                     \
    return quarn_##T##_from_private(r_);                    \
  }
#endif
QUARN_DEFINE_VORN_(quarn_vorn_s8, int8x8)
QUARN_DEFINE_VORN_(quarn_vorn_s16, int16x4)
QUARN_DEFINE_VORN_(quarn_vorn_s32, int32x2)
QUARN_DEFINE_VORN_(quarn_vorn_s64, int64x1)
QUARN_DEFINE_VORN_(quarn_vorn_u8, uint8x8)
QUARN_DEFINE_VORN_(quarn_vorn_u16, uint16x4)
QUARN_DEFINE_VORN_(quarn_vorn_u32, uint32x2)
QUARN_DEFINE_VORN_(quarn_vorn_u64, uint64x1)
QUARN_DEFINE_VORNQ_(quarn_vornq_s8, int8x16)
QUARN_DEFINE_VORNQ_(quarn_vornq_s16, int16x8)
QUARN_DEFINE_VORNQ_(quarn_vornq_s32, int32x4)
QUARN_DEFINE_VORNQ_(quarn_vornq_s64, int64x2)
QUARN_DEFINE_VORNQ_(quarn_vornq_u8, uint8x16)
QUARN_DEFINE_VORNQ_(quarn_vornq_u16, uint16x8)
QUARN_DEFINE_VORNQ_(quarn_vornq_u32, uint32x4)
QUARN_DEFINE_VORNQ_(quarn_vornq_u64, uint64x2)
#undef QUARN_DEFINE_VORN_
#undef QUARN_DEFINE_VORNQ_

#endif /* !defined(QUARN_ARM_NEON_ORN_H) */
