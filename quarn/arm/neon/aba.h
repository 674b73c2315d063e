/* Absolute difference and accumulate: a + |b - c| in each lane, the
 * absolute difference as abd gives it and the sum wrapping in the lane type
 * (-25 + |119 - -128| is -25 + 247, which wraps to -34). */
#if !defined(QUARN_ARM_NEON_ABA_H)
#define QUARN_ARM_NEON_ABA_H

#include "abd.h"
#include "add.h"

#define QUARN_DEFINE_VABA_(name, T, add, abd)                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                        \
  name(quarn_##T##_t a, quarn_##T##_t b, quarn_##T##_t c) {      \
    return add(a, abd(b, c));                                    \
  }

/* The 64-bit forms take abd's lane scan on the 8-byte vectors themselves
 * where the compiler makes it max, min and sub (x86-64: the unsigned byte
 * and signed 16-bit lanes from SSE2 on, the others from SSE4.1), which
 * spares the widening moves of abd's 128-bit route; elsewhere abd's own
 * form (32-bit x86 keeps 8-byte vectors in general registers). */
#if defined(QUARN_VECTOR64_AS_128)
#  define QUARN_VABA_ABD_SSE2_(f) f
#else
#  define QUARN_VABA_ABD_SSE2_(f) f##_lanes_
#endif
#if defined(QUARN_VECTOR64_AS_128) || defined(QUARN_NATIVE_SSE2_ONLY)
#  define QUARN_VABA_ABD_SSE4_1_(f) f
#else
#  define QUARN_VABA_ABD_SSE4_1_(f) f##_lanes_
#endif
QUARN_DEFINE_VABA_(quarn_vaba_s8, int8x8, quarn_vadd_s8, QUARN_VABA_ABD_SSE4_1_(quarn_vabd_s8))
QUARN_DEFINE_VABA_(quarn_vaba_s16, int16x4, quarn_vadd_s16, QUARN_VABA_ABD_SSE2_(quarn_vabd_s16))
QUARN_DEFINE_VABA_(quarn_vaba_u8, uint8x8, quarn_vadd_u8, QUARN_VABA_ABD_SSE2_(quarn_vabd_u8))
QUARN_DEFINE_VABA_(quarn_vaba_u16, uint16x4, quarn_vadd_u16, QUARN_VABA_ABD_SSE4_1_(quarn_vabd_u16))
QUARN_DEFINE_VABA_(quarn_vaba_u32, uint32x2, quarn_vadd_u32, QUARN_VABA_ABD_SSE4_1_(quarn_vabd_u32))
#undef QUARN_VABA_ABD_SSE2_
#undef QUARN_VABA_ABD_SSE4_1_

QUARN_DEFINE_VABA_(quarn_vabaq_s8, int8x16, quarn_vaddq_s8, quarn_vabdq_s8)
QUARN_DEFINE_VABA_(quarn_vabaq_s16, int16x8, quarn_vaddq_s16, quarn_vabdq_s16)
QUARN_DEFINE_VABA_(quarn_vabaq_s32, int32x4, quarn_vaddq_s32, quarn_vabdq_s32)
QUARN_DEFINE_VABA_(quarn_vabaq_u8, uint8x16, quarn_vaddq_u8, quarn_vabdq_u8)
QUARN_DEFINE_VABA_(quarn_vabaq_u16, uint16x8, quarn_vaddq_u16, quarn_vabdq_u16)
QUARN_DEFINE_VABA_(quarn_vabaq_u32, uint32x4, quarn_vaddq_u32, quarn_vabdq_u32)
#undef QUARN_DEFINE_VABA_

#endif /* !defined(QUARN_ARM_NEON_ABA_H) */
