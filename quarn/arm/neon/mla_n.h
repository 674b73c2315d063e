/* Multiply by a scalar and add: a + b * c per lane.  Integer lanes wrap.
 * Float lanes round the product and then the sum (two roundings, never one
 * fused step), in every build. */
#if !defined(QUARN_ARM_NEON_MLA_N_H)
#define QUARN_ARM_NEON_MLA_N_H

#include "add.h"
#include "mul_n.h"

/* Integer lanes on the lane-wise views; signed ones wrap on the unsigned
 * view of T, the scalar converted to its lane type E. */
#define QUARN_VMLA_N_S_LANES_(T, U, E)                                         \
  quarn_##U##_lanewise a_ = quarn_##T##_to_unsigned_lanewise_(a),              \
                       b_ = quarn_##T##_to_unsigned_lanewise_(b), r_;          \
  r_.values = a_.values + b_.values * QUARN_STATIC_CAST(E, c);                 \
  return quarn_##T##_from_unsigned_lanewise_(r_)
/* Unsigned lanes compute directly: vector arithmetic keeps the lane width without promotion, so
   both the product and the sum wrap. With 16-bit lanes, b = 300 and c = 300 give 90000 mod 65536 =
   24464 before a is added. */
#define QUARN_VMLA_N_U_LANES_(T)                                               \
  quarn_##T##_lanewise a_ = quarn_##T##_to_lanewise_(a),                       \
                       b_ = quarn_##T##_to_lanewise_(b), r_;                   \
  r_.values = a_.values + b_.values * c;                                       \
  return quarn_##T##_from_lanewise_(r_)

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vmla_n_f32(quarn_float32x2_t a, quarn_float32x2_t b, quarn_float32 c) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), b_ = quarn_float32x2_to_private(b), r_;
  /* c is repeated into every lane, so the multiply is vector by vector. */
  __typeof__(b_.values) splat = { c, c };
  __typeof__(b_.values) product = b_.values * splat;

  /* The product is held in its own variable and passed here before the add, so the sum is formed
     from the rounded product as a separate step. */
  QUARN_NO_CONTRACT64(product);
  r_.values = a_.values + product;
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vmla_n_s16(quarn_int16x4_t a, quarn_int16x4_t b, int16_t c) {
  /* Casting c to uint16_t turns -1 into 65535. With b = 3, the unsigned product 196605 keeps
     65533, which reads back as -3: the same bits a signed multiply would give. */
  QUARN_VMLA_N_S_LANES_(int16x4, uint16x4, uint16_t);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vmla_n_s32(quarn_int32x2_t a, quarn_int32x2_t b, int32_t c) {
  QUARN_VMLA_N_S_LANES_(int32x2, uint32x2, uint32_t);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vmla_n_u16(quarn_uint16x4_t a, quarn_uint16x4_t b, uint16_t c) {
  QUARN_VMLA_N_U_LANES_(uint16x4);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vmla_n_u32(quarn_uint32x2_t a, quarn_uint32x2_t b, uint32_t c) {
  QUARN_VMLA_N_U_LANES_(uint32x2);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vmlaq_n_f32(quarn_float32x4_t a, quarn_float32x4_t b, quarn_float32 c) {
#if defined(QUARN_NATIVE_SSE2)
  /* The SSE2 path reuses the scalar multiply and then the add. Float addition is commutative, so
     product + a equals the portable a + product. */
  quarn_float32x4_t product = quarn_vmulq_n_f32(b, c);

  QUARN_NO_CONTRACT(product);
  return quarn_vaddq_f32(product, a);
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b), r_;
  __typeof__(b_.values) splat = { c, c, c, c };
  __typeof__(b_.values) product = b_.values * splat;

  QUARN_NO_CONTRACT(product);
  r_.values = a_.values + product;
  return quarn_float32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmlaq_n_s16(quarn_int16x8_t a, quarn_int16x8_t b, int16_t c) {
#if defined(QUARN_NATIVE_SSE2)
  /* Both paths wrap the product and the sum modulo 2^16, so this two-call form matches the
     lane-wise one bit for bit. */
  return quarn_vaddq_s16(quarn_vmulq_n_s16(b, c), a);
#else
  QUARN_VMLA_N_S_LANES_(int16x8, uint16x8, uint16_t);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlaq_n_s32(quarn_int32x4_t a, quarn_int32x4_t b, int32_t c) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_s32(quarn_vmulq_n_s32(b, c), a);
#else
  QUARN_VMLA_N_S_LANES_(int32x4, uint32x4, uint32_t);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmlaq_n_u16(quarn_uint16x8_t a, quarn_uint16x8_t b, uint16_t c) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u16(quarn_vmulq_n_u16(b, c), a);
#else
  /* This is the same unsigned-lanes path as for the 64-bit vectors, eight lanes wide. */
  QUARN_VMLA_N_U_LANES_(uint16x8);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlaq_n_u32(quarn_uint32x4_t a, quarn_uint32x4_t b, uint32_t c) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u32(quarn_vmulq_n_u32(b, c), a);
#else
  /* For four 32-bit lanes, b = 65536 and c = 65536 give 2^32, which wraps to 0, so the result lane
     is just a. */
  QUARN_VMLA_N_U_LANES_(uint32x4);
#endif
}

#undef QUARN_VMLA_N_S_LANES_
#undef QUARN_VMLA_N_U_LANES_

#endif /* !defined(QUARN_ARM_NEON_MLA_N_H) */
