/* Bitwise or of the whole bit pattern; the lane type only names the
 * vector.  On SSE2 hosts every form is one POR, the 64-bit forms in XMM
 * registers so no MMX state is touched. */
#if !defined(QUARN_ARM_NEON_ORR_H)
#define QUARN_ARM_NEON_ORR_H

#include "types.h"

/* Native: every 64-bit integer vector is an __m64 and every 128-bit one an
 * __m128i, so the bodies differ only in their names. */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_DEFINE_VORR_(name, T)                                                   \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                               \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                              \
    return _mm_movepi64_pi64(_mm_or_si128(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b))); \
  }
#  define QUARN_DEFINE_VORRQ_(name, T)     \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t  \
  name(quarn_##T##_t a, quarn_##T##_t b) { \
    return _mm_or_si128(a, b);             \
  }
#else
#  define QUARN_DEFINE_VORR_(name, T)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                   \
  name(quarn_##T##_t a, quarn_##T##_t b) {                  \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),     \
                        b_ = quarn_##T##_to_private(b), r_; \
    r_.values = a_.values | b_.values;                      \
    return quarn_##T##_from_private(r_);                    \
  }
#  define QUARN_DEFINE_VORRQ_(name, T)                      \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                   \
  name(quarn_##T##_t a, quarn_##T##_t b) {                  \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),     \
                        b_ = quarn_##T##_to_private(b), r_; \
    r_.values = a_.values | b_.values;                      \
    return quarn_##T##_from_private(r_);                    \
  }
#endif
QUARN_DEFINE_VORR_(quarn_vorr_s8, int8x8)
QUARN_DEFINE_VORR_(quarn_vorr_s16, int16x4)
QUARN_DEFINE_VORR_(quarn_vorr_s32, int32x2)
QUARN_DEFINE_VORR_(quarn_vorr_s64, int64x1)
QUARN_DEFINE_VORR_(quarn_vorr_u8, uint8x8)
QUARN_DEFINE_VORR_(quarn_vorr_u16, uint16x4)
QUARN_DEFINE_VORR_(quarn_vorr_u32, uint32x2)
QUARN_DEFINE_VORR_(quarn_vorr_u64, uint64x1)
QUARN_DEFINE_VORRQ_(quarn_vorrq_s8, int8x16)
QUARN_DEFINE_VORRQ_(quarn_vorrq_s16, int16x8)
QUARN_DEFINE_VORRQ_(quarn_vorrq_s32, int32x4)
QUARN_DEFINE_VORRQ_(quarn_vorrq_s64, int64x2)
QUARN_DEFINE_VORRQ_(quarn_vorrq_u8, uint8x16)
QUARN_DEFINE_VORRQ_(quarn_vorrq_u16, uint16x8)
QUARN_DEFINE_VORRQ_(quarn_vorrq_u32, uint32x4)
QUARN_DEFINE_VORRQ_(quarn_vorrq_u64, uint64x2)
#undef QUARN_DEFINE_VORR_
#undef QUARN_DEFINE_VORRQ_

#endif /* !defined(QUARN_ARM_NEON_ORR_H) */
