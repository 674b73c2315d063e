/* Halving add: (a + b) >> 1 as if computed without limit, i.e. the sum
 * halved and rounded down; it never overflows or saturates (127 + 127
 * gives 127, UINT32_MAX + 1 gives 2^31).  Every form but the 64-bit byte
 * ones stays in its lane type (see below). */
#if !defined(QUARN_ARM_NEON_HADD_H)
#define QUARN_ARM_NEON_HADD_H

#include "addl.h"
#include "shr_n.h"
#include "movn.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vhadd_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmovn_s16(quarn_vshrq_n_s16(quarn_vaddl_s8(a, b), 1));
}

/* (a & b) + ((a ^ b) >> 1): the common bits plus half the differing ones;
 * no intermediate leaves the lane type.  (64-bit byte forms widen instead:
 * compilers split a byte shift of an 8-byte vector into lanes on x86.)
 * The 8-byte 32-bit forms use it everywhere: GCC leaves a two-lane loop
 * in general registers.  Native: the and and the xor on the public type
 * itself, for the register move mvn.h explains (the 8-byte forms only on
 * x86-64, as there). */
#define QUARN_VHADD_BITS_LANES_(T)                                             \
  quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                       \
                       b_ = quarn_##T##_to_lanewise_(b), r_;                   \
  r_.values = (a_.values & b_.values) + ((a_.values ^ b_.values) >> 1);       \
  return quarn_##T##_from_lanewise_(r_)
#define QUARN_VHADD_BITS_PUBLIC_(T)                                            \
  quarn_##T##_lanewise r_ = quarn_##T##_to_lanewise_(a & b),                   \
                       d_ = quarn_##T##_to_lanewise_(a ^ b);                   \
  r_.values += d_.values >> 1;                                                 \
  return quarn_##T##_from_lanewise_(r_)
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_VHADD_BITSQ_(T) QUARN_VHADD_BITS_PUBLIC_(T)
#else
#  define QUARN_VHADD_BITSQ_(T) QUARN_VHADD_BITS_LANES_(T)
#endif
#if defined(QUARN_NATIVE_SSE2) && !defined(QUARN_VECTOR64_AS_128)
#  define QUARN_VHADD_BITSD_(T) QUARN_VHADD_BITS_PUBLIC_(T)
#else
#  define QUARN_VHADD_BITSD_(T) QUARN_VHADD_BITS_LANES_(T)
#endif
#define QUARN_DEFINE_VHADD_BITS_(name, T, body)                                \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    body(T);                                                                   \
  }

/* Where the compiler has a halving add for every lane type, the sum in
 * twice the width, which it recognises. */
#if defined(QUARN_VECTOR_HALVING)
#  define QUARN_DEFINE_VHADD_(name, T, W, body)                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++) {  \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]),               \
          (QUARN_STATIC_CAST(W, a_.values[i]) + b_.values[i]) >> 1);           \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }
#else
#  define QUARN_DEFINE_VHADD_(name, T, W, body) QUARN_DEFINE_VHADD_BITS_(name, T, body)
#endif

QUARN_DEFINE_VHADD_(quarn_vhadd_s16, int16x4, int32_t, QUARN_VHADD_BITSD_)
QUARN_DEFINE_VHADD_BITS_(quarn_vhadd_s32, int32x2, QUARN_VHADD_BITSD_)

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vhadd_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmovn_u16(quarn_vshrq_n_u16(quarn_vaddl_u8(a, b), 1));
}

QUARN_DEFINE_VHADD_(quarn_vhadd_u16, uint16x4, uint32_t, QUARN_VHADD_BITSD_)
QUARN_DEFINE_VHADD_BITS_(quarn_vhadd_u32, uint32x2, QUARN_VHADD_BITSD_)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s8, int8x16, int16_t, QUARN_VHADD_BITSQ_)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s16, int16x8, int32_t, QUARN_VHADD_BITSQ_)
QUARN_DEFINE_VHADD_(quarn_vhaddq_s32, int32x4, int64_t, QUARN_VHADD_BITSQ_)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u8, uint8x16, uint16_t, QUARN_VHADD_BITSQ_)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u16, uint16x8, uint32_t, QUARN_VHADD_BITSQ_)
QUARN_DEFINE_VHADD_(quarn_vhaddq_u32, uint32x4, uint64_t, QUARN_VHADD_BITSQ_)

#undef QUARN_DEFINE_VHADD_
#undef QUARN_DEFINE_VHADD_BITS_
#undef QUARN_VHADD_BITS_LANES_
#undef QUARN_VHADD_BITS_PUBLIC_
#undef QUARN_VHADD_BITSQ_
#undef QUARN_VHADD_BITSD_

#endif /* !defined(QUARN_ARM_NEON_HADD_H) */
