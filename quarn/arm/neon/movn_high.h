/* vmovn_high: r's lanes stay as the low half of the result, and each lane
 * of `a`, truncated to its low half of bits (no saturation), fills the high
 * half. */
#if !defined(QUARN_ARM_NEON_MOVN_HIGH_H)
#define QUARN_ARM_NEON_MOVN_HIGH_H

#include "combine.h"
#include "movn.h"

/* Portable: a narrowed as a whole vector, then r and it joined. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vmovn_high_s16(quarn_int8x8_t r, quarn_int16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vcombine_s8(r, quarn_vmovn_s16(a));
#else
  quarn_int8x8_private n_;
  quarn_int8x16_private r_;

  n_.values = __builtin_convertvector(quarn_int16x8_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_int8x8_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return quarn_int8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmovn_high_s32(quarn_int16x4_t r, quarn_int32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vcombine_s16(r, quarn_vmovn_s32(a));
#else
  quarn_int16x4_private n_;
  quarn_int16x8_private r_;

  n_.values = __builtin_convertvector(quarn_int32x4_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_int16x4_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7);
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmovn_high_s64(quarn_int32x2_t r, quarn_int64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vcombine_s32(r, quarn_vmovn_s64(a));
#else
  quarn_int32x2_private n_;
  quarn_int32x4_private r_;

  n_.values = __builtin_convertvector(quarn_int64x2_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_int32x2_to_private(r).values, n_.values,
                                      0, 1, 2, 3);
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vmovn_high_u16(quarn_uint8x8_t r, quarn_uint16x8_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vcombine_u8(r, quarn_vmovn_u16(a));
#else
  quarn_uint8x8_private n_;
  quarn_uint8x16_private r_;

  n_.values = __builtin_convertvector(quarn_uint16x8_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_uint8x8_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return quarn_uint8x16_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmovn_high_u32(quarn_uint16x4_t r, quarn_uint32x4_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vcombine_u16(r, quarn_vmovn_u32(a));
#else
  quarn_uint16x4_private n_;
  quarn_uint16x8_private r_;

  n_.values = __builtin_convertvector(quarn_uint32x4_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_uint16x4_to_private(r).values, n_.values,
                                      0, 1, 2, 3, 4, 5, 6, 7);
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmovn_high_u64(quarn_uint32x2_t r, quarn_uint64x2_t a) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vcombine_u32(r, quarn_vmovn_u64(a));
#else
  quarn_uint32x2_private n_;
  quarn_uint32x4_private r_;

  n_.values = __builtin_convertvector(quarn_uint64x2_to_private(a).values, __typeof__(n_.values));
  r_.values = __builtin_shufflevector(quarn_uint32x2_to_private(r).values, n_.values,
                                      0, 1, 2, 3);
  return quarn_uint32x4_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_MOVN_HIGH_H) */
