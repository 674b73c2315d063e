/* Halving add: (a + b) >> 1 as if computed without limit, i.e. the sum
 * halved and rounded down; it never overflows or saturates (127 + 127
 * gives 127, UINT32_MAX + 1 gives 2^31).  The 64-bit forms widen, shift and
 * narrow; the q forms add each pair in lanes twice as wide. */
#if !defined(QUARN_ARM_NEON_HADD_H)
#define QUARN_ARM_NEON_HADD_H

#include "addl.h"
#include "shr_n.h"
#include "movn.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vhadd_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vmovn_s16(quarn_vshrq_n_s16(quarn_vaddl_s8(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vhadd_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vmovn_s32(quarn_vshrq_n_s32(quarn_vaddl_s16(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vhadd_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  return quarn_vmovn_s64(quarn_vshrq_n_s64(quarn_vaddl_s32(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vhadd_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmovn_u16(quarn_vshrq_n_u16(quarn_vaddl_u8(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vhadd_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  return quarn_vmovn_u32(quarn_vshrq_n_u32(quarn_vaddl_u16(a, b), 1));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vhadd_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  return quarn_vmovn_u64(quarn_vshrq_n_u64(quarn_vaddl_u32(a, b), 1));
}

/* The wide sum is exact; the conversion back keeps its low bits. */
#define QUARN_DEFINE_VHADDQ_(name, T, W, N)                                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                                      \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                     \
    quarn_##T##_private a_ = quarn_##T##_to_private(a),                        \
                        b_ = quarn_##T##_to_private(b), r_;                    \
    QUARN_VECTORIZE                                                            \
    for (int i = 0; i < N; i++) {                                              \
      r_.values[i] = QUARN_STATIC_CAST(__typeof__(r_.values[i]),               \
          (QUARN_STATIC_CAST(W, a_.values[i]) + QUARN_STATIC_CAST(W, b_.values[i])) >> 1); \
    }                                                                          \
    return quarn_##T##_from_private(r_);                                       \
  }

QUARN_DEFINE_VHADDQ_(quarn_vhaddq_s8, int8x16, int16_t, 16)
QUARN_DEFINE_VHADDQ_(quarn_vhaddq_s16, int16x8, int32_t, 8)
QUARN_DEFINE_VHADDQ_(quarn_vhaddq_s32, int32x4, int64_t, 4)
QUARN_DEFINE_VHADDQ_(quarn_vhaddq_u8, uint8x16, int16_t, 16)
QUARN_DEFINE_VHADDQ_(quarn_vhaddq_u16, uint16x8, int32_t, 8)
QUARN_DEFINE_VHADDQ_(quarn_vhaddq_u32, uint32x4, int64_t, 4)

#undef QUARN_DEFINE_VHADDQ_

#endif /* !defined(QUARN_ARM_NEON_HADD_H) */
