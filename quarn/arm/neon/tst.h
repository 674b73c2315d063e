/* Bit tests: all ones in each lane where a AND b has any bit set, else 0;
 * the sign of the lane type plays no part.  On SSE2 hosts the lanes of
 * a AND b are tested by the portable expression: no native branch, as a
 * hand-written compare with zero and complement compiled no better (on
 * 32-bit x86 the lane-wise views keep the 64-bit forms in XMM registers).
 * The 64-bit forms test through quarn_neon_tst64_ and quarn_neon_tst64x1_
 * (types.h), which plain SSE2 builds from 32-bit compares. */
#if !defined(QUARN_ARM_NEON_TST_H)
#define QUARN_ARM_NEON_TST_H

#include "types.h"

#define QUARN_DEFINE_VTST_(name, R, T)                                                        \
  QUARN_FUNCTION_ATTRIBUTES quarn_##R##_t                                                     \
  name(quarn_##T##_t a, quarn_##T##_t b) {                                                    \
    quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a), b_ = quarn_##T##_to_lanewise_(b);  \
    quarn_##R##_lanewise r_;                                                                  \
    r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), (a_.values & b_.values) != 0);  \
    return quarn_##R##_from_lanewise_(r_);                                                    \
  }
QUARN_DEFINE_VTST_(quarn_vtst_s8, uint8x8, int8x8)
QUARN_DEFINE_VTST_(quarn_vtst_s16, uint16x4, int16x4)
QUARN_DEFINE_VTST_(quarn_vtst_s32, uint32x2, int32x2)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vtst_s64(quarn_int64x1_t a, quarn_int64x1_t b) {
  return quarn_uint64x1_from_lanewise_(
      quarn_neon_tst64x1_(quarn_int64x1_to_unsigned_lanewise_(a), quarn_int64x1_to_unsigned_lanewise_(b)));
}

QUARN_DEFINE_VTST_(quarn_vtst_u8, uint8x8, uint8x8)
QUARN_DEFINE_VTST_(quarn_vtst_u16, uint16x4, uint16x4)
QUARN_DEFINE_VTST_(quarn_vtst_u32, uint32x2, uint32x2)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vtst_u64(quarn_uint64x1_t a, quarn_uint64x1_t b) {
  return quarn_uint64x1_from_lanewise_(
      quarn_neon_tst64x1_(quarn_uint64x1_to_lanewise_(a), quarn_uint64x1_to_lanewise_(b)));
}

QUARN_DEFINE_VTST_(quarn_vtstq_s8, uint8x16, int8x16)
QUARN_DEFINE_VTST_(quarn_vtstq_s16, uint16x8, int16x8)
QUARN_DEFINE_VTST_(quarn_vtstq_s32, uint32x4, int32x4)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vtstq_s64(quarn_int64x2_t a, quarn_int64x2_t b) {
  return quarn_uint64x2_from_lanewise_(
      quarn_neon_tst64_(quarn_int64x2_to_unsigned_lanewise_(a), quarn_int64x2_to_unsigned_lanewise_(b)));
}

QUARN_DEFINE_VTST_(quarn_vtstq_u8, uint8x16, uint8x16)
QUARN_DEFINE_VTST_(quarn_vtstq_u16, uint16x8, uint16x8)
QUARN_DEFINE_VTST_(quarn_vtstq_u32, uint32x4, uint32x4)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vtstq_u64(quarn_uint64x2_t a, quarn_uint64x2_t b) {
  return quarn_uint64x2_from_lanewise_(
      quarn_neon_tst64_(quarn_uint64x2_to_lanewise_(a), quarn_uint64x2_to_lanewise_(b)));
}

#undef QUARN_DEFINE_VTST_

#endif /* !defined(QUARN_ARM_NEON_TST_H) */
