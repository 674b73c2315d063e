/* Wide addition: lane i of the wide vector `a` plus lane i of the 64-bit
 * vector `b` widened.  The sum wraps modulo 2 to the wide lane width
 * (INT32_MAX + 1 is INT32_MIN), computed on unsigned lanes. */
#if !defined(QUARN_ARM_NEON_ADDW_H)
#define QUARN_ARM_NEON_ADDW_H

#include "add.h"
#include "movl.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vaddw_s8(quarn_int16x8_t a, quarn_int8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_s16(a, quarn_vmovl_s8(b));
#else
  quarn_int16x8_private a_ = quarn_int16x8_to_private(a), r_;
  quarn_int8x8_private b_ = quarn_int8x8_to_private(b);

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int16_t, QUARN_STATIC_CAST(uint16_t, a_.values[i]) +
                                              QUARN_STATIC_CAST(uint16_t, b_.values[i]));
  }
  return quarn_int16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vaddw_s16(quarn_int32x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_s32(a, quarn_vmovl_s16(b));
#else
  quarn_int32x4_private a_ = quarn_int32x4_to_private(a), r_;
  quarn_int16x4_private b_ = quarn_int16x4_to_private(b);

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int32_t, QUARN_STATIC_CAST(uint32_t, a_.values[i]) +
                                              QUARN_STATIC_CAST(uint32_t, b_.values[i]));
  }
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vaddw_s32(quarn_int64x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return quarn_vaddq_s64(a, quarn_vmovl_s32(b));
#else
  quarn_int64x2_private a_ = quarn_int64x2_to_private(a), r_;
  quarn_int32x2_private b_ = quarn_int32x2_to_private(b);

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = QUARN_STATIC_CAST(int64_t, QUARN_STATIC_CAST(uint64_t, a_.values[i]) +
                                              QUARN_STATIC_CAST(uint64_t, b_.values[i]));
  }
  return quarn_int64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vaddw_u8(quarn_uint16x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u16(a, quarn_vmovl_u8(b));
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a), r_;
  quarn_uint8x8_private b_ = quarn_uint8x8_to_private(b);

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = a_.values[i] + b_.values[i];
  }
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vaddw_u16(quarn_uint32x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u32(a, quarn_vmovl_u16(b));
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), r_;
  quarn_uint16x4_private b_ = quarn_uint16x4_to_private(b);

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = a_.values[i] + b_.values[i];
  }
  return quarn_uint32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vaddw_u32(quarn_uint64x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return quarn_vaddq_u64(a, quarn_vmovl_u32(b));
#else
  quarn_uint64x2_private a_ = quarn_uint64x2_to_private(a), r_;
  quarn_uint32x2_private b_ = quarn_uint32x2_to_private(b);

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = a_.values[i] + b_.values[i];
  }
  return quarn_uint64x2_from_private(r_);
#endif
}

#endif /* !defined(QUARN_ARM_NEON_ADDW_H) */
