/* Bitwise not of every lane; the lane type only names the vector.  Native:
 * the operation on the public type itself.  Run in the lane type, the
 * value changes vector mode on its way in and out, and GCC then ties no
 * register of the result to an operand's: one more move wherever the
 * vector crosses a call.  The 8-byte forms only on x86-64; 32-bit x86 runs
 * them in the lane-wise views, as it keeps no 8-byte vector in an XMM
 * register. */
#if !defined(QUARN_ARM_NEON_MVN_H)
#define QUARN_ARM_NEON_MVN_H

#include "types.h"

#define QUARN_VMVN_LANES_(T)                                  \
  quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), r_;  \
  r_.values = ~a_.values;                                     \
  return quarn_##T##_from_lanewise_(r_)
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_VMVNQ_(T) return _mm_xor_si128(a, _mm_set1_epi32(-1))
#else
#  define QUARN_VMVNQ_(T) QUARN_VMVN_LANES_(T)
#endif
#if defined(QUARN_NATIVE_SSE2) && !defined(QUARN_VECTOR64_AS_128)
#  define QUARN_VMVND_(T) return ~a
#else
#  define QUARN_VMVND_(T) QUARN_VMVN_LANES_(T)
#endif
#define QUARN_DEFINE_VMVN_(name, T, body)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t  \
  name(quarn_##T##_t a) {                  \
    body(T);                               \
  }
QUARN_DEFINE_VMVN_(quarn_vmvn_s8, int8x8, QUARN_VMVND_)
QUARN_DEFINE_VMVN_(quarn_vmvn_s16, int16x4, QUARN_VMVND_)
QUARN_DEFINE_VMVN_(quarn_vmvn_s32, int32x2, QUARN_VMVND_)
QUARN_DEFINE_VMVN_(quarn_vmvn_u8, uint8x8, QUARN_VMVND_)
QUARN_DEFINE_VMVN_(quarn_vmvn_u16, uint16x4, QUARN_VMVND_)
QUARN_DEFINE_VMVN_(quarn_vmvn_u32, uint32x2, QUARN_VMVND_)
QUARN_DEFINE_VMVN_(quarn_vmvnq_s8, int8x16, QUARN_VMVNQ_)
QUARN_DEFINE_VMVN_(quarn_vmvnq_s16, int16x8, QUARN_VMVNQ_)
QUARN_DEFINE_VMVN_(quarn_vmvnq_s32, int32x4, QUARN_VMVNQ_)
QUARN_DEFINE_VMVN_(quarn_vmvnq_u8, uint8x16, QUARN_VMVNQ_)
QUARN_DEFINE_VMVN_(quarn_vmvnq_u16, uint16x8, QUARN_VMVNQ_)
QUARN_DEFINE_VMVN_(quarn_vmvnq_u32, uint32x4, QUARN_VMVNQ_)
#undef QUARN_DEFINE_VMVN_
#undef QUARN_VMVN_LANES_
#undef QUARN_VMVNQ_
#undef QUARN_VMVND_

#endif /* !defined(QUARN_ARM_NEON_MVN_H) */
