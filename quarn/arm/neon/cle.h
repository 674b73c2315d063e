/* Lane masks of a <= b: all ones where the relation holds, 0 elsewhere, in
 * unsigned lanes of the input's width.  Signed and unsigned lanes compare
 * by their own order; a NaN in either float operand gives 0.  No native
 * branch: the one-line vector compare compiles to no more instructions than
 * a hand-written SSE2 sequence (vcleq_u8 is PMINUB, PCMPEQB), on 32-bit x86
 * too, where the lane-wise views keep the 64-bit forms in XMM registers.
 * The 64-bit q forms compare through quarn_neon_c*64_ (types.h), which
 * plain SSE2 builds from 32-bit compares. */
#if !defined(QUARN_ARM_NEON_CLE_H)
#define QUARN_ARM_NEON_CLE_H

#include "types.h"

#define QUARN_DEFINE_VCLE_(name, R, T)                                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##R##_t                                                     \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                    \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), b_ = quarn_##T##_to_lanewise_(b);  \
    quarn_##R##_lanewise r_;                                                                  \
    r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values <= b_.values);        \
    return quarn_##R##_from_lanewise_(r_);                                                    \
  }
QUARN_DEFINE_VCLE_(quarn_vcle_s8, uint8x8, int8x8)
QUARN_DEFINE_VCLE_(quarn_vcle_s16, uint16x4, int16x4)
QUARN_DEFINE_VCLE_(quarn_vcle_s32, uint32x2, int32x2)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcle_s64(quarn_int64x1_t a, quarn_int64x1_t b) {
  return quarn_uint64x1_from_lanewise_(
      quarn_neon_cgt64x1_(quarn_int64x1_to_unsigned_lanewise_(b), quarn_int64x1_to_unsigned_lanewise_(a), 1, 1));
}

QUARN_DEFINE_VCLE_(quarn_vcle_u8, uint8x8, uint8x8)
QUARN_DEFINE_VCLE_(quarn_vcle_u16, uint16x4, uint16x4)
QUARN_DEFINE_VCLE_(quarn_vcle_u32, uint32x2, uint32x2)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vcle_u64(quarn_uint64x1_t a, quarn_uint64x1_t b) {
  return quarn_uint64x1_from_lanewise_(
      quarn_neon_cgt64x1_(quarn_uint64x1_to_lanewise_(b), quarn_uint64x1_to_lanewise_(a), 0, 1));
}

QUARN_DEFINE_VCLE_(quarn_vcle_f32, uint32x2, float32x2)
QUARN_DEFINE_VCLE_(quarn_vcle_f64, uint64x1, float64x1)
QUARN_DEFINE_VCLE_(quarn_vcleq_s8, uint8x16, int8x16)
QUARN_DEFINE_VCLE_(quarn_vcleq_s16, uint16x8, int16x8)
QUARN_DEFINE_VCLE_(quarn_vcleq_s32, uint32x4, int32x4)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcleq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  return quarn_uint64x2_from_lanewise_(
      quarn_neon_cgt64_(quarn_int64x2_to_unsigned_lanewise_(b), quarn_int64x2_to_unsigned_lanewise_(a), 1, 1));
}

QUARN_DEFINE_VCLE_(quarn_vcleq_u8, uint8x16, uint8x16)
QUARN_DEFINE_VCLE_(quarn_vcleq_u16, uint16x8, uint16x8)
QUARN_DEFINE_VCLE_(quarn_vcleq_u32, uint32x4, uint32x4)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vcleq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  return quarn_uint64x2_from_lanewise_(
      quarn_neon_cgt64_(quarn_uint64x2_to_lanewise_(b), quarn_uint64x2_to_lanewise_(a), 0, 1));
}

QUARN_DEFINE_VCLE_(quarn_vcleq_f32, uint32x4, float32x4)
QUARN_DEFINE_VCLE_(quarn_vcleq_f64, uint64x2, float64x2)
#undef QUARN_DEFINE_VCLE_

#endif /* !defined(QUARN_ARM_NEON_CLE_H) */
