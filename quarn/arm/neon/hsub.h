/* Halving subtract: (a - b) >> 1 as if computed without limit.  Signed
 * lanes get the difference halved and rounded down (-31 and 58 give -45);
 * unsigned lanes with a < b keep the same low bits of the negative
 * difference (99 and 111 give 250).  Never overflows or saturates.  The
 * 64-bit forms widen, shift and narrow; the q forms subtract each pair in
 * lanes twice as wide. */
#if !defined(QUARN_ARM_NEON_HSUB_H)
#define QUARN_ARM_NEON_HSUB_H

#include "subl.h"
#include "shr_n.h"
#include "movn.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vhsub_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmovn_s16(quarn_vshrq_n_s16(quarn_vsubl_s8(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vhsub_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vmovn_s32(quarn_vshrq_n_s32(quarn_vsubl_s16(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vhsub_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  return quarn_vmovn_s64(quarn_vshrq_n_s64(quarn_vsubl_s32(a, b), 1));
}

/* The unsigned wide difference wraps, but its bits 1 to width are still
 * those of the exact difference. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vhsub_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmovn_u16(quarn_vshrq_n_u16(quarn_vsubl_u8(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vhsub_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  return quarn_vmovn_u32(quarn_vshrq_n_u32(quarn_vsubl_u16(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vhsub_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  return quarn_vmovn_u64(quarn_vshrq_n_u64(quarn_vsubl_u32(a, b), 1));
}

/* The signed wide difference is exact; the conversion back keeps its low
 * bits. */
#define QUARN_DEFINE_VHSUBQ_(name, T, W, N)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N; i++) {                                              \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]),               \
          (QUARN_STATIC_CAST(W, a_.values[i]) - QUARN_STATIC_CAST(W, b_.values[i])) >> 1); \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VHSUBQ_(quarn_vhsubq_s8, int8x16, int16_t, 16)
QUARN_DEFINE_VHSUBQ_(quarn_vhsubq_s16, int16x8, int32_t, 8)
QUARN_DEFINE_VHSUBQ_(quarn_vhsubq_s32, int32x4, int64_t, 4)
QUARN_DEFINE_VHSUBQ_(quarn_vhsubq_u8, uint8x16, int16_t, 16)
QUARN_DEFINE_VHSUBQ_(quarn_vhsubq_u16, uint16x8, int32_t, 8)
QUARN_DEFINE_VHSUBQ_(quarn_vhsubq_u32, uint32x4, int64_t, 4)

#undef QUARN_DEFINE_VHSUBQ_

#endif /* !defined(QUARN_ARM_NEON_HSUB_H) */
