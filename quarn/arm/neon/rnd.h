/* Round every float lane toward zero to an integral value (truncf/trunc per
 * lane).  NaN stays NaN, infinities and -0.0 stay, a lane in (-1, 0) gives
 * -0.0. */
#if !defined(QUARN_ARM_NEON_RND_H)
#define QUARN_ARM_NEON_RND_H

#include <stddef.h>

#include <math.h>

#include "../../quarn-math.h"
#include "types.h"

/* The roundings of the rnd family without libm, for hosts without a
 * rounding instruction.  A lane of magnitude 2^23 (2^52) or more, NaN or
 * infinite is integral already and passes; the others round their
 * magnitude as an integer (the conversions and the fraction are exact, so
 * no rounding mode enters) and get the sign back, which keeps -0.0.
 * Directions: 0 toward zero, 1 down, 2 up, 3 nearest even, 4 the current
 * mode (2^23 added and taken away with the lane's sign, which rounds in
 * that mode; only where QUARN_MATH_EVAL_EXACT). */
#define QUARN_DEFINE_NEON_ROUND_(name, fv, iv, uv, F, U, limit, limit_bits, one_bits) \
  QUARN_FUNCTION_ATTRIBUTES quarn_##fv##_private                              \
  name(quarn_##fv##_private a_, int direction) {                              \
    typedef __typeof__(QUARN_STATIC_CAST(quarn_##uv##_private *, 0)->values) vu_; \
    typedef __typeof__(QUARN_STATIC_CAST(quarn_##iv##_private *, 0)->values) vi_; \
    typedef __typeof__(a_.values) vf_;                                        \
    const U top = ~(~QUARN_STATIC_CAST(U, 0) >> 1);                           \
    vu_ bits = QUARN_REINTERPRET_CAST(vu_, a_.values), sign = bits & top;     \
    vf_ mag = QUARN_REINTERPRET_CAST(vf_, bits ^ sign), t, frac, c, r;        \
    vu_ small = QUARN_REINTERPRET_CAST(vu_, mag < (limit)), neg = QUARN_REINTERPRET_CAST(vu_, sign != 0), up; \
    vi_ i = __builtin_convertvector(QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, mag) & small), vi_); \
    t = __builtin_convertvector(i, vf_);                                      \
    frac = mag - t;                                                           \
    r = t;                                                                    \
    if (direction == 1)                                                       \
      up = QUARN_REINTERPRET_CAST(vu_, frac > 0) & neg;                       \
    if (direction == 2)                                                       \
      up = QUARN_REINTERPRET_CAST(vu_, frac > 0) & ~neg;                      \
    if (direction == 3)                                                       \
      up = QUARN_REINTERPRET_CAST(vu_, frac > QUARN_STATIC_CAST(F, 0.5)) |    \
           (QUARN_REINTERPRET_CAST(vu_, frac == QUARN_STATIC_CAST(F, 0.5)) & (0 - (QUARN_REINTERPRET_CAST(vu_, i) & 1))); \
    if (direction >= 1 && direction <= 3)                                     \
      r = t + QUARN_REINTERPRET_CAST(vf_, up & QUARN_STATIC_CAST(U, one_bits)); \
    if (direction == 4) {                                                     \
      c = QUARN_REINTERPRET_CAST(vf_, sign | QUARN_STATIC_CAST(U, limit_bits)); \
      r = (a_.values + c) - c;                                                \
      r = QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, r) & ~top); \
    }                                                                         \
    r = QUARN_REINTERPRET_CAST(vf_, (QUARN_REINTERPRET_CAST(vu_, r) | sign) & small); \
    a_.values = QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, r) | (bits & ~small)); \
    return a_;                                                                \
  }

QUARN_DEFINE_NEON_ROUND_(quarn_neon_round_f32x2_, float32x2, int32x2, uint32x2, quarn_float32, uint32_t,
                         8388608.0f, UINT32_C(0x4b000000), UINT32_C(0x3f800000))
QUARN_DEFINE_NEON_ROUND_(quarn_neon_round_f32x4_, float32x4, int32x4, uint32x4, quarn_float32, uint32_t,
                         8388608.0f, UINT32_C(0x4b000000), UINT32_C(0x3f800000))
QUARN_DEFINE_NEON_ROUND_(quarn_neon_round_f64x2_, float64x2, int64x2, uint64x2, quarn_float64, uint64_t,
                         4503599627370496.0, UINT64_C(0x4330000000000000), UINT64_C(0x3ff0000000000000))

#undef QUARN_DEFINE_NEON_ROUND_

/* The one-lane form, the same rule on a scalar (x86 has no packed 64-bit
 * conversion to split the vector form into anyway). */
QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_private
quarn_neon_round_f64x1_(quarn_float64x1_private a_, int direction) {
  quarn_float64 a = a_.values[0], mag, t, c;
  uint64_t bits, sign, r;
  int64_t i;

  memcpy(&bits, &a, sizeof(bits));
  sign = bits & (UINT64_C(1) << 63);
  r = bits ^ sign;
  memcpy(&mag, &r, sizeof(mag));
  if (!(mag < 4503599627370496.0))
    return a_;
  i = QUARN_STATIC_CAST(int64_t, mag);
  t = QUARN_STATIC_CAST(quarn_float64, i);
  if (direction >= 1 && direction <= 3) {
    int up = (direction == 1) ? ((sign != 0) & (mag > t))
           : (direction == 2) ? ((sign == 0) & (mag > t))
           : ((mag - t > 0.5) | ((mag - t == 0.5) & QUARN_STATIC_CAST(int, i & 1)));
    t += QUARN_STATIC_CAST(quarn_float64, up);
  }
  if (direction == 4) {
    r = sign | UINT64_C(0x4330000000000000);
    memcpy(&c, &r, sizeof(c));
    t = (a + c) - c;
    memcpy(&r, &t, sizeof(r));
    r &= ~(UINT64_C(1) << 63);
    memcpy(&t, &r, sizeof(t));
  }
  memcpy(&r, &t, sizeof(r));
  r |= sign;
  memcpy(&a_.values, &r, sizeof(r));
  return a_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrnd_f32(quarn_float32x2_t a) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = truncf(a_.values[i]);
#else
  r_ = quarn_neon_round_f32x2_(a_, 0);
#endif
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vrnd_f64(quarn_float64x1_t a) {
  quarn_float64x1_private a_ = quarn_float64x1_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  QUARN_VECTORIZE
  for (size_t i = 0; i < 1; i++)
    r_.values[i] = trunc(a_.values[i]);
#else
  r_ = quarn_neon_round_f64x1_(a_, 0);
#endif
  return quarn_float64x1_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrndq_f32(quarn_float32x4_t a) {
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  QUARN_VECTORIZE
  for (size_t i = 0; i < 4; i++)
    r_.values[i] = truncf(a_.values[i]);
#else
  r_ = quarn_neon_round_f32x4_(a_, 0);
#endif
  return quarn_float32x4_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vrndq_f64(quarn_float64x2_t a) {
  quarn_float64x2_private a_ = quarn_float64x2_to_private(a), r_;

#if defined(QUARN_ROUND_INSNS)
  QUARN_VECTORIZE
  for (size_t i = 0; i < 2; i++)
    r_.values[i] = trunc(a_.values[i]);
#else
  r_ = quarn_neon_round_f64x2_(a_, 0);
#endif
  return quarn_float64x2_from_private(r_);
}

#endif /* !defined(QUARN_ARM_NEON_RND_H) */
