/* Bitwise not of every lane; the lane type only names the vector.  On SSE2
 * hosts all ones come from comparing a register with itself and PANDN
 * complements the input against them; the 64-bit forms work in XMM
 * registers, so no MMX state is touched. */
#if !defined(QUARN_ARM_NEON_MVN_H)
#define QUARN_ARM_NEON_MVN_H

#include "types.h"

#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_DEFINE_VMVN_(name, T, cmpeq)                                 \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                    \
  name(quarn_##T##_t a) {                                                    \
    __m128i a128 = _mm_movpi64_epi64(a);                                     \
    return _mm_movepi64_pi64(_mm_andnot_si128(a128, cmpeq(a128, a128)));    \
  }
#  define QUARN_DEFINE_VMVNQ_(name, T, cmpeq)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t      \
  name(quarn_##T##_t a) {                      \
    return _mm_andnot_si128(a, cmpeq(a, a));   \
  }
#else
#  define QUARN_DEFINE_VMVN_(name, T, cmpeq)                       \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                          \
  name(quarn_##T##_t a) {                                          \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;        \
    r_.values = ~a_.values;                                        \
    return quarn_##T##_from_private(r_);                           \
  }
#  define QUARN_DEFINE_VMVNQ_(name, T, cmpeq)                      \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                          \
  name(quarn_##T##_t a) {                                          \
    quarn_##T##_private a_ = quarn_##T##_to_private(a), r_;        \
    r_.values = ~a_.values;                                        \
    return quarn_##T##_from_private(r_);                           \
  }
#endif
QUARN_DEFINE_VMVN_(quarn_vmvn_s8, int8x8, _mm_cmpeq_epi8)
QUARN_DEFINE_VMVN_(quarn_vmvn_s16, int16x4, _mm_cmpeq_epi16)
QUARN_DEFINE_VMVN_(quarn_vmvn_s32, int32x2, _mm_cmpeq_epi32)
QUARN_DEFINE_VMVN_(quarn_vmvn_u8, uint8x8, _mm_cmpeq_epi8)
QUARN_DEFINE_VMVN_(quarn_vmvn_u16, uint16x4, _mm_cmpeq_epi16)
QUARN_DEFINE_VMVN_(quarn_vmvn_u32, uint32x2, _mm_cmpeq_epi32)
QUARN_DEFINE_VMVNQ_(quarn_vmvnq_s8, int8x16, _mm_cmpeq_epi8)
QUARN_DEFINE_VMVNQ_(quarn_vmvnq_s16, int16x8, _mm_cmpeq_epi16)
QUARN_DEFINE_VMVNQ_(quarn_vmvnq_s32, int32x4, _mm_cmpeq_epi32)
QUARN_DEFINE_VMVNQ_(quarn_vmvnq_u8, uint8x16, _mm_cmpeq_epi8)
QUARN_DEFINE_VMVNQ_(quarn_vmvnq_u16, uint16x8, _mm_cmpeq_epi16)
QUARN_DEFINE_VMVNQ_(quarn_vmvnq_u32, uint32x4, _mm_cmpeq_epi32)
#undef QUARN_DEFINE_VMVN_
#undef QUARN_DEFINE_VMVNQ_

#endif /* !defined(QUARN_ARM_NEON_MVN_H) */
