/* Or-not: a OR NOT b over the whole bit pattern; the lane type only names
 * the vector.  Native (the 8-byte forms only on x86-64): the operation on
 * the public type itself, for the reason given in mvn.h. */
#if !defined(QUARN_ARM_NEON_ORN_H)
#define QUARN_ARM_NEON_ORN_H

#include "types.h"

/* Portable body: both operands in their lane-wise views, b inverted before the or, so a lane of b
   that is all ones leaves a's bits unchanged and one of all zeros yields all ones. */
#define QUARN_VORN_LANES_(T)                                                                    \
  quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), b_ = quarn_##T##_to_lanewise_(b), r_;  \
  r_.values = a_.values | ~b_.values;                                                           \
  return quarn_##T##_from_lanewise_(r_)
#if defined(QUARN_NATIVE_SSE2)
/* SSE2 has no bitwise not, so b is inverted by xor with all ones before the or. */
#  define QUARN_VORNQ_(T) return _mm_or_si128(a, _mm_xor_si128(b, _mm_set1_epi32(-1)))
#else
#  define QUARN_VORNQ_(T) QUARN_VORN_LANES_(T)
#endif
#if defined(QUARN_NATIVE_SSE2) && !defined(QUARN_VECTOR64_AS_128)
/* The vector operators work on the 8-byte public type directly; where 8-byte vectors live as
   16-byte ones, the lane-wise body runs instead. */
#  define QUARN_VORND_(T) return a | ~b
#else
#  define QUARN_VORND_(T) QUARN_VORN_LANES_(T)
#endif
/* T is passed to the body so the lane-wise form can name its view conversions; the native bodies
   ignore it. */
#define QUARN_DEFINE_VORN_(name, T, body)   \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t   \
  name(quarn_##T##_t a, quarn_##T##_t b) {  \
    body(T);                                \
  }
/* 8-byte forms use QUARN_VORND_, 16-byte forms QUARN_VORNQ_; signed and unsigned forms of one
   width give the same bits. */
QUARN_DEFINE_VORN_(quarn_vorn_s8, int8x8, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vorn_s16, int16x4, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vorn_s32, int32x2, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vorn_s64, int64x1, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vorn_u8, uint8x8, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vorn_u16, uint16x4, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vorn_u32, uint32x2, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vorn_u64, uint64x1, QUARN_VORND_)
QUARN_DEFINE_VORN_(quarn_vornq_s8, int8x16, QUARN_VORNQ_)
QUARN_DEFINE_VORN_(quarn_vornq_s16, int16x8, QUARN_VORNQ_)
QUARN_DEFINE_VORN_(quarn_vornq_s32, int32x4, QUARN_VORNQ_)
QUARN_DEFINE_VORN_(quarn_vornq_s64, int64x2, QUARN_VORNQ_)
QUARN_DEFINE_VORN_(quarn_vornq_u8, uint8x16, QUARN_VORNQ_)
QUARN_DEFINE_VORN_(quarn_vornq_u16, uint16x8, QUARN_VORNQ_)
QUARN_DEFINE_VORN_(quarn_vornq_u32, uint32x4, QUARN_VORNQ_)
QUARN_DEFINE_VORN_(quarn_vornq_u64, uint64x2, QUARN_VORNQ_)
#undef QUARN_DEFINE_VORN_
#undef QUARN_VORN_LANES_
#undef QUARN_VORNQ_
#undef QUARN_VORND_

#endif /* !defined(QUARN_ARM_NEON_ORN_H) */
