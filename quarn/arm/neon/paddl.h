/* Pairwise add long: result lane i sums the pair 2i, 2i+1, both sign- or
 * zero-extended to twice the width first, so the sum is exact (-128 + -128
 * is -256, 255 + 255 is 510). */
#if !defined(QUARN_ARM_NEON_PADDL_H)
#define QUARN_ARM_NEON_PADDL_H

#include "add.h"
#include "get_high.h"
#include "get_low.h"
#include "movl.h"
#include "padd.h"
#include "reinterpret.h"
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

/* 128-bit forms: a pair of lanes read as one lane of twice the width has
 * the odd lane on top and the even lane below.  A right shift by half the
 * width gives the odd lane; the even lane is a left shift by half the
 * width (on the unsigned view, so nothing overflows) and a shift back
 * (arithmetic for signed lanes), or a mask of the low half for unsigned
 * lanes. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vpaddlq_s8(quarn_int8x16_t a) {
  quarn_int16x8_t w = quarn_vreinterpretq_s16_s8(a);
  quarn_uint16x8_private even_ = quarn_int16x8_to_unsigned_private(w);

  even_.values <<= 8;
  return quarn_vaddq_s16(quarn_vshrq_n_s16(quarn_int16x8_from_unsigned_private(even_), 8),
                         quarn_vshrq_n_s16(w, 8));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vpaddlq_s16(quarn_int16x8_t a) {
  quarn_int32x4_t w = quarn_vreinterpretq_s32_s16(a);
  quarn_uint32x4_private even_ = quarn_int32x4_to_unsigned_private(w);

  even_.values <<= 16;
  return quarn_vaddq_s32(quarn_vshrq_n_s32(quarn_int32x4_from_unsigned_private(even_), 16),
                         quarn_vshrq_n_s32(w, 16));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vpaddlq_s32(quarn_int32x4_t a) {
  quarn_int64x2_t w = quarn_vreinterpretq_s64_s32(a);
  quarn_uint64x2_private even_ = quarn_int64x2_to_unsigned_private(w);

  even_.values <<= 32;
  return quarn_vaddq_s64(quarn_vshrq_n_s64(quarn_int64x2_from_unsigned_private(even_), 32),
                         quarn_vshrq_n_s64(w, 32));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vpaddlq_u8(quarn_uint8x16_t a) {
  quarn_uint16x8_t w = quarn_vreinterpretq_u16_u8(a);
  quarn_uint16x8_private even_ = quarn_uint16x8_to_private(w);

  even_.values &= 0x00FF;
  return quarn_vaddq_u16(quarn_uint16x8_from_private(even_), quarn_vshrq_n_u16(w, 8));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vpaddlq_u16(quarn_uint16x8_t a) {
  quarn_uint32x4_t w = quarn_vreinterpretq_u32_u16(a);
  quarn_uint32x4_private even_ = quarn_uint32x4_to_private(w);

  even_.values &= 0x0000FFFFu;
  return quarn_vaddq_u32(quarn_uint32x4_from_private(even_), quarn_vshrq_n_u32(w, 16));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vpaddlq_u32(quarn_uint32x4_t a) {
  quarn_uint64x2_t w = quarn_vreinterpretq_u64_u32(a);
  quarn_uint64x2_private even_ = quarn_uint64x2_to_private(w);

  even_.values &= UINT64_C(0x00000000FFFFFFFF);
  return quarn_vaddq_u64(quarn_uint64x2_from_private(even_), quarn_vshrq_n_u64(w, 32));
}

#endif /* !defined(QUARN_ARM_NEON_PADDL_H) */
