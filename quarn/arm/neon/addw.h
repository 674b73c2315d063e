/* Wide addition: lane i of the wide vector `a` plus lane i of the 64-bit
 * vector `b` widened.  The sum wraps modulo 2 to the wide lane width
 * (INT32_MAX + 1 is INT32_MIN), computed on unsigned lanes. */
#if !defined(QUARN_ARM_NEON_ADDW_H)
#define QUARN_ARM_NEON_ADDW_H

#include "add.h"
#include "movl.h"

/* The portable lanes: b widened lane by lane; signed lanes wrap on the
 * unsigned type U of the wide lane. */
#define QUARN_VADDW_S_LANES_(W, T, N, S, U)                                     \
  quarn_##W##_private a_ = quarn_##W##_to_private(a), r_;                       \
  quarn_##T##_private b_ = quarn_##T##_to_private(b);                           \
  QUARN_VECTORIZE                                                               \
  for (int i = 0; i < N; i++) {                                                 \
    r_.values[i] = QUARN_STATIC_CAST(S, QUARN_STATIC_CAST(U, a_.values[i]) +    \
                                        QUARN_STATIC_CAST(U, b_.values[i]));    \
  }                                                                             \
  return quarn_##W##_from_private(r_)
/* Unsigned lanes need no casts: the narrow b lane is converted up in the addition, and storing
   into the wide lane reduces the sum modulo 2 to the lane width, so 65535 + 1 in a 16-bit lane
   stores 0. */
#define QUARN_VADDW_U_LANES_(W, T, N)                                           \
  quarn_##W##_private a_ = quarn_##W##_to_private(a), r_;                       \
  quarn_##T##_private b_ = quarn_##T##_to_private(b);                           \
  QUARN_VECTORIZE                                                               \
  for (int i = 0; i < N; i++) {                                                 \
    r_.values[i] = a_.values[i] + b_.values[i];                                 \
  }                                                                             \
  return quarn_##W##_from_private(r_)

/* Eight 16-bit lanes: each int16 lane of a plus the int8 lane of b at the same index,
   sign-extended. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vaddw_s8(quarn_int16x8_t a, quarn_int8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  /* Widen first, then add: the widened b has the same eight lanes as a, so the ordinary 16-bit add
     gives the wide sum. */
  return quarn_vaddq_s16(a, quarn_vmovl_s8(b));
#else
  /* In the loop a b lane of -1 cast to uint16_t is 65535, so an a lane of 5 gives 5 + 65535 =
     65540, stored as 4 after the wrap. */
  QUARN_VADDW_S_LANES_(int16x8, int8x8, 8, int16_t, uint16_t);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vaddw_s16(quarn_int32x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_s32(a, quarn_vmovl_s16(b));
#else
  QUARN_VADDW_S_LANES_(int32x4, int16x4, 4, int32_t, uint32_t);
#endif
}

/* Two 64-bit lanes from the two int32 lanes of b; this native path depends on
   QUARN_NATIVE_SSE2_ONLY, not on QUARN_NATIVE_SSE2 as the narrower forms do. */
QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vaddw_s32(quarn_int64x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  return quarn_vaddq_s64(a, quarn_vmovl_s32(b));
#else
  /* Casting to uint64_t keeps the sum defined when it passes INT64_MAX; b's int32 lane converts to
     uint64_t with its sign extended, so -1 becomes all ones. */
  QUARN_VADDW_S_LANES_(int64x2, int32x2, 2, int64_t, uint64_t);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vaddw_u8(quarn_uint16x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u16(a, quarn_vmovl_u8(b));
#else
  /* Each uint8 lane of b is zero-extended, so 200 added to an a lane of 65500 gives 65700, stored
     as 164. */
  QUARN_VADDW_U_LANES_(uint16x8, uint8x8, 8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vaddw_u16(quarn_uint32x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u32(a, quarn_vmovl_u16(b));
#else
  QUARN_VADDW_U_LANES_(uint32x4, uint16x4, 4);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vaddw_u32(quarn_uint64x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  /* As with the signed form, the 64-bit native path is gated on QUARN_NATIVE_SSE2_ONLY; otherwise
     the two-lane loop runs. */
  return quarn_vaddq_u64(a, quarn_vmovl_u32(b));
#else
  QUARN_VADDW_U_LANES_(uint64x2, uint32x2, 2);
#endif
}

#undef QUARN_VADDW_S_LANES_
#undef QUARN_VADDW_U_LANES_

#endif /* !defined(QUARN_ARM_NEON_ADDW_H) */
