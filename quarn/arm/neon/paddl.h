/* Pairwise add long: result lane i is the sum of input lanes 2i and 2i+1,
 * each sign- (signed) or zero-extended (unsigned) to twice the width, where
 * the sum is exact (-128 + -128 is -256, 255 + 255 is 510). */
#if !defined(QUARN_ARM_NEON_PADDL_H)
#define QUARN_ARM_NEON_PADDL_H

#include "add.h"
#include "get_high.h"
#include "get_low.h"
#include "movl.h"
#include "padd.h"
#include "shr_n.h"

/* 64-bit forms: the q forms' rule below on one 64-bit vector. */
#define QUARN_DEFINE_VPADDL_S_(name, T, W, UW, half)                          \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                     \
  name(quarn_##T##_t a) {                                                     \
    quarn_##W##_private w_, even_;                                            \
    quarn_##UW##_private u_;                                                  \
    memcpy(&w_, &a, sizeof(w_));                                              \
    memcpy(&u_, &w_, sizeof(u_));                                             \
    even_.values = QUARN_REINTERPRET_CAST(__typeof__(even_.values), u_.values << (half)) >> (half); \
    w_.values = even_.values + (w_.values >> (half));                         \
    return quarn_##W##_from_private(w_);                                      \
  }

QUARN_DEFINE_VPADDL_S_(quarn_vpaddl_s8, int8x8, int16x4, uint16x4, 8)
QUARN_DEFINE_VPADDL_S_(quarn_vpaddl_s16, int16x4, int32x2, uint32x2, 16)
QUARN_DEFINE_VPADDL_S_(quarn_vpaddl_s32, int32x2, int64x1, uint64x1, 32)

#undef QUARN_DEFINE_VPADDL_S_

#define QUARN_DEFINE_VPADDL_U_(name, T, W, half, low)                         \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_t                                     \
  name(quarn_##T##_t a) {                                                     \
    quarn_##W##_private w_;                                                   \
    memcpy(&w_, &a, sizeof(w_));                                              \
    w_.values = (w_.values & (low)) + (w_.values >> (half));                  \
    return quarn_##W##_from_private(w_);                                      \
  }

QUARN_DEFINE_VPADDL_U_(quarn_vpaddl_u8, uint8x8, uint16x4, 8, 0x00FF)
QUARN_DEFINE_VPADDL_U_(quarn_vpaddl_u16, uint16x4, uint32x2, 16, 0x0000FFFFu)
QUARN_DEFINE_VPADDL_U_(quarn_vpaddl_u32, uint32x2, uint64x1, 32, UINT64_C(0x00000000FFFFFFFF))

#undef QUARN_DEFINE_VPADDL_U_

/* 128-bit forms: each lane of twice the width holds an even lane in its low
 * half and the odd one in its high half.  The odd lane is that lane shifted
 * right by half its width; the even one is the lane shifted left by half
 * its width (on an unsigned view, so no signed overflow) and back right
 * again (arithmetic for signed lanes), or for unsigned lanes the low half
 * masked off. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vpaddlq_s8(quarn_int8x16_t a) {
  quarn_int16x8_private w_, even_;
  typedef uint16_t quarn_u16x8_ QUARN_VECTOR(16);

  memcpy(&w_, &a, sizeof(w_));
  even_.values = QUARN_REINTERPRET_CAST(__typeof__(even_.values),
                                        QUARN_REINTERPRET_CAST(quarn_u16x8_, w_.values) << 8);
  return quarn_vaddq_s16(quarn_vshrq_n_s16(quarn_int16x8_from_private(even_), 8),
                         quarn_vshrq_n_s16(quarn_int16x8_from_private(w_), 8));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vpaddlq_s16(quarn_int16x8_t a) {
  quarn_int32x4_private w_, even_;
  typedef uint32_t quarn_u32x4_ QUARN_VECTOR(16);

  memcpy(&w_, &a, sizeof(w_));
  even_.values = QUARN_REINTERPRET_CAST(__typeof__(even_.values),
                                        QUARN_REINTERPRET_CAST(quarn_u32x4_, w_.values) << 16);
  return quarn_vaddq_s32(quarn_vshrq_n_s32(quarn_int32x4_from_private(even_), 16),
                         quarn_vshrq_n_s32(quarn_int32x4_from_private(w_), 16));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vpaddlq_s32(quarn_int32x4_t a) {
  quarn_int64x2_private w_, even_;
  typedef uint64_t quarn_u64x2_ QUARN_VECTOR(16);

  memcpy(&w_, &a, sizeof(w_));
  even_.values = QUARN_REINTERPRET_CAST(__typeof__(even_.values),
                                        QUARN_REINTERPRET_CAST(quarn_u64x2_, w_.values) << 32);
  return quarn_vaddq_s64(quarn_vshrq_n_s64(quarn_int64x2_from_private(even_), 32),
                         quarn_vshrq_n_s64(quarn_int64x2_from_private(w_), 32));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vpaddlq_u8(quarn_uint8x16_t a) {
  quarn_uint16x8_private w_, even_;

  memcpy(&w_, &a, sizeof(w_));
  even_.values = w_.values & 0x00FF;
  return quarn_vaddq_u16(quarn_uint16x8_from_private(even_),
                         quarn_vshrq_n_u16(quarn_uint16x8_from_private(w_), 8));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vpaddlq_u16(quarn_uint16x8_t a) {
  quarn_uint32x4_private w_, even_;

  memcpy(&w_, &a, sizeof(w_));
  even_.values = w_.values & 0x0000FFFFu;
  return quarn_vaddq_u32(quarn_uint32x4_from_private(even_),
                         quarn_vshrq_n_u32(quarn_uint32x4_from_private(w_), 16));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vpaddlq_u32(quarn_uint32x4_t a) {
  quarn_uint64x2_private w_, even_;

  memcpy(&w_, &a, sizeof(w_));
  even_.values = w_.values & UINT64_C(0x00000000FFFFFFFF);
  return quarn_vaddq_u64(quarn_uint64x2_from_private(even_),
                         quarn_vshrq_n_u64(quarn_uint64x2_from_private(w_), 32));
}

#endif /* !defined(QUARN_ARM_NEON_PADDL_H) */
