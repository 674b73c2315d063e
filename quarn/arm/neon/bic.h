/* Bit clear: a AND NOT b over the whole bit pattern; the lane type only
 * names the vector.  Native (the 8-byte forms only on x86-64): the
 * operation on the public type itself, for the reason given in mvn.h. */
#if !defined(QUARN_ARM_NEON_BIC_H)
#define QUARN_ARM_NEON_BIC_H

#include "types.h"

#define QUARN_VBIC_LANES_(T)                                                                    \
  quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), b_ = quarn_##T##_to_lanewise_(b), r_;  \
  r_.values = a_.values & ~b_.values;                                                           \
  return quarn_##T##_from_lanewise_(r_)
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_VBICQ_(T) return _mm_andnot_si128(b, a)
#else
#  define QUARN_VBICQ_(T) QUARN_VBIC_LANES_(T)
#endif
#if defined(QUARN_NATIVE_SSE2) && !defined(QUARN_VECTOR64_AS_128)
#  define QUARN_VBICD_(T) return a & ~b
#else
#  define QUARN_VBICD_(T) QUARN_VBIC_LANES_(T)
#endif
#define QUARN_DEFINE_VBIC_(name, T, body)   \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t   \
  name(quarn_##T##_t a, quarn_##T##_t b) {  \
    body(T);                                \
  }
QUARN_DEFINE_VBIC_(quarn_vbic_s8, int8x8, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbic_s16, int16x4, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbic_s32, int32x2, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbic_s64, int64x1, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbic_u8, uint8x8, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbic_u16, uint16x4, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbic_u32, uint32x2, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbic_u64, uint64x1, QUARN_VBICD_)
QUARN_DEFINE_VBIC_(quarn_vbicq_s8, int8x16, QUARN_VBICQ_)
QUARN_DEFINE_VBIC_(quarn_vbicq_s16, int16x8, QUARN_VBICQ_)
QUARN_DEFINE_VBIC_(quarn_vbicq_s32, int32x4, QUARN_VBICQ_)
QUARN_DEFINE_VBIC_(quarn_vbicq_s64, int64x2, QUARN_VBICQ_)
QUARN_DEFINE_VBIC_(quarn_vbicq_u8, uint8x16, QUARN_VBICQ_)
QUARN_DEFINE_VBIC_(quarn_vbicq_u16, uint16x8, QUARN_VBICQ_)
QUARN_DEFINE_VBIC_(quarn_vbicq_u32, uint32x4, QUARN_VBICQ_)
QUARN_DEFINE_VBIC_(quarn_vbicq_u64, uint64x2, QUARN_VBICQ_)
#undef QUARN_DEFINE_VBIC_
#undef QUARN_VBIC_LANES_
#undef QUARN_VBICQ_
#undef QUARN_VBICD_

#endif /* !defined(QUARN_ARM_NEON_BIC_H) */
