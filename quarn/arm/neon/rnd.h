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
 * infinite is integral already and passes; the others are truncated as an
 * integer (the conversions and the fraction are exact, so no rounding mode
 * enters), then moved by 1 where the direction asks (floor adds -1, as
 * x - 0 would be -0 when rounding down), and get the sign back, which
 * keeps -0.0; to nearest works on the magnitude.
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
    vf_ mag = QUARN_REINTERPRET_CAST(vf_, bits ^ sign), t, c, r;              \
    vu_ small = QUARN_REINTERPRET_CAST(vu_, mag < (limit)), up;               \
    vf_ x = direction == 3 ? mag : a_.values;                                 \
    vi_ i = __builtin_convertvector(QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, x) & small), vi_); \
    t = __builtin_convertvector(i, vf_);                                      \
    r = t;                                                                    \
    if (direction == 1)                                                       \
      r = t + QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, t > a_.values) & (top | QUARN_STATIC_CAST(U, one_bits))); \
    if (direction == 2)                                                       \
      r = t + QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, t < a_.values) & QUARN_STATIC_CAST(U, one_bits)); \
    if (direction == 3) {                                                     \
      up = QUARN_REINTERPRET_CAST(vu_, mag - t > QUARN_STATIC_CAST(F, 0.5)) | \
           (QUARN_REINTERPRET_CAST(vu_, mag - t == QUARN_STATIC_CAST(F, 0.5)) & (0 - (QUARN_REINTERPRET_CAST(vu_, i) & 1))); \
      r = t + QUARN_REINTERPRET_CAST(vf_, up & QUARN_STATIC_CAST(U, one_bits)); \
    }                                                                         \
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
/* Doubles without an integer conversion (x86 has no packed one below
 * AVX-512).  With c = 2^52, (x + c) - c rounds an x below 2^52 in
 * magnitude to an integer in the current mode, that is to one of its two
 * integer neighbours; a compare with x then moves it to the neighbour the
 * direction asks for, whatever the mode.  Toward zero and to nearest work
 * on the magnitude m: floor(m), then for ties its parity, the low bit of
 * floor(m) + 2^52.  Down, up and the current mode work on the lane, with c
 * carrying its sign.  Larger magnitudes, NaN and infinities add 0 and
 * pass. */
#if !defined(QUARN_MATH_EVAL_EXACT)
QUARN_DEFINE_NEON_ROUND_(quarn_neon_round_f64x2_int_, float64x2, int64x2, uint64x2, quarn_float64, uint64_t,
                         4503599627370496.0, UINT64_C(0x4330000000000000), UINT64_C(0x3ff0000000000000))
#endif

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_private
quarn_neon_round_f64x2_(quarn_float64x2_private a_, int direction) {
#if !defined(QUARN_MATH_EVAL_EXACT)
  return quarn_neon_round_f64x2_int_(a_, direction);
#else
  typedef __typeof__(a_.values) vf_;
  typedef __typeof__(QUARN_STATIC_CAST(quarn_uint64x2_private *, 0)->values) vu_;
  const uint64_t top = UINT64_C(1) << 63, one = UINT64_C(0x3ff0000000000000);
  const vu_ limit = { UINT64_C(0x4330000000000000), UINT64_C(0x4330000000000000) };
  const vf_ c52 = QUARN_REINTERPRET_CAST(vf_, limit), half = { 0.5, 0.5 };
  vu_ bits = QUARN_REINTERPRET_CAST(vu_, a_.values), sign = bits & top, up;
  vf_ mag = QUARN_REINTERPRET_CAST(vf_, bits ^ sign), c, r;
  vu_ small = QUARN_REINTERPRET_CAST(vu_, mag < c52);

  if (direction == 0 || direction == 3) {
    c = QUARN_REINTERPRET_CAST(vf_, limit & small);
    r = (mag + c) - c;
    r -= QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, r > mag) & one);
    if (direction == 3) {
      up = QUARN_REINTERPRET_CAST(vu_, mag - r > half) |
           (QUARN_REINTERPRET_CAST(vu_, mag - r == half) & (0 - (QUARN_REINTERPRET_CAST(vu_, r + c) & 1)));
      r += QUARN_REINTERPRET_CAST(vf_, up & one);
    }
  } else {
    /* the lane itself rounded in the current mode, then moved down or up
     * to the neighbour the direction asks for */
    c = QUARN_REINTERPRET_CAST(vf_, (sign | limit) & small);
    r = (a_.values + c) - c;
    if (direction == 1)
      r -= QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, r > a_.values) & one);
    if (direction == 2)
      r += QUARN_REINTERPRET_CAST(vf_, QUARN_REINTERPRET_CAST(vu_, r < a_.values) & one);
  }
  /* x - x is -0 when rounding down: the sign is the lane's own */
  a_.values = QUARN_REINTERPRET_CAST(vf_, (QUARN_REINTERPRET_CAST(vu_, r) & ~top) | sign);
  return a_;
#endif
}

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
#undef QUARN_DEFINE_NEON_ROUND_

/* The 64-bit forms work on their lane-wise views: on 32-bit x86 those are
 * 128-bit vectors (types.h), where the q forms' code applies. */
QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_lanewise
quarn_neon_round_f32x2_lanewise_(quarn_float32x2_lanewise a_, int direction) {
#if defined(QUARN_VECTOR64_AS_128)
  return quarn_neon_round_f32x4_(a_, direction);
#else
  return quarn_neon_round_f32x2_(a_, direction);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_lanewise
quarn_neon_round_f64x1_lanewise_(quarn_float64x1_lanewise a_, int direction) {
#if defined(QUARN_VECTOR64_AS_128)
  return quarn_neon_round_f64x2_(a_, direction);
#else
  return quarn_neon_round_f64x1_(a_, direction);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vrnd_f32(quarn_float32x2_t a) {
  quarn_float32x2_lanewise a_ = quarn_float32x2_to_lanewise_(a), r_;

  QUARN_ROUND_LANES(r_.values, a_.values, trunc, f, quarn_neon_round_f32x2_lanewise_(a_, 0).values);
  return quarn_float32x2_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x1_t
quarn_vrnd_f64(quarn_float64x1_t a) {
  quarn_float64x1_lanewise a_ = quarn_float64x1_to_lanewise_(a), r_;

  QUARN_ROUND_LANES(r_.values, a_.values, trunc, , quarn_neon_round_f64x1_lanewise_(a_, 0).values);
  return quarn_float64x1_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vrndq_f32(quarn_float32x4_t a) {
  quarn_float32x4_lanewise a_ = quarn_float32x4_to_lanewise_(a), r_;

  QUARN_ROUND_LANES(r_.values, a_.values, trunc, f, quarn_neon_round_f32x4_(a_, 0).values);
  return quarn_float32x4_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float64x2_t
quarn_vrndq_f64(quarn_float64x2_t a) {
  quarn_float64x2_lanewise a_ = quarn_float64x2_to_lanewise_(a), r_;

  QUARN_ROUND_LANES(r_.values, a_.values, trunc, , quarn_neon_round_f64x2_(a_, 0).values);
  return quarn_float64x2_from_lanewise_(r_);
}

#endif /* !defined(QUARN_ARM_NEON_RND_H) */
