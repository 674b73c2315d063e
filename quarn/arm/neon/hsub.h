/* Halving subtract: bits 1 to width of the exact difference, i.e.
 * floor((a - b) / 2) for signed lanes (-31 and 58 give -45); for unsigned
 * lanes with a < b those bits of the negative difference (99 and 111 give
 * 250).  Nothing overflows or saturates. */
#if !defined(QUARN_ARM_NEON_HSUB_H)
#define QUARN_ARM_NEON_HSUB_H

#include "subl.h"
#include "shr_n.h"
#include "movn.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vhsub_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmovn_s16(quarn_vshrq_n_s16(quarn_vsubl_s8(a, b), 1));
}

/* a - b is (a ^ b) - 2 (~a & b), so ((a ^ b) >> 1) - (~a & b) is its floor
 * half: exact for signed lanes (every term stays in range), its low bits
 * for unsigned ones.  (64-bit byte forms widen instead: compilers split a
 * byte shift of an 8-byte vector into lanes on x86.) */
#define QUARN_DEFINE_VHSUB_BITS_(name, T)                                      \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                     \
                         b_ = quarn_##T##_to_lanewise_(b), r_;                 \
    r_.values = ((a_.values ^ b_.values) >> 1) - (~a_.values & b_.values);    \
    return quarn_##T##_from_lanewise_(r_);                                     \
  }

/* Where the compiler has halving adds for every lane type: the 64-bit
 * forms take the difference in the signed type of twice the width, which
 * narrows with its shift in one step (shrn); the signed q forms are the
 * rounding halving add of a and ~b = -b - 1, as (a - b - 1 + 1) >> 1 is
 * the floor half.  (For unsigned lanes that sum is offset by half the
 * range, which costs as much as the bit form.) */
#if defined(QUARN_VECTOR_HALVING)
#  define QUARN_DEFINE_VHSUB_WIDE_(name, T, W)                                \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_KEEP_LANE_LOOP                                                       \
    for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++) {  \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]),               \
          (QUARN_STATIC_CAST(W, a_.values[i]) - b_.values[i]) >> 1);           \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }
#  define QUARN_DEFINE_VHSUB_S_(name, T, W)                                   \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    b_.values = ~b_.values;                                                    \
    QUARN_KEEP_LANE_LOOP                                                       \
    for (size_t i = 0; i < sizeof(r_.values) / sizeof(r_.values[0]); i++) {  \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]),               \
          (QUARN_STATIC_CAST(W, a_.values[i]) + b_.values[i] + 1) >> 1);       \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }
#else
#  define QUARN_DEFINE_VHSUB_WIDE_(name, T, W) QUARN_DEFINE_VHSUB_BITS_(name, T)
#  define QUARN_DEFINE_VHSUB_S_(name, T, W) QUARN_DEFINE_VHSUB_BITS_(name, T)
#endif

QUARN_DEFINE_VHSUB_WIDE_(quarn_vhsub_s16, int16x4, int32_t)
QUARN_DEFINE_VHSUB_WIDE_(quarn_vhsub_s32, int32x2, int64_t)

/* The unsigned wide difference wraps, but its bits 1 to width are still
 * those of the exact difference. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vhsub_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmovn_u16(quarn_vshrq_n_u16(quarn_vsubl_u8(a, b), 1));
}

QUARN_DEFINE_VHSUB_WIDE_(quarn_vhsub_u16, uint16x4, int32_t)
QUARN_DEFINE_VHSUB_WIDE_(quarn_vhsub_u32, uint32x2, int64_t)
QUARN_DEFINE_VHSUB_S_(quarn_vhsubq_s8, int8x16, int16_t)
QUARN_DEFINE_VHSUB_S_(quarn_vhsubq_s16, int16x8, int32_t)
QUARN_DEFINE_VHSUB_S_(quarn_vhsubq_s32, int32x4, int64_t)
QUARN_DEFINE_VHSUB_BITS_(quarn_vhsubq_u8, uint8x16)
QUARN_DEFINE_VHSUB_BITS_(quarn_vhsubq_u16, uint16x8)
QUARN_DEFINE_VHSUB_BITS_(quarn_vhsubq_u32, uint32x4)

#undef QUARN_DEFINE_VHSUB_BITS_
#undef QUARN_DEFINE_VHSUB_WIDE_
#undef QUARN_DEFINE_VHSUB_S_

#endif /* !defined(QUARN_ARM_NEON_HSUB_H) */
