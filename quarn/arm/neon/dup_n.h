/* Broadcasts: every lane of the result is value. */
#if !defined(QUARN_ARM_NEON_DUP_N_H)
#define QUARN_ARM_NEON_DUP_N_H

#include "get_low.h"
#include "reinterpret.h"

/* value - 0 is value in every lane (-0.0 too), and compilers make the
 * vector-scalar difference one broadcast. */
#define QUARN_VDUP_N_LANES_(T)             \
  quarn_##T##_private r_;                  \
  memset(&r_, 0, sizeof(r_));              \
  r_.values = value - r_.values;           \
  return quarn_##T##_from_private(r_)

#define QUARN_DEFINE_VDUP_N_(name, E, T)     \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t    \
  name(E value) {                            \
    QUARN_VDUP_N_LANES_(T);                  \
  }
QUARN_DEFINE_VDUP_N_(quarn_vdup_n_s16, int16_t, int16x4)
QUARN_DEFINE_VDUP_N_(quarn_vdup_n_s32, int32_t, int32x2)
QUARN_DEFINE_VDUP_N_(quarn_vdup_n_s64, int64_t, int64x1)
QUARN_DEFINE_VDUP_N_(quarn_vdup_n_u16, uint16_t, uint16x4)
QUARN_DEFINE_VDUP_N_(quarn_vdup_n_u32, uint32_t, uint32x2)
QUARN_DEFINE_VDUP_N_(quarn_vdup_n_u64, uint64_t, uint64x1)
QUARN_DEFINE_VDUP_N_(quarn_vdupq_n_s8, int8_t, int8x16)
QUARN_DEFINE_VDUP_N_(quarn_vdupq_n_s16, int16_t, int16x8)

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vdupq_n_s32(int32_t value) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_set1_epi32(value);
#else
  QUARN_VDUP_N_LANES_(int32x4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vdupq_n_s64(int64_t value) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_set1_epi64x(value);
#else
  QUARN_VDUP_N_LANES_(int64x2);
#endif
}

QUARN_DEFINE_VDUP_N_(quarn_vdupq_n_u8, uint8_t, uint8x16)
QUARN_DEFINE_VDUP_N_(quarn_vdupq_n_u16, uint16_t, uint16x8)
QUARN_DEFINE_VDUP_N_(quarn_vdupq_n_u32, uint32_t, uint32x4)

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vdupq_n_u64(uint64_t value) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_set1_epi64x(QUARN_STATIC_CAST(long long, value));
#else
  QUARN_VDUP_N_LANES_(uint64x2);
#endif
}

#undef QUARN_DEFINE_VDUP_N_

/* After the q forms they use: on x86 the 8-byte broadcast is the low half of
 * the 16-byte one (a byte broadcast with AVX2; gcc builds the 8-byte vector
 * from a 16-bit pair instead).  The signed form broadcasts the same bits. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vdup_n_u8(uint8_t value) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vget_low_u8(quarn_vdupq_n_u8(value));
#else
  QUARN_VDUP_N_LANES_(uint8x8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vdup_n_s8(int8_t value) {
  return quarn_vreinterpret_s8_u8(quarn_vdup_n_u8(QUARN_STATIC_CAST(uint8_t, value)));
}

/* Float lanes broadcast their bits as unsigned lanes: no float arithmetic,
 * so a host that keeps floats wider (x87) has nothing to round. */
#define QUARN_DEFINE_VDUP_N_BITS_(name, E, R, U, dup, reinterpret)  \
  QUARN_FUNCTION_ATTRIBUTES R                                       \
  name(E value) {                                                   \
    U bits;                                                         \
    memcpy(&bits, &value, sizeof(bits));                            \
    return reinterpret(dup(bits));                                  \
  }
QUARN_DEFINE_VDUP_N_BITS_(quarn_vdup_n_f32, quarn_float32_t, quarn_float32x2_t, uint32_t,
                          quarn_vdup_n_u32, quarn_vreinterpret_f32_u32)
QUARN_DEFINE_VDUP_N_BITS_(quarn_vdup_n_f64, quarn_float64_t, quarn_float64x1_t, uint64_t,
                          quarn_vdup_n_u64, quarn_vreinterpret_f64_u64)
QUARN_DEFINE_VDUP_N_BITS_(quarn_vdupq_n_f32, quarn_float32_t, quarn_float32x4_t, uint32_t,
                          quarn_vdupq_n_u32, quarn_vreinterpretq_f32_u32)
QUARN_DEFINE_VDUP_N_BITS_(quarn_vdupq_n_f64, quarn_float64_t, quarn_float64x2_t, uint64_t,
                          quarn_vdupq_n_u64, quarn_vreinterpretq_f64_u64)
#undef QUARN_DEFINE_VDUP_N_BITS_

#undef QUARN_VDUP_N_LANES_

#endif /* !defined(QUARN_ARM_NEON_DUP_N_H) */
