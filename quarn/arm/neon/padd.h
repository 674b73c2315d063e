/* Pairwise add of two 64-bit vectors: the sums of adjacent lanes of `a`
 * (a0+a1, a2+a3 ...), then those of `b`, each wrapping in the lane type
 * (added on unsigned views, so nothing overflows). */
#if !defined(QUARN_ARM_NEON_PADD_H)
#define QUARN_ARM_NEON_PADD_H

#include "combine.h"
#include "get_low.h"
#include "reinterpret.h"
#include "types.h"

/* The even lanes of a then b plus the odd ones.  Where 8-byte vectors
 * compute as 16-byte ones (32-bit x86), a and b side by side are one
 * vector: there each pair of 16-bit lanes is one 32-bit lane, whose low
 * half takes the pair's sum, and the low halves of two 32-bit lanes join
 * in their 64-bit lane (x86 lanes are little-endian). */
QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vpadd_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_VECTOR64_AS_128)
  quarn_uint32x4_private w_ = quarn_uint32x4_to_private(quarn_vreinterpretq_u32_u16(quarn_vcombine_u16(a, b)));
  quarn_uint64x2_private d_;

  w_.values += w_.values >> 16;
  d_ = quarn_uint64x2_to_private(quarn_vreinterpretq_u64_u32(quarn_uint32x4_from_private(w_)));
  d_.values &= UINT64_C(0x0000ffff0000ffff);
  d_.values |= d_.values >> 16;
  w_ = quarn_uint32x4_to_private(quarn_vreinterpretq_u32_u64(quarn_uint64x2_from_private(d_)));
  w_.values = __builtin_shufflevector(w_.values, w_.values, 0, 2, 0, 2);
  return quarn_vget_low_u16(quarn_vreinterpretq_u16_u32(quarn_uint32x4_from_private(w_)));
#else
  quarn_uint16x4_private a_ = quarn_uint16x4_to_private(a), b_ = quarn_uint16x4_to_private(b), r_;

  r_.values = __builtin_shufflevector(a_.values, b_.values, 0, 2, 4, 6) +
              __builtin_shufflevector(a_.values, b_.values, 1, 3, 5, 7);
  return quarn_uint16x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vpadd_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_VECTOR64_AS_128)
  quarn_uint32x4_private w_ = quarn_uint32x4_to_private(quarn_vcombine_u32(a, b));

  w_.values = __builtin_shufflevector(w_.values, w_.values, 0, 2, 0, 2) +
              __builtin_shufflevector(w_.values, w_.values, 1, 3, 1, 3);
  return quarn_vget_low_u32(quarn_uint32x4_from_private(w_));
#else
  quarn_uint32x2_private a_ = quarn_uint32x2_to_private(a), b_ = quarn_uint32x2_to_private(b), r_;

  r_.values = __builtin_shufflevector(a_.values, b_.values, 0, 2) +
              __builtin_shufflevector(a_.values, b_.values, 1, 3);
  return quarn_uint32x2_from_private(r_);
#endif
}

/* The signed forms, after the unsigned ones they use: the same bits. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vpadd_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vreinterpret_s16_u16(quarn_vpadd_u16(quarn_vreinterpret_u16_s16(a), quarn_vreinterpret_u16_s16(b)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vpadd_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  return quarn_vreinterpret_s32_u32(quarn_vpadd_u32(quarn_vreinterpret_u32_s32(a), quarn_vreinterpret_u32_s32(b)));
}

#endif /* !defined(QUARN_ARM_NEON_PADD_H) */
