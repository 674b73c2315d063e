/* Reinterpretations: the same bits under another vector type; no lane is
 * converted. */
#if !defined(QUARN_ARM_NEON_REINTERPRET_H)
#define QUARN_ARM_NEON_REINTERPRET_H

#include "types.h"

/* Each generated function copies the bytes of a 64-bit vector of type D, through its private view,
   into one 64-bit lane; memcpy moves the bits without converting any lane or breaking aliasing
   rules. The copy takes sizeof the result, so D must be 8 bytes wide. */
#define QUARN_DEFINE_VREINTERPRET_U64_(name, D)          \
  QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t             \
  name(quarn_##D##_t a) {                                \
    quarn_##D##_private a_ = quarn_##D##_to_private(a);  \
    quarn_uint64x1_private r_;                           \
    memcpy(&r_, &a_, sizeof(r_));                        \
    return quarn_uint64x1_from_private(r_);              \
  }
/* Every source here is an 8-byte vector. For int8x8, byte 0 becomes the lowest byte of the lane on
   a little-endian host. */
QUARN_DEFINE_VREINTERPRET_U64_(quarn_vreinterpret_u64_s8, int8x8)
QUARN_DEFINE_VREINTERPRET_U64_(quarn_vreinterpret_u64_s16, int16x4)
QUARN_DEFINE_VREINTERPRET_U64_(quarn_vreinterpret_u64_s32, int32x2)
QUARN_DEFINE_VREINTERPRET_U64_(quarn_vreinterpret_u64_u8, uint8x8)
QUARN_DEFINE_VREINTERPRET_U64_(quarn_vreinterpret_u64_u16, uint16x4)
QUARN_DEFINE_VREINTERPRET_U64_(quarn_vreinterpret_u64_u32, uint32x2)
QUARN_DEFINE_VREINTERPRET_U64_(quarn_vreinterpret_u64_f32, float32x2)
#undef QUARN_DEFINE_VREINTERPRET_U64_

#endif /* !defined(QUARN_ARM_NEON_REINTERPRET_H) */
