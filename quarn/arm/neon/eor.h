/* Bitwise exclusive or of the whole bit pattern; the lane type only names
 * the vector.  No native branch: the vector expression compiles to the same
 * PXOR a hand-written form would use (on 32-bit x86 through the lane-wise
 * views). */
#if !defined(QUARN_ARM_NEON_EOR_H)
#define QUARN_ARM_NEON_EOR_H

#include "types.h"

#define QUARN_DEFINE_VEOR_(name, T)                                                               \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                                         \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                        \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), b_ = quarn_##T##_to_lanewise_(b), r_;  \
    r_.values = a_.values ^ b_.values;                                                            \
    return quarn_##T##_from_lanewise_(r_);                                                        \
  }
QUARN_DEFINE_VEOR_(quarn_veor_s8, int8x8)
QUARN_DEFINE_VEOR_(quarn_veor_s16, int16x4)
QUARN_DEFINE_VEOR_(quarn_veor_s32, int32x2)
QUARN_DEFINE_VEOR_(quarn_veor_s64, int64x1)
QUARN_DEFINE_VEOR_(quarn_veor_u8, uint8x8)
QUARN_DEFINE_VEOR_(quarn_veor_u16, uint16x4)
QUARN_DEFINE_VEOR_(quarn_veor_u32, uint32x2)
QUARN_DEFINE_VEOR_(quarn_veor_u64, uint64x1)
QUARN_DEFINE_VEOR_(quarn_veorq_s8, int8x16)
QUARN_DEFINE_VEOR_(quarn_veorq_s16, int16x8)
QUARN_DEFINE_VEOR_(quarn_veorq_s32, int32x4)
QUARN_DEFINE_VEOR_(quarn_veorq_s64, int64x2)
QUARN_DEFINE_VEOR_(quarn_veorq_u8, uint8x16)
QUARN_DEFINE_VEOR_(quarn_veorq_u16, uint16x8)
QUARN_DEFINE_VEOR_(quarn_veorq_u32, uint32x4)
QUARN_DEFINE_VEOR_(quarn_veorq_u64, uint64x2)
#undef QUARN_DEFINE_VEOR_

#endif /* !defined(QUARN_ARM_NEON_EOR_H) */
