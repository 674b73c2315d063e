/* Rounding halving add: (a + b + 1) >> 1 of the exact sum, halves rounded
 * up (-57 and 56 give 0, 3 and 4 give 4, 127 and 127 give 127); nothing
 * overflows. */
#if !defined(QUARN_ARM_NEON_RHADD_H)
#define QUARN_ARM_NEON_RHADD_H

#include "combine.h"
#include "get_low.h"

/* The sum taken at twice the width, a lane loop that compilers turn into
 * one rounding halving add: urhadd and friends on AArch64 (every lane type,
 * see QUARN_VECTOR_HALVING), pavgb/pavgw on x86 (unsigned 8 and 16 bits
 * only). */
#define QUARN_DEFINE_VRHADD_WIDE_(name, T, W)                                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                     \
                         b_ = quarn_##T##_to_lanewise_(b), r_;                 \
    QUARN_KEEP_LANE_LOOP                                                       \
    for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++) {  \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]),               \
          (QUARN_STATIC_CAST(W, a_.values[i]) + b_.values[i] + 1) >> 1);       \
    }                                                                          \
    return quarn_##T##_from_lanewise_(r_);                                     \
  }

#if defined(QUARN_VECTOR_HALVING)
#  define QUARN_DEFINE_VRHADD_S_(name, T, U, W, flip, unsigned_form) QUARN_DEFINE_VRHADD_WIDE_(name, T, W)
#  define QUARN_DEFINE_VRHADD_32_(name, T, W) QUARN_DEFINE_VRHADD_WIDE_(name, T, W)
/* GCC leaves a two-lane loop in general registers: the q form on a
 * doubled copy. */
#  define QUARN_DEFINE_VRHADD_32X2_(name, T, sfx)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                            \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                           \
    return quarn_vget_low_##sfx(quarn_vrhaddq_##sfx(quarn_vcombine_##sfx(a, a),      \
                                                    quarn_vcombine_##sfx(b, b)));    \
  }
#else
/* Signed 8- and 16-bit lanes take the unsigned route with their sign bits
 * flipped, which adds half the range to both operands and the result. */
#  define QUARN_DEFINE_VRHADD_S_(name, T, U, W, flip, unsigned_form)           \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##U##_lanewise ua = quarn_##T##_to_unsigned_lanewise_(a),            \
                         ub = quarn_##T##_to_unsigned_lanewise_(b);            \
    ua.values ^= (flip);                                                       \
    ub.values ^= (flip);                                                       \
    ua = quarn_##U##_to_lanewise_(unsigned_form(quarn_##U##_from_lanewise_(ua), \
                                                quarn_##U##_from_lanewise_(ub))); \
    ua.values ^= (flip);                                                       \
    return quarn_##T##_from_unsigned_lanewise_(ua);                            \
  }
/* 32-bit lanes: (a | b) - ((a ^ b) >> 1), the common bits plus half the
 * differing ones rounded up; every intermediate stays inside the lane
 * range. */
#  define QUARN_DEFINE_VRHADD_32_(name, T, W)                                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                     \
                         b_ = quarn_##T##_to_lanewise_(b), r_;                 \
    r_.values = (a_.values | b_.values) - ((a_.values ^ b_.values) >> 1);     \
    return quarn_##T##_from_lanewise_(r_);                                     \
  }
#  define QUARN_DEFINE_VRHADD_32X2_(name, T, sfx) QUARN_DEFINE_VRHADD_32_(name, T, void)
#endif

QUARN_DEFINE_VRHADD_WIDE_(quarn_vrhadd_u8, uint8x8, uint16_t)
QUARN_DEFINE_VRHADD_WIDE_(quarn_vrhadd_u16, uint16x4, uint32_t)
QUARN_DEFINE_VRHADD_WIDE_(quarn_vrhaddq_u8, uint8x16, uint16_t)
QUARN_DEFINE_VRHADD_WIDE_(quarn_vrhaddq_u16, uint16x8, uint32_t)
QUARN_DEFINE_VRHADD_S_(quarn_vrhadd_s8, int8x8, uint8x8, int16_t, 0x80, quarn_vrhadd_u8)
QUARN_DEFINE_VRHADD_S_(quarn_vrhadd_s16, int16x4, uint16x4, int32_t, 0x8000, quarn_vrhadd_u16)
QUARN_DEFINE_VRHADD_S_(quarn_vrhaddq_s8, int8x16, uint8x16, int16_t, 0x80, quarn_vrhaddq_u8)
QUARN_DEFINE_VRHADD_S_(quarn_vrhaddq_s16, int16x8, uint16x8, int32_t, 0x8000, quarn_vrhaddq_u16)
QUARN_DEFINE_VRHADD_32_(quarn_vrhaddq_s32, int32x4, int64_t)
QUARN_DEFINE_VRHADD_32_(quarn_vrhaddq_u32, uint32x4, uint64_t)
QUARN_DEFINE_VRHADD_32X2_(quarn_vrhadd_s32, int32x2, s32)
QUARN_DEFINE_VRHADD_32X2_(quarn_vrhadd_u32, uint32x2, u32)

#undef QUARN_DEFINE_VRHADD_WIDE_
#undef QUARN_DEFINE_VRHADD_S_
#undef QUARN_DEFINE_VRHADD_32_
#undef QUARN_DEFINE_VRHADD_32X2_

#endif /* !defined(QUARN_ARM_NEON_RHADD_H) */
