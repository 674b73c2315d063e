/* Broadcasts: every lane of the result is value. */
#if !defined(QUARN_ARM_NEON_DUP_N_H)
#define QUARN_ARM_NEON_DUP_N_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vdup_n_s8(int8_t value) {
  quarn_int8x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = value;
  }
  return quarn_int8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vdup_n_s16(int16_t value) {
  quarn_int16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = value;
  }
  return quarn_int16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vdup_n_s32(int32_t value) {
  quarn_int32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = value;
  }
  return quarn_int32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x1_t
quarn_vdup_n_s64(int64_t value) {
  quarn_int64x1_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = value;
  }
  return quarn_int64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vdup_n_u8(uint8_t value) {
  quarn_uint8x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = value;
  }
  return quarn_uint8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vdup_n_u16(uint16_t value) {
  quarn_uint16x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = value;
  }
  return quarn_uint16x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vdup_n_u32(uint32_t value) {
  quarn_uint32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = value;
  }
  return quarn_uint32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_t
quarn_vdup_n_u64(uint64_t value) {
  quarn_uint64x1_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = value;
  }
  return quarn_uint64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vdup_n_f32(quarn_float32_t value) {
  quarn_float32x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = value;
  }
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vdup_n_f64(quarn_float64_t value) {
  quarn_float64x1_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 1; i++) {
    r_.values[i] = value;
  }
  return quarn_float64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x16_t
quarn_vdupq_n_s8(int8_t value) {
  quarn_int8x16_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 16; i++) {
    r_.values[i] = value;
  }
  return quarn_int8x16_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vdupq_n_s16(int16_t value) {
  quarn_int16x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = value;
  }
  return quarn_int16x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vdupq_n_s32(int32_t value) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_set1_epi32(value);
#else
  quarn_int32x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = value;
  }
  return quarn_int32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vdupq_n_s64(int64_t value) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_set1_epi64x(value);
#else
  quarn_int64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = value;
  }
  return quarn_int64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vdupq_n_u8(uint8_t value) {
  quarn_uint8x16_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 16; i++) {
    r_.values[i] = value;
  }
  return quarn_uint8x16_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vdupq_n_u16(uint16_t value) {
  quarn_uint16x8_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 8; i++) {
    r_.values[i] = value;
  }
  return quarn_uint16x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vdupq_n_u32(uint32_t value) {
  quarn_uint32x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = value;
  }
  return quarn_uint32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vdupq_n_u64(uint64_t value) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_set1_epi64x(QUARN_STATIC_CAST(long long, value));
#else
  quarn_uint64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = value;
  }
  return quarn_uint64x2_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vdupq_n_f32(quarn_float32_t value) {
  quarn_float32x4_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 4; i++) {
    r_.values[i] = value;
  }
  return quarn_float32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vdupq_n_f64(quarn_float64_t value) {
  quarn_float64x2_private r_;

  QUARN_VECTORIZE
  for (int i = 0; i < 2; i++) {
    r_.values[i] = value;
  }
  return quarn_float64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_DUP_N_H) */
